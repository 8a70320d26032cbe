// SPDX-License-Identifier: MIT
#pragma once

// The vertical scale of the field-strength curves in millitesla, and the texts
// of the labelled view.
//
// The curves are computed for the drawn loop radius a = 0.05 m; the readout's
// coils have the radius Rm = P_R / 100 m, n = P_n turns and I = P_I / 100 A. The
// loop sum scales as 1/radius^2 at geometrically similar points, so at the
// point the picture shows, the coil pair of the readout has
//   B = 1e-7 n I Rm (a / Rm)^2 A_a = 2.5e-4 n I / Rm * A_a  T,
// which is 2.5e-7 n P_I / P_R * A_a  mT: a curve of height h pixels stands for
// h / (pixelsPerSum * millitesla per sum) mT.

#include "field/readout.h"

#include <string>
#include <string_view>
#include <vector>

namespace koax {

// Millitesla per unit of the drawn loop sum for the set radius, turns and
// current: 2.5e-7 n P_I / P_R. Settings with the same ratio n P_I / P_R give
// bit for bit the same value.
long double MilliteslaPerSum(const SliderPositions &sliders);

// The view's own scale: 0.056 pixels per unit of the loop sum, whatever the
// readout's settings.
inline constexpr long double DesignedPixelsPerSum = 0.056L;

// The fixed scale: 5 pixels per millitesla. The largest flux density on the
// axis that any setting reaches is 50.27 mT (P_R = 5, P_n = 400, P_I = 500,
// P_d = 0, at x = 0); it rises 251 pixels above the probe line, under the top
// of the area (303 pixels above the axis). Off the axis, near the wires, the
// curves go higher and are clipped at the top of the area.
inline constexpr double FixedPixelsPerMillitesla = 5;

struct StrengthScale {
    long double pixelsPerSum = DesignedPixelsPerSum; // of the drawn loop sums
    double pixelsPerMillitesla = 0;                  // the same scale in mT
};

// The scale for the settings: the view's own (the curves' shape only) or, with
// a fixed scale, one that keeps pixels per millitesla constant.
StrengthScale StrengthScaleFor(const SliderPositions &sliders, bool fixedScale);

// Round ticks for a scale of pixelsPerMillitesla (with "feste Skala"): the
// major step is 1, 2 or 5 times a power of ten millitesla, the smallest that
// puts major ticks at least MinimumMajorSpacing pixels apart; minor ticks
// divide it in five (a step of 2 x 10^k in four). Both lists hold the
// positive multiples up to `reach` pixels from the zero line, in mT, the
// majors not among the minors.
struct RoundTicks {
    double step = 0;
    double minorStep = 0;
    std::vector<double> major;
    std::vector<double> minor;
};
inline constexpr double MinimumMajorSpacing = 40;
RoundTicks RoundTicksFor(double pixelsPerMillitesla, double reach);

// The number at a round tick: as few decimals as the step needs, "10", "2,5",
// "0,05".
std::string RoundTickText(double millitesla, double step, std::string_view separator);

// A number at a tick of the B axis: three significant digits (at most four
// decimals), no digit grouping: "0,162", "19,4", "247".
std::string TickNumberText(double millitesla, std::string_view separator);

// The probe label with the side of the axis: "+0,90 R" above, "\u22120,90 R"
// below (a real minus sign), "0,00 R" on the axis.
std::string SignedProbeLabelText(int probePosition, std::string_view separator);

} // namespace koax
