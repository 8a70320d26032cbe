// SPDX-License-Identifier: MIT
#include "field/rounding.h"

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

} // namespace koax
