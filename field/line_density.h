// SPDX-License-Identifier: MIT
#pragma once

// How many field lines a picture traces, and where they start, for the three
// densities "niedrig", "mittel" and "hoch".

namespace koax {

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
