// SPDX-License-Identifier: MIT
#pragma once

// The pair's field at any position along the probe line, for the readout's
// radius, turns, current, distance and probe offset: the model's value beside
// a measured one, and how far the measurement lies from it.

#include "field/readout.h"

#include <optional>
#include <string>
#include <string_view>

namespace koax {

// The field of both coils at one point of the probe line, in mT. The sense of
// the currents is the field meter's: the field between the coils points
// along +x. `radial` is the component away from the axis, the same above and
// below it (the field below the axis is the mirror image).
struct ProbeLineField {
    double magnitude = 0; // |B|
    double axial = 0;     // along +x
    double radial = 0;    // away from the axis
};

// The field at x cm from the mid-plane (positive towards the right coil),
// computed as the probe curve computes its columns, in doubles with the
// 100-sample sum: x in radii is x / P_R, and x = radii * Rm metres with
// Rm = P_R / 100, at rho = |(P_s - 102) Rm / 102|;
//   |B| = 1e-7 n I Rm sqrt(A^2 + V^2) T, axial -1e-7 n I Rm A, radial -1e-7 n I Rm V
// with A and V the two coils' axial and across sums added. At a column's own
// position ((column - 300) P_R / 100 cm) it is that column's sample of
// ProbeCurve to the last bit.
ProbeLineField ProbeLineFieldAt(const SliderPositions &sliders, double xCm,
                                LoopFieldKernel kernel = LoopField);

// How far a measured flux density lies from the model's, in per cent of the
// model's: 100 (measured - model) / model. None where the model's value is
// not positive, or the measurement more than 10^12 times it.
std::optional<double> DeviationPercent(double measuredMillitesla, double modelMillitesla);

// A deviation with one decimal and its sign, "+" or the typographic minus
// "\u2212", none for one that rounds to zero: "+1,3 %", "\u22120,4 %", "0,0 %".
std::string DeviationText(double percent, std::string_view separator);

} // namespace koax
