// SPDX-License-Identifier: MIT
#pragma once

// The two coil pictures over the drawing area: each coil seen edge-on, 9 x 208
// pixels, the same picture for both, centred on its coil's column.

namespace koax {

inline constexpr int CoilPictureWidth = 9;
inline constexpr int CoilPictureHeight = 208;

// Top row of both pictures in the drawing area: they cover rows 198 ... 405.
inline constexpr int CoilPictureRow = 198;

// The left edges are numbered as window columns of the main window, which shows
// the drawing area from column 8 on: a picture with the left edge L covers area
// columns L - 8 ... L, so its middle column L - 4 is its coil's column 300 -+ s
// (s = 2000 HalfDistance). The numbering is part of the result, not only of its
// display: it is 304 - s and s + 304 that are rounded, and at eleven odd
// distances the last bits of those sums, not the tie rule, decide an edge.
inline constexpr int CoilPictureEdgeOffset = 8;

// Left edges of the two coil pictures. Computed step by step in 80-bit extended
// precision: q = P_d / 100, h = q * 0.025, s = h * 2000, then Round(304 - s) and
// Round(s + 304); s misses P_d / 2 by up to 1.4e-17.
struct CoilPictureEdges {
    int left;  // left edge of the left coil's picture (Image2)
    int right; // left edge of the right coil's picture (Image3)
};
CoilPictureEdges CoilPictureLeftEdges(int distancePosition);

} // namespace koax
