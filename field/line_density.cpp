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
    return {r + 6, 200};
}

} // namespace koax
