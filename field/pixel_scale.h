// SPDX-License-Identifier: MIT
#pragma once

// The scale between metres in the drawing plane and pixels of the 600 x 600
// drawing area (column to the right, row down, (0, 0) top-left).

namespace koax {

// Both pictures draw 2000 pixels per metre: the drawn radius 0.05 m is 100
// pixels, and the centre distance P_d / 2 pixels.
inline constexpr long double PixelsPerMetre = 2000;

// Drawing-area size in pixels; the mid-plane between the coils is column 300.
inline constexpr int AreaSize = 600;

// Pixel column of the axial position x, in both pictures: Round(2000 x) + 300.
int AreaColumn(long double x);

} // namespace koax
