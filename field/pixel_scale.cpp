// SPDX-License-Identifier: MIT
#include "field/pixel_scale.h"

#include "field/rounding.h"

namespace koax {

int AreaColumn(long double x)
{
    return Round(PixelsPerMetre * x) + AreaSize / 2;
}

} // namespace koax
