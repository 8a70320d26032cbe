// SPDX-License-Identifier: MIT
#include "field/coil_pair.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace koax {

int Round(long double value)
{
    // llrint rounds in the current rounding mode, which the program never
    // changes from round-to-nearest-even; built without errno it is a single
    // x87 store instruction (nearbyint saves and restores the whole
    // floating-point environment, which took a quarter of a field-line
    // picture). Far beyond any pixel position the result is clamped; NaN, which
    // no reachable setting produces, raises "invalid" and lands at INT_MIN.
    const long long rounded = std::llrint(value);
    return static_cast<int>(std::clamp<long long>(rounded, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

long double HalfDistance(int distancePosition)
{
    const long double q = static_cast<long double>(distancePosition) / 100;
    return q * 0.025L;
}

CoilPictureEdges CoilPictureLeftEdges(int distancePosition)
{
    // Each step is its own extended operation; volatile keeps the compiler from
    // merging or reordering them, which would move the eleven exceptional edges.
    volatile long double half = HalfDistance(distancePosition);
    volatile long double s = half * 2000;
    volatile long double leftArgument = 304 - s;
    volatile long double rightArgument = s + 304;
    return {Round(leftArgument), Round(rightArgument)};
}

LoopPairField PairField(long double x, long double y, long double halfDistance, long double u,
                        LoopFieldKernel kernel)
{
    return {kernel(x + halfDistance, y, u, DrawnLoopRadius),
            kernel(x - halfDistance, y, u, DrawnLoopRadius)};
}

int AreaColumn(long double x)
{
    return Round(PixelsPerMetre * x) + AreaSize / 2;
}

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
