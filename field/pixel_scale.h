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

// The mid-plane between the coils is column 300 in both pictures; the
// field-line view draws the axis on row 300.
inline constexpr int CentreColumn = AreaSize / 2;
inline constexpr int FieldLineAxisRow = AreaSize / 2;

// The drawn radius of 0.05 m in pixels, along the axis and, in the field-line
// view, across it.
inline constexpr double PixelsPerRadius = 100;

// The strength view draws the coil axis on row 303 and the probe line on row
// P_s + 201, so that the probe slider's axis position 102 puts it on the axis.
inline constexpr int StrengthAxisRow = 303;
inline constexpr int ProbeRowOffset = 201;

// The probe slider's position on the axis, and the positions per radius of
// probe offset that the readout, the probe label and the field meter count
// (102, not the 100 pixels per radius of the pictures).
inline constexpr int ProbeAxisPosition = 102;
inline constexpr int ProbePositionsPerRadius = 102;

// Pixel column of the axial position x, in both pictures: Round(2000 x) + 300.
int AreaColumn(long double x);

} // namespace koax
