// SPDX-License-Identifier: MIT
#include "pictures/beam_tube_view.h"

#include "field/rounding.h"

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

} // namespace koax
