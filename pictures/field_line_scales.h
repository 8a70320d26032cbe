// SPDX-License-Identifier: MIT
#pragma once

// The labelled field-line view ("Achsen beschriften"): a scale along the
// coil axis at the foot of the area and one across it at the left edge, a
// mark every half radius, the whole radii numbered in radii and in
// centimetres for the radius set. Painted over the retained picture with any
// QPainter (the screen, a copy, a vector file), in drawing-area pixels.

#include "pictures/drawing_area.h"

#include <QFont>
#include <QString>

#include <vector>

class QPainter;

namespace koax {

struct FieldLineScaleMark {
    int position = 0;    // the column (along) or the row (across) of the mark
    bool whole = false;  // a whole radius, numbered
    QString radii;       // "\u22122 R", "0", "1 R"; empty between
    QString centimetres; // "\u221240 cm" for a radius of 20 cm
};

struct FieldLineScales {
    std::vector<FieldLineScaleMark> along;  // x, left to right
    std::vector<FieldLineScaleMark> across; // y, top to bottom, positive above the axis
    QRgb textColor = Black;
    QRgb haloColor = White;
};

// The marks for the radius set (P_R, in cm) and the background.
FieldLineScales MakeFieldLineScales(int radiusCm, Background background);

void PaintFieldLineScales(QPainter &painter, const FieldLineScales &scales, const QFont &font);

// Where the marks stand: along the foot of the area and at its left edge.
inline constexpr int AlongScaleRow = AreaSize - 1;
inline constexpr int AcrossScaleColumn = 0;
inline constexpr int ScaleMarkLength = 6; // a whole radius; half as long between

} // namespace koax
