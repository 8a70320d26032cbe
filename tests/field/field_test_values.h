// SPDX-License-Identifier: MIT
#pragma once

// Values the field tests share.

#include "field/readout.h"

#include <numbers>

namespace koax::test {

// The magnetic constant as the textbooks give it, in T m / A.
inline constexpr double Mu0 = 4e-7 * std::numbers::pi;

// The five sliders' positions: distance, probe line, radius, turns, current.
inline SliderPositions With(int distance, int probe, int radius, int turns, int current)
{
    return {distance, probe, radius, turns, current};
}

} // namespace koax::test
