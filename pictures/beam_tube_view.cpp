// SPDX-License-Identifier: MIT
#include "pictures/beam_tube_view.h"

#include "field/rounding.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

namespace koax {
namespace {

// The bulb's outline as a polygon of 360 sides: at 240 pixels of radius each
// side is 4.2 pixels long and misses the circle by 0.01 pixel.
constexpr int BulbSides = 360;

// The gun: a cylinder 12 mm long and 5 mm thick, pointing to the right, its
// face a third of a millimetre (one pixel) behind the muzzle so that the beam
// shows from its first step, on a stem down to the glass.
constexpr double GunLength = 0.012;
constexpr double GunHalfThickness = 0.0025;
constexpr double GunFace = -1 / TubePixelsPerMetre;

// Half the width of a mark: 3 mm at the even centimetres, 1.5 mm between.
constexpr double EvenMarkHalfWidth = 0.003;
constexpr double OddMarkHalfWidth = 0.0015;

void MoveTo(DrawingArea &area, TubePoint point)
{
    const QPointF exact = TubeAreaPosition(point);
    area.moveTo(Round(exact.x()), Round(exact.y()), exact);
}

void LineTo(DrawingArea &area, TubePoint point)
{
    const QPointF exact = TubeAreaPosition(point);
    area.lineTo(Round(exact.x()), Round(exact.y()), exact);
}

void DrawBulb(DrawingArea &area)
{
    MoveTo(area, {BulbRadius, 0});
    for (int k = 1; k <= BulbSides; ++k) {
        const double angle = 2 * std::numbers::pi * k / BulbSides;
        LineTo(area, {BulbRadius * std::cos(angle), BulbRadius * std::sin(angle)});
    }
}

// Seen along the axis the two rings lie behind each other: one band of
// radius R, as wide across as the side views draw a winding.
void DrawWindings(DrawingArea &area, const BeamTube &tube)
{
    if (!tube.coilsThroughBulb)
        return;
    const double radius = TubePixelsPerMetre * tube.coilRadius;
    const double half = radius * WindingHalfHeightPerMille / 1000.0;
    area.setPenColor(WindingColor);
    area.drawRing(CentreColumn, AreaSize / 2, radius - half, radius + half);
}

void DrawMarks(DrawingArea &area)
{
    for (int cm = FirstMarkCentimetres; cm <= LastMarkCentimetres; ++cm) {
        const double up = GunUp + cm / 100.0;
        const double half = cm % 2 == 0 ? EvenMarkHalfWidth : OddMarkHalfWidth;
        MoveTo(area, {-half, up});
        LineTo(area, {half, up});
    }
}

// The gun filled row by row, over the beam's last steps where it closes into
// the gun as it does in the tube; then its stem.
void DrawGun(DrawingArea &area)
{
    const QPointF back = TubeAreaPosition({GunFace - GunLength, GunUp});
    const QPointF face = TubeAreaPosition({GunFace, GunUp});
    const int top = Round(TubeAreaPosition({0, GunUp + GunHalfThickness}).y());
    const int bottom = Round(TubeAreaPosition({0, GunUp - GunHalfThickness}).y());
    const int backColumn = Round(back.x());
    const int faceColumn = Round(face.x());
    for (int row = top; row <= bottom; ++row) {
        area.moveTo(backColumn, row);
        // lineTo leaves out its end point: one column further.
        area.lineTo(faceColumn + 1, row);
    }
    const double stemRight = GunFace - GunLength / 2;
    area.setPenWidth(2);
    MoveTo(area, {stemRight, GunUp - GunHalfThickness});
    LineTo(area, {stemRight, -std::sqrt(BulbRadius * BulbRadius - stemRight * stemRight)});
}

// The beam through its traced positions, one every BeamSpacing pixels or
// more and the last: the steps (0.75 pixel or less) are finer than pixels,
// and a wide pen's segments would show their joints in a vector picture.
// Between the positions kept the polyline misses the path by at most
// s^2 / (8 r) = 0.02 pixel for the smallest circle drawn at 1 mm radius.
constexpr double BeamSpacing = 2;

void DrawBeam(DrawingArea &area, const BeamPath &path)
{
    if (path.points.empty())
        return;
    MoveTo(area, path.points.front());
    QPointF kept = TubeAreaPosition(path.points.front());
    for (std::size_t k = 1; k < path.points.size(); ++k) {
        const QPointF exact = TubeAreaPosition(path.points[k]);
        const QPointF moved = exact - kept;
        if (k + 1 < path.points.size() && std::hypot(moved.x(), moved.y()) < BeamSpacing)
            continue;
        LineTo(area, path.points[k]);
        kept = exact;
    }
}

// The places a number may take beside its mark, in the order tried: next to
// the long mark's end (9 pixels from its centre) on the right or the left,
// at the mark's height, raised so that the number stands on it, or lowered
// so that it hangs from it; then 66 pixels further out at the mark's height,
// where a beam crossing the mark's row near its top has fallen below it.
// Across: the distance of the box's near edge from the mark's centre, to the
// right (+) or the left (-); up: the box's centre above the mark's row, in
// halves of the box's height less two pixels (+1 raised, -1 lowered).
struct NumberPlace {
    int across;
    int up;
};
constexpr std::array<NumberPlace, 8> NumberPlaces{
    {{15, 0}, {-15, 0}, {15, 1}, {-15, 1}, {15, -1}, {-15, -1}, {81, 0}, {-81, 0}}};

// Whether a beam position lies in the box widened by half the beam's width
// and a pixel.
bool BeamCrosses(const BeamPath &path, const QRect &box, int beamWidth)
{
    const double margin = beamWidth / 2.0 + 1;
    const QRectF widened = QRectF(box).adjusted(-margin, -margin, margin, margin);
    for (const TubePoint &point : path.points)
        if (widened.contains(TubeAreaPosition(point)))
            return true;
    return false;
}

} // namespace

QPointF TubeAreaPosition(TubePoint point)
{
    return QPointF(CentreColumn + TubePixelsPerMetre * point.right,
                   AreaSize / 2 - TubePixelsPerMetre * point.up);
}

void DrawBeamTube(DrawingArea &area, const BeamTube &tube, const BeamTubeStyle &style)
{
    area.setCoilPicturesShown(false);
    area.setPenStyle(PenStyle::Solid);
    area.setPenColor(Gray);
    area.setPenWidth(1);
    DrawBulb(area);
    DrawWindings(area, tube);
    area.setPenColor(Gray);
    area.setPenWidth(2);
    DrawMarks(area);
    area.setPenColor(style.beamColor);
    area.setPenWidth(style.beamWidth);
    DrawBeam(area, tube.path);
    area.setPenColor(Gray);
    area.setPenWidth(1);
    DrawGun(area);
    area.setPenWidth(1);
}

std::vector<MarkNumber> MarkNumbers(const BeamPath &path, int beamWidth, const QFont &font)
{
    // Whole pixels and the font's whole-pixel metrics, as the other labels
    // take them: the window, the saved PNG and the command line put every
    // number on the same pixels.
    const QFontMetrics metrics(font);
    std::vector<MarkNumber> numbers;
    for (int cm = FirstMarkCentimetres; cm <= LastMarkCentimetres; cm += 2) {
        MarkNumber number;
        number.centimetres = cm;
        number.text =
            cm == LastMarkCentimetres ? QStringLiteral("%1 cm").arg(cm) : QString::number(cm);
        const QPoint mark = TubeAreaPosition({0, GunUp + cm / 100.0}).toPoint();
        const QSize size(metrics.horizontalAdvance(number.text), metrics.height());
        const auto boxAt = [&](NumberPlace place) {
            const int left =
                place.across > 0 ? mark.x() + place.across : mark.x() + place.across - size.width();
            const int centre = mark.y() - place.up * (size.height() / 2 - 2);
            return QRect(QPoint(left, centre - size.height() / 2), size);
        };
        number.box = boxAt(NumberPlaces.front());
        for (const NumberPlace place : NumberPlaces)
            if (!BeamCrosses(path, boxAt(place), beamWidth)) {
                number.box = boxAt(place);
                break;
            }
        numbers.push_back(number);
    }
    return numbers;
}

void PaintMarkNumbers(QPainter &painter, const std::vector<MarkNumber> &numbers,
                      Background background, const QFont &font)
{
    const bool black = background == Background::Black;
    const QColor text = QColor::fromRgb(black ? White : Black);
    const QColor rim = QColor::fromRgb(black ? Black : White);
    painter.save();
    painter.setFont(font);
    for (const MarkNumber &number : numbers) {
        painter.setPen(rim);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0)
                    painter.drawText(number.box.translated(dx, dy), Qt::AlignCenter, number.text);
        painter.setPen(text);
        painter.drawText(number.box, Qt::AlignCenter, number.text);
    }
    painter.restore();
}

} // namespace koax
