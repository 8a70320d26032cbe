// SPDX-License-Identifier: MIT
#pragma once

// How many field lines a picture traces, and where they start, for the three
// densities "niedrig", "mittel" and "hoch".

#include "field/coil_pair.h"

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

// The same for the right coil's current in the given sense; Forward is the
// rule above. With opposite currents (Reverse) the field on the mid-plane is
// purely radial, so no line crosses it (the mid-plane and the axis are field
// lines themselves, and every other line closes round one wire within its own
// half). Lines then start in the right coil's plane, x = h, at the heights
// j / divisor for j = 0 ... n - 1 between the axis and the wire, with the
// spacing of the same density (20, 10 or 5 pixels), and the last line j = n
// starts on the mid-plane at the wires' height (0.05 m); so n = 0.05 m times
// the divisor: 5, 10 or 20 at every distance, n + 1 lines. The mirror images
// give the left coil's lines.
DensitySetting DensityFor(LineDensity density, int distancePosition, CurrentSense rightCoil);

} // namespace koax
