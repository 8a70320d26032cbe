// SPDX-License-Identifier: MIT
#include "field/coil_pair.h"

namespace koax {

long double HalfDistance(int distancePosition)
{
    const long double q = static_cast<long double>(distancePosition) / 100;
    return q * 0.025L;
}

LoopPairField PairField(long double x, long double y, long double halfDistance, long double u,
                        LoopFieldKernel kernel)
{
    return {kernel(x + halfDistance, y, u, DrawnLoopRadius),
            kernel(x - halfDistance, y, u, DrawnLoopRadius)};
}

} // namespace koax
