// SPDX-License-Identifier: MIT
#pragma once

// The field-strength view: the field magnitude along the horizontal probe line,
// for the left coil alone, the right coil alone (both silver) and both together
// (in the curve colour), plotted above the probe line at 0.056 pixels per unit
// of the loop sums, with the dotted coil axis at row 303, the probe line at row
// P_s + 201 and a scale line with five ticks on the mid-plane.

#include "field/coil_pair.h"
#include "field/strength_scale.h"
#include "measurements/measured_point.h"
#include "pictures/drawing_area.h"

#include <QPoint>
#include <QPointF>
#include <array>
#include <vector>

namespace koax {

// The three curves, one point per column 0 ... 599, as pixels and as the
// unrounded positions they were rounded from.
struct StrengthCurves {
    std::array<QPoint, AreaSize> left;
    std::array<QPoint, AreaSize> right;
    std::array<QPoint, AreaSize> combined;
    std::array<QPointF, AreaSize> exactLeft;
    std::array<QPointF, AreaSize> exactRight;
    std::array<QPointF, AreaSize> exactCombined;
    // Both coils' field as its two components, signed about the probe line
    // (above it where positive) at the same scale: along the axis, positive
    // where the field between the coils points along +x (the field meter's
    // sense), and away from the axis.
    std::array<QPoint, AreaSize> axial;
    std::array<QPoint, AreaSize> radial;
    std::array<QPointF, AreaSize> exactAxial;
    std::array<QPointF, AreaSize> exactRadial;
};

// Computes the curves for distance P_d and probe P_s (nothing is drawn), at
// pixelsPerSum pixels per unit of the loop sums.
StrengthCurves ComputeStrengthCurves(int distancePosition, int probePosition,
                                     LoopFieldKernel kernel = LoopField,
                                     long double pixelsPerSum = DesignedPixelsPerSum);

// The same with the right coil's current in the given sense (the left one
// forward). The single coils' curves are the magnitudes of their fields,
// whatever the sense; the combined curve is the magnitude of the vector sum,
// so with opposite currents it is 0 at the centre and small between the
// coils, where their fields nearly cancel.
StrengthCurves ComputeStrengthCurves(int distancePosition, int probePosition,
                                     CurrentSense rightCoil, LoopFieldKernel kernel = LoopField,
                                     long double pixelsPerSum = DesignedPixelsPerSum);

// How the curves are drawn: the vertical scale and the width of the curves'
// pen (1, 2 or 3 pixels). The defaults are the view's own.
struct StrengthStyle {
    long double pixelsPerSum = DesignedPixelsPerSum;
    int curveWidth = 1;

    // Additions; off or empty, the view is drawn as without them.
    // The axial and the radial component as signed curves, with the scale
    // line and its ticks continued below the probe line for negative values.
    bool components = false;
    // Distance positions P_d whose combined curves are drawn beside the
    // view's own, on the same scale (see ComparedDistanceStyles).
    std::vector<int> comparedDistances = {};
    // Measured values, with error bars where dB is given: x in cm for the
    // readout's radius radiusCm, B in mT at pixelsPerMillitesla (the
    // StrengthScale's for the settings, so that they sit on the labels' mT
    // scale and on the curves).
    MeasurementSeries measurements = {};
    int radiusCm = 20;
    double pixelsPerMillitesla = 0;
    // The right coil's current (the curves' field; the drawing stays the same).
    CurrentSense rightCoil = CurrentSense::Forward;
    // With "feste Skala": the scale line's ticks at round millitesla values
    // at this scale (RoundTicksFor), majors 8 and minors 4 pixels wide,
    // instead of the view's five; 0 keeps the five.
    double roundTickPixelsPerMillitesla = 0;
};

// How far above the probe line round ticks go: to 3 pixels short of the top
// of the scale line.
inline constexpr int RoundTickReach = 288;

// The scale below the probe line ends here, above the three lines of the
// labelled view's legend at the foot of the area.
inline constexpr int ScaleBelowLowestRow = 530;

// A distance compared with the view's own, and the pen of its curve.
struct ComparedDistance {
    int distancePosition = 0;
    PenStyle style = PenStyle::Dashed;
};

// At most three distances beside the view's own (four curves in all).
inline constexpr std::size_t MaxComparedDistances = 3;

// The compared distances that are drawn: those of `compared` in their order,
// each once, without the view's own, at most MaxComparedDistances, with the
// pens long dashes, dash and dot, short dashes.
std::vector<ComparedDistance> ComparedDistanceStyles(int distancePosition,
                                                     const std::vector<int> &compared);

// The colours of the additions on the background: the axial component blue,
// the radial one green, measured values red; lighter on black.
struct StrengthAdditionColors {
    QRgb axial;
    QRgb radial;
    QRgb measured;
};
StrengthAdditionColors StrengthAdditionColorsFor(Background background);

// The radius of a measured value's mark for the curves' pen width.
double MeasuredMarkRadius(int curveWidth);

// Draws the axis, the probe line, the scale line and its ticks in gray (the gaps
// of the dotted axis in the background colour); leaves the pen solid with width
// 1. Returns HalfDistance(P_d), which the caller keeps.
// Without fiveTicks the scale line is drawn bare, for round ticks.
long double DrawStrengthAxes(DrawingArea &area, int distancePosition, int probePosition,
                             bool fiveTicks = true);

// Computes the curves, then refreshes the area, draws the axes in gray and the
// curves: silver, silver, and the combined one in curveColor, drawn last. The
// pen is left solid with width 1.
//
// With the additions of the style: the scale continued below the probe line
// for the components (gray, as above it); the compared distances' combined
// curves in curveColor, each in its pen, before the view's own; the two
// components over it; the measured values last, over everything. A measured
// value above the area leaves a small arrow at the top edge in its column.
void DrawFieldStrength(DrawingArea &area, int distancePosition, int probePosition, QRgb curveColor,
                       LoopFieldKernel kernel = LoopField, const StrengthStyle &style = {});

} // namespace koax
