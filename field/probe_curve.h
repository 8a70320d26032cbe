// SPDX-License-Identifier: MIT
#pragma once

// The field strength along the probe line as numbers, for the readout's radius,
// turns and current: what the field-strength view plots, in millitesla, for a
// spreadsheet or a comparison with a Hall probe.

#include "field/readout.h"

#include <vector>

namespace koax {

// One sample column of the drawing area (0 ... 599), 100 columns per radius
// with column 300 on the mid-plane, as in the pictures.
struct ProbeCurveSample {
    int column = 0;
    double positionRadii = 0;   // x along the probe line in radii: (column - 300) / 100
    double positionCm = 0;      // the same in cm for the readout's radius P_R
    double leftMillitesla = 0;  // |B| of the left coil alone
    double rightMillitesla = 0; // |B| of the right coil alone
    double pairMillitesla = 0;  // |B| of both coils together
    // The components of both coils' field, signed, in the field meter's sense
    // (the field between the coils points along +x): along the axis, and away
    // from it (the same above and below the axis, by mirror symmetry).
    double axialMillitesla = 0;
    double radialMillitesla = 0;
};

inline constexpr int ProbeCurveSamples = 600;

// The 600 samples for the slider positions. Computed as the readout computes
// its value, in doubles with the 100-sample sum, for the coil radius
// Rm = P_R / 100 m, n = P_n turns and I = P_I / 100 A, at the readout's
// distance from the axis rho = |(P_s - 102) Rm / 102| (102 pixels of probe
// offset per radius), the coils centred at x = -h and x = +h with
// h = (P_d / 100) Rm / 2:
//   |B| = 1e-7 n I Rm sqrt(A^2 + V^2) T
// with A and V the axial and across sums of one coil, or of both added (the
// right coil's in the sense of sliders.rightCoil: with opposite currents the
// pair's curve is the magnitude of the vector sum of the two reversed fields).
// On the mid-plane (column 300) the across sums of the two coils cancel
// exactly (with opposite currents the axial sums), so the pair's value there
// is the readout's value to the last bit.
std::vector<ProbeCurveSample> ProbeCurve(const SliderPositions &sliders,
                                         LoopFieldKernel kernel = LoopField);

} // namespace koax
