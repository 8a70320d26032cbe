// SPDX-License-Identifier: MIT
#include "pictures/field_strength_view.h"

#include "field/rounding.h"

#include <cmath>

namespace koax {
namespace {

// The curves sample x = -0.15 m ... 0.1495 m in steps of 0.5 mm, one per column.
constexpr long double FirstSample = -0.15L;
constexpr long double SampleStep = 0.0005L;

long double Magnitude(long double a, long double v, long double u)
{
    return std::sqrt(a * a + v * v + u * u);
}

void DrawCurve(DrawingArea &area, const std::array<QPoint, AreaSize> &curve,
               const std::array<QPointF, AreaSize> &exact)
{
    area.moveTo(curve[0].x(), curve[0].y(), exact[0]);
    for (std::size_t k = 1; k < curve.size(); ++k)
        area.lineTo(curve[k].x(), curve[k].y(), exact[k]);
}

} // namespace

// Vertical scale of the view's own: 0.056 pixels per unit of the loop sums
// (unit 1/m^2 for the radius 0.05 m). At the centre of one loop the sum is
// 2 pi / 0.05^2 = 2513, so a single coil rises at most 141 pixels and two
// coincident coils 281 pixels. A fixed millitesla scale passes its own.
StrengthCurves ComputeStrengthCurves(int distancePosition, int probePosition,
                                     LoopFieldKernel kernel, long double pixelsPerSum)
{
    return ComputeStrengthCurves(distancePosition, probePosition, CurrentSense::Forward, kernel,
                                 pixelsPerSum);
}

StrengthCurves ComputeStrengthCurves(int distancePosition, int probePosition,
                                     CurrentSense rightCoil, LoopFieldKernel kernel,
                                     long double pixelsPerSum)
{
    StrengthCurves curves;
    const int probeRow = probePosition + ProbeRowOffset;
    // Metres above the axis: (102 - P_s) / 2000.
    const long double probeY = static_cast<long double>(StrengthAxisRow - probeRow) / 2000;
    const CoilPair coils = DrawnCoilPair(distancePosition, rightCoil);
    const long double traceU = 0;

    long double x = FirstSample;
    for (int k = 0; k < AreaSize; ++k) {
        const CoilFields fields = CoilFieldsAt(coils, x, probeY, traceU, kernel);
        const LoopFieldResult &a = fields.left;
        const LoopFieldResult &b = fields.right;
        const PairComponents<long double> pair = PairSum<long double>(fields);
        const long double left = Magnitude(a.AxialSum, a.VSum, a.USum);
        const long double right = Magnitude(b.AxialSum, b.VSum, b.USum);
        const long double both = Magnitude(pair.axial, pair.across, pair.out);
        const int column = AreaColumn(x);
        curves.left[k] = QPoint(column, probeRow - Round(left * pixelsPerSum));
        curves.right[k] = QPoint(column, probeRow - Round(right * pixelsPerSum));
        curves.combined[k] = QPoint(column, probeRow - Round(both * pixelsPerSum));
        const double exactColumn = static_cast<double>(PixelsPerMetre * x + AreaSize / 2);
        const auto exactRow = [probeRow, pixelsPerSum](long double sum) {
            return static_cast<double>(probeRow - sum * pixelsPerSum);
        };
        curves.exactLeft[k] = QPointF(exactColumn, exactRow(left));
        curves.exactRight[k] = QPointF(exactColumn, exactRow(right));
        curves.exactCombined[k] = QPointF(exactColumn, exactRow(both));
        x = x + SampleStep;
    }
    return curves;
}

long double DrawStrengthAxes(DrawingArea &area, int distancePosition, int probePosition)
{
    const long double halfDistance = HalfDistance(distancePosition);
    const int probeRow = probePosition + ProbeRowOffset;

    // The gaps of the dotted axis show the background colour.
    area.setBrushColor(area.background() == Background::Black ? Black : White);

    // The coil axis.
    area.setPenColor(Gray);
    area.setPenWidth(1);
    area.setPenStyle(PenStyle::Dotted);
    area.moveTo(1, StrengthAxisRow);
    area.lineTo(AreaSize, StrengthAxisRow);

    // The probe line, and the scale line on the mid-plane from 3 pixels below
    // the probe line to 291 above it.
    area.setPenStyle(PenStyle::Solid);
    area.setPenWidth(2);
    area.moveTo(1, probeRow);
    area.lineTo(AreaSize, probeRow);
    area.moveTo(300, probePosition + 204);
    area.lineTo(300, probePosition - 90);

    // Five ticks, 8 pixels wide and 50 pixels (about 893 units of the loop sums)
    // apart, the lowest 47 pixels above the probe line.
    area.setPenWidth(1);
    for (int k = 1; k <= 5; ++k) {
        const int row = probePosition + 204 - 50 * k;
        area.moveTo(296, row);
        area.lineTo(304, row);
    }
    return halfDistance;
}

void DrawFieldStrength(DrawingArea &area, int distancePosition, int probePosition, QRgb curveColor,
                       LoopFieldKernel kernel, const StrengthStyle &style)
{
    // All columns first: the previous picture stays on screen during the work
    // and disappears only with the refresh.
    const StrengthCurves curves = ComputeStrengthCurves(
        distancePosition, probePosition, style.rightCoil, kernel, style.pixelsPerSum);
    area.refresh();
    area.setPenColor(Gray);
    DrawStrengthAxes(area, distancePosition, probePosition);
    area.setPenWidth(style.curveWidth);
    area.setPenColor(Silver);
    DrawCurve(area, curves.left, curves.exactLeft);
    DrawCurve(area, curves.right, curves.exactRight);
    // The combined curve last, over the single-coil curves where they meet.
    area.setPenColor(curveColor);
    DrawCurve(area, curves.combined, curves.exactCombined);
    area.setPenWidth(1);
}

} // namespace koax
