// SPDX-License-Identifier: MIT
#pragma once

// The field-strength view: the field magnitude along the horizontal probe line,
// for the left coil alone, the right coil alone (both silver) and both together
// (in the curve colour), plotted above the probe line at 0.056 pixels per unit
// of the loop sums, with the dotted coil axis at row 303, the probe line at row
// P_s + 201 and a scale line with five ticks on the mid-plane.

#include "field/coil_pair.h"
#include "field/strength_scale.h"
#include "pictures/drawing_area.h"

#include <QPoint>
#include <QPointF>
#include <array>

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
    // The right coil's current (the curves' field; the drawing stays the same).
    CurrentSense rightCoil = CurrentSense::Forward;
};

// Draws the axis, the probe line, the scale line and its ticks in gray (the gaps
// of the dotted axis in the background colour); leaves the pen solid with width
// 1. Returns HalfDistance(P_d), which the caller keeps.
long double DrawStrengthAxes(DrawingArea &area, int distancePosition, int probePosition);

// Computes the curves, then refreshes the area, draws the axes in gray and the
// curves: silver, silver, and the combined one in curveColor, drawn last. The
// pen is left solid with width 1.
void DrawFieldStrength(DrawingArea &area, int distancePosition, int probePosition, QRgb curveColor,
                       LoopFieldKernel kernel = LoopField, const StrengthStyle &style = {});

} // namespace koax
