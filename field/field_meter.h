// SPDX-License-Identifier: MIT
#pragma once

// The field meter: the flux density of the pair at one point of the drawing
// plane, for the readout's radius, turns and current, with the same
// 100-sample sum and scale as the readout, so that on the mid-plane it shows
// the readout's value to the last digit.

#include "field/readout.h"

#include <string>
#include <string_view>

namespace koax {

// A point of the drawing area as offsets from the centre in pixels: `across`
// grows away from the axis upwards. The pictures draw 100 pixels per radius
// along the axis; across it the readout counts 102 pixels of probe offset per
// radius (the strength view's probe line), the field-line view 100.
struct MeterPoint {
    double along = 0;
    double across = 0;
    double acrossPixelsPerRadius = 100;
};

struct FieldMeterReading {
    double xRadii = 0, yRadii = 0; // the point in radii, y upwards
    double xCm = 0, yCm = 0;       // the same in cm for the readout's radius
    double magnitude = 0;          // |B| in mT
    double axial = 0;              // the component along the axis in mT
    double radial = 0;             // the component away from the axis in mT
    double directionDegrees = 0;   // the field's direction from the axis, counter-clockwise
};

// The current's sense is taken so that the field between the coils points
// along +x (direction 0 degrees on the axis) when both currents have the same
// sense (PresentedFieldSign, field/coil_pair.h); with opposite currents
// (sliders.rightCoil Reverse) the left coil keeps that sense, so the field on
// the axis points towards the centre from both sides.
// Computed in doubles as the readout: Rm = P_R / 100 m, rho = |across Rm /
// pixels per radius|, h = (P_d / 100) Rm / 2, |B| = 1e-7 n I Rm |sums| T, with
// the sums taken at rho (the field below the axis is the mirror image).
FieldMeterReading FieldMeterAt(const SliderPositions &sliders, MeterPoint point,
                               LoopFieldKernel kernel = LoopField);

// A flux density with its unit, as the readout writes it (five significant
// digits, at most three decimals): "0,692 mT". Below 0.1 mT, where three
// decimals of a millitesla would leave fewer than three digits, in
// microtesla: "1,294 µT".
std::string FluxDensityWithUnit(double millitesla, std::string_view separator);

} // namespace koax
