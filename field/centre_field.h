// SPDX-License-Identifier: MIT
#pragma once

// The field at the centre between the coils beside the textbook formula for a
// Helmholtz pair, the arrangement with the distance equal to the radius:
//   B0 = (4/5)^(3/2) mu0 n I / R.
// On the axis the 100-sample sum is exact, so at that distance the program's
// value and the formula agree far below the digits shown.

#include "field/readout.h"

namespace koax {

struct CentreField {
    double programMillitesla = 0;  // the readout's sum at the centre (P_s = 102)
    double textbookMillitesla = 0; // the formula, for the readout's R, n and I
    double differencePercent = 0;  // (program - textbook) / textbook, in %
    double coilConstant = 0;       // program / I, in mT per A
    bool textbookApplies = false;  // the formula holds at distance = radius, same sense only
};

// For the readout's radius, turns, current and distance; the probe position is
// not used (the centre is on the axis).
CentreField CentreFieldOf(const SliderPositions &sliders, LoopFieldKernel kernel = LoopField);

} // namespace koax
