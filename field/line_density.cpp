// SPDX-License-Identifier: MIT
#include "field/line_density.h"

#include "field/rounding.h"

#include <cmath>

namespace koax {

DensitySetting DensityFor(LineDensity density, int distancePosition)
{
    const int r = Round(std::sqrt(static_cast<long double>(distancePosition) / 4 + 7));
    switch (density) {
    case LineDensity::Low:
        return {Round((r + 6) * 0.5L), 100};
    case LineDensity::Medium:
        return {r + 6, 200};
    case LineDensity::High:
        return {(r + 6) * 2, 400};
    }
    // Reached only by a value outside the three enumerators, which gets Medium's setting.
    return {r + 6, 200};
}

DensitySetting DensityFor(LineDensity density, int distancePosition, CurrentSense rightCoil)
{
    // Reverse takes only the divisor from this, so the distance drops out.
    const DensitySetting same = DensityFor(density, distancePosition);
    if (rightCoil == CurrentSense::Forward)
        return same;
    // The wire lies 0.05 m from the axis: 5, 10 or 20 spacings.
    return {Round(DrawnLoopRadius * same.divisor), same.divisor};
}

} // namespace koax
