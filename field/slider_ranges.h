// SPDX-License-Identifier: MIT
#pragma once

// The five sliders' positions are the model's only inputs besides the choices:
// integers, each in a fixed range, and what each stands for.

namespace koax {

// Range and start position of one slider.
struct SliderRange {
    int minimum;
    int maximum;
    int start;
};

inline constexpr SliderRange DistanceSlider{0, 400, 100}; // P_d: centre distance, 1/100 radius
inline constexpr SliderRange ProbeSlider{10, 194, 102};   // P_s: probe row, 102 = axis
inline constexpr SliderRange RadiusSlider{5, 30, 20};     // P_R: readout radius in cm
inline constexpr SliderRange TurnsSlider{50, 400, 154};   // P_n: turns per coil
inline constexpr SliderRange CurrentSlider{10, 500, 100}; // P_I: current in 1/100 A

} // namespace koax
