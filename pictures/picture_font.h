// SPDX-License-Identifier: MIT
#pragma once

// The program's typeface, for the window's controls and for the texts drawn
// into pictures (the labels of the strength view, the homogeneity lines).

#include <QFont>

namespace koax {

// The layout was drawn for "MS Sans Serif" at 13 and 11 pixels. Liberation Sans
// is installed everywhere the program is built (fonts-liberation) and has
// Arial's metrics; one pixel smaller than designed, every caption fits its
// control, including the two-line "magnet. Flussdichte zwischen den Spulen".
QFont UiFont(int designedPixels, bool bold);

} // namespace koax
