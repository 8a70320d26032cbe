// SPDX-License-Identifier: MIT
#pragma once

namespace koax {

// Round to the nearest integer, ties to the even integer (the program's only
// rounding to integers). Several pixels depend on the tie rule: the coil
// pictures' edges at odd distances, and tracer steps that land on half pixels.
int Round(long double value);

} // namespace koax
