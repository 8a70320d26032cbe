// SPDX-License-Identifier: MIT
#pragma once

// Two identical coaxial loops with the same current in the same sense: where
// they sit and the field of the pair.
//
// Plane coordinates: x in metres along the common axis, 0 midway between the
// coil centres; y in metres across the axis (the loop coordinate v; u is 0).
// Both drawn coils have the radius 0.05 m; the readout's radius is its own.

#include "field/loop_field.h"

namespace koax {

// Radius of both drawn coils, in metres.
inline constexpr long double DrawnLoopRadius = 0.05L;

// Half the centre distance in metres: (P_d / 100) * 0.025, in extended precision.
long double HalfDistance(int distancePosition);

// The fields of both loops at the plane point (x, y): the left loop centred at
// x = -halfDistance (called with w = x + halfDistance), the right one at
// x = +halfDistance (w = x - halfDistance). The pair field is the sum of the two.
struct LoopPairField {
    LoopFieldResult left;
    LoopFieldResult right;
};
LoopPairField PairField(long double x, long double y, long double halfDistance, long double u = 0,
                        LoopFieldKernel kernel = LoopField);

} // namespace koax
