// SPDX-License-Identifier: MIT
#pragma once

// Where the drawing area and the coil pictures lie in the main window, in
// window pixels (origin at the client area's top-left corner).

#include "field/coil_pictures.h"
#include "field/pixel_scale.h"

namespace koax {

// The drawing area's top-left pixel; it is AreaSize x AreaSize pixels.
inline constexpr int AreaLeft = 8;
inline constexpr int AreaTop = 8;

// The coil pictures' left edges count window columns of this layout.
static_assert(AreaLeft == CoilPictureEdgeOffset,
              "the coil pictures' edges are numbered from the window's left edge");

// Top edge of both coil pictures: window row 206.
inline constexpr int CoilPictureTop = AreaTop + CoilPictureRow;

} // namespace koax
