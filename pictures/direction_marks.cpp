// SPDX-License-Identifier: MIT
#include "pictures/direction_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace koax {
namespace {

// Grey levels of arrowheads: on white no lighter than this, on black no darker.
constexpr int LightestOnWhite = 150;
constexpr int DarkestOnBlack = 110;

} // namespace

// Width 1 and every width not listed take the smallest arrowhead, so no value fails.
ArrowShape ArrowShapeFor(int lineWidth)
{
    switch (lineWidth) {
    case 2:
        return {10, 4.5};
    case 3:
        return {12, 5.5};
    default:
        return {8, 3.5};
    }
}

// The direction must have unit length, because both offsets scale with it. For direction (1, 0)
// and shape {8, 3.5} the tip is (4, 0) and the base corners are (-4, 3.5) and (-4, -3.5).
ArrowCorners ArrowheadCorners(QPointF centre, QPointF direction, ArrowShape shape)
{
    const QPointF along = direction * (shape.length / 2);
    const QPointF across = QPointF(-direction.y(), direction.x()) * shape.halfWidth;
    return {centre + along, centre - along + across, centre - along - across};
}

std::vector<QPoint> ArrowheadPixels(QPointF direction, ArrowShape shape)
{
    const ArrowCorners c = ArrowheadCorners(QPointF(0, 0), direction, shape);
    // The edge functions of the triangle tip -> baseLeft -> baseRight, all of
    // one sign inside; a pixel centre on an edge (within rounding) counts.
    const auto edge = [](QPointF a, QPointF b, QPointF p) {
        return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    };
    const double area = edge(c.tip, c.baseLeft, c.baseRight);
    // The edge value of the third corner is twice the triangle's signed area, 56 for that shape;
    // its sign tells which side of the edges is inside.
    const double sign = area < 0 ? -1 : 1;
    constexpr double OnEdge = 1e-9;
    const int reach = static_cast<int>(std::ceil(std::max(shape.length / 2, shape.halfWidth))) + 1;
    std::vector<QPoint> pixels;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) {
            const QPointF p(x, y);
            if (sign * edge(c.tip, c.baseLeft, p) >= -OnEdge &&
                sign * edge(c.baseLeft, c.baseRight, p) >= -OnEdge &&
                sign * edge(c.baseRight, c.tip, p) >= -OnEdge)
                pixels.emplace_back(x, y);
        }
    return pixels;
}

// Neighbours shared by several pixels enter once, and an empty arrowhead gives an empty rim. The
// searches are linear, which suits the few dozen pixels of an arrowhead.
std::vector<QPoint> ArrowheadRim(const std::vector<QPoint> &arrowhead)
{
    const auto in = [&arrowhead](QPoint p) {
        return std::find(arrowhead.begin(), arrowhead.end(), p) != arrowhead.end();
    };
    std::vector<QPoint> rim;
    for (const QPoint &p : arrowhead)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!in(q) && std::find(rim.begin(), rim.end(), q) == rim.end())
                    rim.push_back(q);
            }
    return rim;
}

QRgb ArrowColor(QRgb lineColor, bool blackBackground)
{
    // Only the red channel is read, so the line colour must be a grey. On white, 200 becomes 150
    // and 0 stays 0; on black, 60 becomes 110 and 255 stays 255.
    const int g = qRed(lineColor);
    const int shown = blackBackground ? std::max(g, DarkestOnBlack) : std::min(g, LightestOnWhite);
    return qRgb(shown, shown, shown);
}

MarkPixel CurrentMarkPixel(int dx, int dy, bool outOfDrawing)
{
    if (!CurrentMarkCovers(dx, dy))
        return MarkPixel::None;
    const int r2 = dx * dx + dy * dy;
    // Squared distances 15 to 27 form the ring: (4, 0) gives 16 and belongs to it, (3, 2) gives 13
    // and does not.
    if (r2 > 14)
        return MarkPixel::Ring;
    // The limit 2 takes in (1, 1), so the dot is a full 3 x 3 block.
    if (outOfDrawing)
        return r2 <= 2 ? MarkPixel::Symbol : MarkPixel::Fill;
    return std::abs(dx) == std::abs(dy) && std::abs(dx) <= 2 ? MarkPixel::Symbol : MarkPixel::Fill;
}

} // namespace koax
