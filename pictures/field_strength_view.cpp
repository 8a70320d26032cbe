// SPDX-License-Identifier: MIT
#include "pictures/field_strength_view.h"

#include "field/rounding.h"

#include <algorithm>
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
        // The sums are for the sense in which the field at a loop's centre
        // points towards -x: turned round, along +x between the coils. Away
        // from the axis is +v above it and -v below it.
        const long double axial = -pair.axial;
        const long double radial = probeY < 0 ? pair.across : -pair.across;
        curves.axial[k] = QPoint(column, probeRow - Round(axial * pixelsPerSum));
        curves.radial[k] = QPoint(column, probeRow - Round(radial * pixelsPerSum));
        curves.exactAxial[k] = QPointF(exactColumn, exactRow(axial));
        curves.exactRadial[k] = QPointF(exactColumn, exactRow(radial));
        x = x + SampleStep;
    }
    return curves;
}

long double DrawStrengthAxes(DrawingArea &area, int distancePosition, int probePosition,
                             bool fiveTicks)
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
    for (int k = 1; k <= 5 && fiveTicks; ++k) {
        const int row = probePosition + 204 - 50 * k;
        area.moveTo(296, row);
        area.lineTo(304, row);
    }
    return halfDistance;
}

std::vector<ComparedDistance> ComparedDistanceStyles(int distancePosition,
                                                     const std::vector<int> &compared)
{
    static constexpr PenStyle Pens[MaxComparedDistances] = {PenStyle::Dashed, PenStyle::DashDotted,
                                                            PenStyle::ShortDashed};
    std::vector<ComparedDistance> drawn;
    for (const int distance : compared) {
        if (drawn.size() == MaxComparedDistances)
            break;
        const bool seen = distance == distancePosition ||
                          std::any_of(drawn.begin(), drawn.end(), [distance](const auto &d) {
                              return d.distancePosition == distance;
                          });
        if (!seen)
            drawn.push_back({distance, Pens[drawn.size()]});
    }
    return drawn;
}

StrengthAdditionColors StrengthAdditionColorsFor(Background background)
{
    if (background == Background::Black)
        return {0xff5aa0ff, 0xff50d278, 0xffff3535};
    return {0xff005adc, 0xff008c3c, 0xffd30101};
}

double MeasuredMarkRadius(int curveWidth)
{
    return 1.5 + curveWidth;
}

namespace {

// Round ticks on the scale line, upwards (direction -1) or downwards (+1)
// from the probe line, to reach pixels: majors 8 pixels wide, minors 4.
void DrawRoundTicks(DrawingArea &area, int probeRow, double pixelsPerMillitesla, int direction,
                    int reach)
{
    const RoundTicks ticks = RoundTicksFor(pixelsPerMillitesla, reach);
    const auto tick = [&](double millitesla, int halfWidth) {
        const int row =
            probeRow +
            direction * static_cast<int>(std::nearbyint(millitesla * pixelsPerMillitesla));
        area.moveTo(300 - halfWidth, row);
        area.lineTo(300 + halfWidth, row);
    };
    for (const double value : ticks.minor)
        tick(value, 2);
    for (const double value : ticks.major)
        tick(value, 4);
}

// The scale line on the mid-plane continued below the probe line, as the
// part above mirrored: ticks 8 pixels wide 47, 97, ... pixels below the probe
// line, the line 3 pixels beyond the lowest one, all down to
// ScaleBelowLowestRow.
void DrawScaleBelow(DrawingArea &area, int probePosition, const StrengthStyle &style)
{
    const int probeRow = probePosition + ProbeRowOffset;
    int lowest = probeRow;
    for (int k = 1; k <= 5 && probeRow - 3 + 50 * k <= ScaleBelowLowestRow; ++k)
        lowest = probeRow - 3 + 50 * k;
    area.setPenColor(Gray);
    area.setPenStyle(PenStyle::Solid);
    area.setPenWidth(2);
    area.moveTo(300, probeRow - 3);
    area.lineTo(300, lowest + 3);
    area.setPenWidth(1);
    if (style.roundTickPixelsPerMillitesla > 0) {
        DrawRoundTicks(area, probeRow, style.roundTickPixelsPerMillitesla, +1,
                       ScaleBelowLowestRow - probeRow);
        return;
    }
    for (int row = probeRow + 47; row <= lowest; row += 50) {
        area.moveTo(296, row);
        area.lineTo(304, row);
    }
}

// Positions far outside the area all look alike: a distance in pixels is
// limited before it is scaled, so that no product overflows and every
// position stays an integer once rounded.
constexpr double FarOff = 3.0 * AreaSize;

double Pixels(double value, double pixelsPerUnit)
{
    const double limit = FarOff / pixelsPerUnit;
    return std::clamp(value, -limit, limit) * pixelsPerUnit;
}

double ClampedRow(double row)
{
    return std::clamp(row, -FarOff, FarOff);
}

void DrawMeasurements(DrawingArea &area, int probePosition, const StrengthStyle &style)
{
    if (style.measurements.empty() || !(style.pixelsPerMillitesla > 0) || style.radiusCm <= 0)
        return;
    const int probeRow = probePosition + ProbeRowOffset;
    const double markRadius = MeasuredMarkRadius(style.curveWidth);
    area.setPenColor(StrengthAdditionColorsFor(area.background()).measured);
    area.setPenStyle(PenStyle::Solid);
    for (const MeasuredPoint &point : style.measurements) {
        if (!std::isfinite(point.xCm) || !std::isfinite(point.millitesla))
            continue; // the reader lets none through; nothing to place
        // 100 pixels per radius from the mid-plane; B above the probe line.
        const double exactColumn =
            CentreColumn + Pixels(point.xCm, PixelsPerRadius / style.radiusCm);
        const double exactRow = probeRow - Pixels(point.millitesla, style.pixelsPerMillitesla);
        const int column = Round(exactColumn);
        const int row = Round(exactRow);
        area.setPenWidth(style.curveWidth);
        if (point.uncertaintyMillitesla && *point.uncertaintyMillitesla > 0) {
            const double bar = Pixels(*point.uncertaintyMillitesla, style.pixelsPerMillitesla);
            const double exactTop = ClampedRow(exactRow - bar);
            const double exactBottom = ClampedRow(exactRow + bar);
            const int top = Round(exactTop);
            const int bottom = Round(exactBottom);
            area.moveTo(column, top, QPointF(exactColumn, exactTop));
            area.lineTo(column, bottom, QPointF(exactColumn, exactBottom));
            // Caps 7 pixels wide at both ends.
            for (const auto &[end, exactEnd] : {std::pair{top, exactTop}, {bottom, exactBottom}}) {
                area.moveTo(column - 3, end, QPointF(exactColumn - 3, exactEnd));
                area.lineTo(column + 4, end, QPointF(exactColumn + 4, exactEnd));
            }
        }
        area.drawMark(column, row, QPointF(exactColumn, exactRow), markRadius);
        // Above the area: a small arrow at the top edge says where it went.
        if (exactRow < -markRadius) {
            area.setPenWidth(1);
            for (int r = 0; r < 4; ++r) {
                area.moveTo(column - r, r);
                area.lineTo(column + r + 1, r);
            }
        }
    }
    area.setPenWidth(1);
}

} // namespace

void DrawFieldStrength(DrawingArea &area, int distancePosition, int probePosition, QRgb curveColor,
                       LoopFieldKernel kernel, const StrengthStyle &style)
{
    // All columns first: the previous picture stays on screen during the work
    // and disappears only with the refresh.
    const StrengthCurves curves = ComputeStrengthCurves(
        distancePosition, probePosition, style.rightCoil, kernel, style.pixelsPerSum);
    area.refresh();
    area.setPenColor(Gray);
    const bool roundTicks = style.roundTickPixelsPerMillitesla > 0;
    DrawStrengthAxes(area, distancePosition, probePosition, !roundTicks);
    if (roundTicks)
        DrawRoundTicks(area, probePosition + ProbeRowOffset, style.roundTickPixelsPerMillitesla, -1,
                       RoundTickReach);
    if (style.components)
        DrawScaleBelow(area, probePosition, style);
    area.setPenWidth(style.curveWidth);
    area.setPenColor(Silver);
    DrawCurve(area, curves.left, curves.exactLeft);
    DrawCurve(area, curves.right, curves.exactRight);
    // Each compared distance's combined curve is the one the view draws at
    // that distance, with the same senses of the currents and on the same
    // scale.
    for (const ComparedDistance &compared :
         ComparedDistanceStyles(distancePosition, style.comparedDistances)) {
        const StrengthCurves other = ComputeStrengthCurves(
            compared.distancePosition, probePosition, style.rightCoil, kernel, style.pixelsPerSum);
        area.setPenColor(curveColor);
        area.setPenStyle(compared.style);
        DrawCurve(area, other.combined, other.exactCombined);
    }
    area.setPenStyle(PenStyle::Solid);
    // The combined curve last, over the single-coil curves where they meet.
    area.setPenColor(curveColor);
    DrawCurve(area, curves.combined, curves.exactCombined);
    // The components over it: on the axis the axial one is the magnitude,
    // and it is the curve asked for.
    if (style.components) {
        const StrengthAdditionColors colors = StrengthAdditionColorsFor(area.background());
        area.setPenColor(colors.axial);
        DrawCurve(area, curves.axial, curves.exactAxial);
        area.setPenStyle(PenStyle::Dashed);
        area.setPenColor(colors.radial);
        DrawCurve(area, curves.radial, curves.exactRadial);
        area.setPenStyle(PenStyle::Solid);
    }
    DrawMeasurements(area, probePosition, style);
    area.setPenWidth(1);
}

} // namespace koax
