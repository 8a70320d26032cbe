// SPDX-License-Identifier: MIT
#include "field/coil_pair.h"

namespace koax {

long double HalfDistance(int distancePosition)
{
    // The cast comes before the division, so no hundredths are cut off: position 101 gives q =
    // 1.01, and position 100 gives h = 0.025 m.
    const long double q = static_cast<long double>(distancePosition) / 100;
    return q * 0.025L;
}

CoilPair DrawnCoilPair(int distancePosition)
{
    return {DrawnLoopRadius, HalfDistance(distancePosition)};
}

CoilPair DrawnCoilPair(int distancePosition, CurrentSense rightCoil)
{
    return {DrawnLoopRadius, HalfDistance(distancePosition), CurrentSense::Forward, rightCoil};
}

} // namespace koax
