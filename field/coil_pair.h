// SPDX-License-Identifier: MIT
#pragma once

// Two identical coaxial loops with the same current in the same sense, and the
// scales between metres, slider positions and pixels of the 600 x 600 drawing area.
//
// Plane coordinates: x in metres along the common axis, 0 midway between the
// coil centres; y in metres across the axis (the loop coordinate v; u is 0).
// Both drawn coils have the radius 0.05 m; the readout's radius is its own.

#include "field/loop_field.h"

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

// Radius of both drawn coils, in metres.
inline constexpr long double DrawnLoopRadius = 0.05L;

// Both pictures draw 2000 pixels per metre: the drawn radius is 100 pixels.
inline constexpr long double PixelsPerMetre = 2000;

// Drawing-area size in pixels, and where its top-left pixel sits in the window.
inline constexpr int AreaSize = 600;
inline constexpr int AreaLeft = 8;
inline constexpr int AreaTop = 8;

// Round to the nearest integer, ties to the even integer (the program's only
// rounding to integers). Several pixels depend on the tie rule.
int Round(long double value);

// Half the centre distance in metres: (P_d / 100) * 0.025, in extended precision.
long double HalfDistance(int distancePosition);

// Left edges of the two coil pictures in window coordinates. Computed step by
// step in 80-bit extended precision: q = P_d / 100, h = q * 0.025, s = h * 2000,
// then Round(304 - s) and Round(s + 304). s misses P_d / 2 by up to 1.4e-17, and
// at eleven odd positions that error, not the tie rule, decides an edge.
struct CoilPictureEdges {
    int left;  // left edge of the left coil's picture (Image2)
    int right; // left edge of the right coil's picture (Image3)
};
CoilPictureEdges CoilPictureLeftEdges(int distancePosition);

// Top edge and size of a coil picture, in window coordinates.
inline constexpr int CoilPictureTop = 206;
inline constexpr int CoilPictureWidth = 9;
inline constexpr int CoilPictureHeight = 208;

// The fields of both loops at the plane point (x, y): the left loop centred at
// x = -halfDistance (called with w = x + halfDistance), the right one at
// x = +halfDistance (w = x - halfDistance). The pair field is the sum of the two.
struct LoopPairField {
    LoopFieldResult left;
    LoopFieldResult right;
};
LoopPairField PairField(long double x, long double y, long double halfDistance, long double u = 0,
                        LoopFieldKernel kernel = LoopField);

// Pixel column of the axial position x, in both pictures: Round(2000 x) + 300.
int AreaColumn(long double x);

// Field-line density: the number of the last line (lines 0 ... n) and the divisor
// that turns a line number into its start height in metres (j / divisor).
enum class LineDensity { Low, Medium, High };
struct DensitySetting {
    int lastLine;
    int divisor;
};
// With r = Round(sqrt(P_d / 4 + 7)): "niedrig" n = Round((r + 6) / 2), divisor 100;
// "mittel" n = r + 6, divisor 200; "hoch" n = 2 (r + 6), divisor 400.
DensitySetting DensityFor(LineDensity density, int distancePosition);

} // namespace koax
