// SPDX-License-Identifier: MIT
#pragma once

// The gradient on the axis at the centre of the pair, G = |dB_x/dx| at x = 0,
// for the readout's radius, turns and current, beside the textbook formula for
// the pair with opposite currents (the gradient pair of magneto-optical traps):
//   G = 3 mu0 n I R^2 h / (R^2 + h^2)^(5/2),  h = d / 2.
// The formula is the derivative of the on-axis field of the two loops, so it
// holds at every distance; on the axis the 100-sample sum is exact, so the
// program's value and the formula agree far below the digits shown. The
// gradient is most uniform where its third derivative on the axis vanishes:
// h = (sqrt 3 / 2) R, that is d = sqrt 3 R (the distance slider's position 173,
// 1.73 radii).

#include "field/readout.h"

namespace koax {

// The distance slider's position of d = sqrt 3 R, rounded to the slider's
// hundredths of a radius.
inline constexpr int MostUniformGradientDistance = 173;

// G in mT/m for the sliders (their probe position is not used): the
// derivative along the axis of the readout's own sum at the centre
// (AxialSumGradient, field/axial_gradient.h), in doubles, for the readout's
// coils, times 1e-7 n I Rm, as a magnitude. With equal senses it is 0 (the
// field is even in x), with opposite currents the field on the axis is
// B_x = -G x near the centre.
double CentreGradientMilliteslaPerMetre(const SliderPositions &sliders,
                                        LoopFieldKernel kernel = LoopField);

struct CentreGradient {
    double programMilliteslaPerMetre = 0;  // CentreGradientMilliteslaPerMetre
    double textbookMilliteslaPerMetre = 0; // the formula, for the readout's R, n, I and d
    double differencePercent = 0;          // (program - textbook) / textbook in %, 0 if both are 0
    bool textbookApplies = false;          // the formula is for opposite currents
    bool mostUniform = false;              // at d = sqrt 3 R (MostUniformGradientDistance)
};

CentreGradient CentreGradientOf(const SliderPositions &sliders, LoopFieldKernel kernel = LoopField);

// The formula alone, in mT/m, for R in metres, n turns, I in amperes and the
// centre distance d in metres.
double TextbookCentreGradient(double radius, double turns, double current, double distance);

} // namespace koax
