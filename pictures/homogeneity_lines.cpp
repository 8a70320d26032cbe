// SPDX-License-Identifier: MIT
#include "pictures/homogeneity_lines.h"

#include "field/pixel_scale.h"
#include "pictures/homogeneity_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace koax {

namespace {

// The plate round a label's letters, and its distance from its line.
constexpr int Padding = 2;
constexpr int Gap = 2;
constexpr int LabelInset = 2;

QPointF Pixel(PlanePoint point, int axisRow)
{
    return QPointF(CentreColumn + point.x * PixelsPerRadius, axisRow - point.y * PixelsPerRadius);
}

// How many pixels of a level's lines fall in any rectangle of the area: a
// table of sums over the pixels the lines pass through.
class LinePixels
{
public:
    void add(const std::vector<Contour> &contours, int axisRow)
    {
        std::vector<unsigned char> marked(AreaSize * AreaSize, 0);
        const auto mark = [&marked](QPointF p) {
            const int x = static_cast<int>(std::floor(p.x()));
            const int y = static_cast<int>(std::floor(p.y()));
            if (x >= 0 && y >= 0 && x < AreaSize && y < AreaSize)
                marked[static_cast<std::size_t>(y) * AreaSize + x] = 1;
        };
        for (const Contour &contour : contours)
            for (std::size_t k = 0; k < contour.size(); ++k) {
                const QPointF a = Pixel(contour[k], axisRow);
                const QPointF b = k + 1 < contour.size() ? Pixel(contour[k + 1], axisRow) : a;
                const int steps = static_cast<int>(
                    std::ceil(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()))));
                for (int s = 0; s <= steps; ++s)
                    mark(steps == 0 ? a : a + (b - a) * (static_cast<double>(s) / steps));
            }
        m_sums.assign(static_cast<std::size_t>(AreaSize + 1) * (AreaSize + 1), 0);
        for (int y = 0; y < AreaSize; ++y)
            for (int x = 0; x < AreaSize; ++x)
                at(x + 1, y + 1) = marked[static_cast<std::size_t>(y) * AreaSize + x] +
                                   at(x, y + 1) + at(x + 1, y) - at(x, y);
    }

    int count(const QRect &box) const
    {
        const QRect inside = box.intersected(QRect(0, 0, AreaSize, AreaSize));
        if (inside.isEmpty())
            return 0;
        const int x0 = inside.left(), y0 = inside.top();
        const int x1 = inside.right() + 1, y1 = inside.bottom() + 1;
        return get(x1, y1) - get(x0, y1) - get(x1, y0) + get(x0, y0);
    }

private:
    int &at(int x, int y) { return m_sums[static_cast<std::size_t>(y) * (AreaSize + 1) + x]; }
    int get(int x, int y) const { return m_sums[static_cast<std::size_t>(y) * (AreaSize + 1) + x]; }
    std::vector<int> m_sums;
};

QColor BackgroundColour(Background background)
{
    return background == Background::Black ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

std::vector<HomogeneityLabel> PlaceHomogeneityLabels(const std::vector<HomogeneityLevel> &levels,
                                                     const HomogeneityLook &look, const QFont &font)
{
    const std::size_t count = std::min(levels.size(), ContourStyles.size());
    std::vector<LinePixels> pixels(count);
    for (std::size_t i = 0; i < count; ++i)
        pixels[i].add(levels[i].contours, look.axisRow);

    const QFontMetrics metrics(font);
    const QRect area(LabelInset, LabelInset, AreaSize - 2 * LabelInset, AreaSize - 2 * LabelInset);
    std::vector<HomogeneityLabel> labels;
    for (std::size_t i = 0; i < count; ++i) {
        const QString text = QString::fromLatin1(ContourStyles[i].label);
        const QSize size(metrics.horizontalAdvance(text) + 2 * Padding,
                         metrics.height() + 2 * Padding);
        // The line's points, those above the axis and near the mid-plane
        // first: the labels stand where the region is widest across the axis.
        std::vector<QPointF> points;
        for (const Contour &contour : levels[i].contours)
            for (const PlanePoint &point : contour)
                points.push_back(Pixel(point, look.axisRow));
        std::stable_sort(points.begin(), points.end(), [&look](QPointF a, QPointF b) {
            const auto rank = [&look](QPointF p) {
                return (p.y() > look.axisRow ? 1000.0 : 0.0) + std::abs(p.x() - CentreColumn);
            };
            return rank(a) < rank(b);
        });
        // Beside the point: above or below it, to its right or its left.
        const auto boxesAt = [size](QPointF p) {
            const int x = static_cast<int>(std::lround(p.x()));
            const int y = static_cast<int>(std::lround(p.y()));
            return std::array<QRect, 4>{
                QRect(QPoint(x + Gap, y - Gap - size.height()), size),
                QRect(QPoint(x - Gap - size.width(), y - Gap - size.height()), size),
                QRect(QPoint(x + Gap, y + Gap + 1), size),
                QRect(QPoint(x - Gap - size.width(), y + Gap + 1), size)};
        };
        const auto free = [&](const QRect &box, bool linesToo) {
            if (!area.contains(box))
                return false;
            for (const HomogeneityLabel &other : labels)
                if (other.box.adjusted(-Gap, -Gap, Gap, Gap).intersects(box))
                    return false;
            if (linesToo)
                for (std::size_t j = 0; j < count; ++j)
                    if (pixels[j].count(box) > 0)
                        return false;
            return true;
        };
        // Clear of every line where there is room, else over the lines but
        // clear of the other labels.
        bool placed = false;
        for (const bool linesToo : {true, false}) {
            for (const QPointF &point : points) {
                for (const QRect &box : boxesAt(point))
                    if (free(box, linesToo)) {
                        labels.push_back({i, text, box, point});
                        placed = true;
                        break;
                    }
                if (placed)
                    break;
            }
            if (placed)
                break;
        }
    }
    return labels;
}

void PaintHomogeneityLines(QPainter &painter, const std::vector<HomogeneityLevel> &levels,
                           const HomogeneityLook &look, const QFont &font)
{
    const std::size_t count = std::min(levels.size(), ContourStyles.size());
    const QColor background = BackgroundColour(look.background);
    const QColor contrast =
        look.background == Background::Black ? QColor(Qt::white) : QColor(Qt::black);
    const int width = std::max(1, look.lineWidth);
    const auto polylines = [&](std::size_t i, const QPen &pen) {
        painter.setPen(pen);
        for (const Contour &contour : levels[i].contours) {
            QPolygonF line;
            line.reserve(static_cast<qsizetype>(contour.size()));
            for (const PlanePoint &point : contour)
                line << Pixel(point, look.axisRow);
            painter.drawPolyline(line);
        }
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A rim of the background under every line first, then the grey lines,
    // so that no rim cuts another level's line.
    for (std::size_t i = 0; i < count; ++i)
        polylines(i, QPen(background, width + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (std::size_t i = 0; i < count; ++i)
        polylines(i,
                  QPen(ContourGrey(), width, ContourStyles[i].pen, Qt::SquareCap, Qt::MiterJoin));
    painter.setFont(font);
    for (const HomogeneityLabel &label : PlaceHomogeneityLabels(levels, look, font)) {
        painter.fillRect(label.box, background);
        painter.setPen(contrast);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
    painter.restore();
}

} // namespace koax
