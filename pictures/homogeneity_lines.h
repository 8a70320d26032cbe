// SPDX-License-Identifier: MIT
#pragma once

// The lines of equal deviation from the centre field ("Homogenitätsbereich")
// as the pictures show them, on the screen, in the copy and in vector files
// alike: each line grey on a rim of the background, as wide as the field
// lines, so that it stays in sight where it crosses thick lines on black; and
// each line's label ("1 %", "5 %", "10 %") on a plate of the background
// beside its own line, or on it where the lines lie close, nearer to it than
// to any other line; and the lines cut where the labels they are drawn over
// stand.

#include "field/homogeneity.h"
#include "pictures/drawing_area.h"

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace koax {

struct HomogeneityLook {
    Background background = Background::White;
    int lineWidth = 1; // the field lines' width: 2 or 3 with "dicke Linien"
    int axisRow = FieldLineAxisRow;
    // What the lines and their labels leave free: the letters of the labels
    // they are drawn over (the strength view's tick numbers, say).
    std::vector<QRect> keepClear = {};
};

struct HomogeneityLabel {
    std::size_t level = 0; // the index into ContourStyles
    QString text;          // "1 %"
    QRect box;             // the plate, in area pixels
    QPointF anchor;        // the point of the label's line it stands at
};

// Where the labels go for the lines given, in area pixels: each plate touches
// its own line at the anchor, lies inside the area, overlaps no other plate
// and no box kept clear, crosses no other level's line and is nearer to its
// own line than to any other; where the lines leave room for it, it crosses
// no line at all. A level without lines gets no label.
std::vector<HomogeneityLabel> PlaceHomogeneityLabels(const std::vector<HomogeneityLevel> &levels,
                                                     const HomogeneityLook &look,
                                                     const QFont &font);

// Paints the lines and their labels in area pixels, the lines cut where a box
// is kept clear.
void PaintHomogeneityLines(QPainter &painter, const std::vector<HomogeneityLevel> &levels,
                           const HomogeneityLook &look, const QFont &font);
// The same with the labels placed already (PlaceHomogeneityLabels in that
// font), for a picture painted more than once.
void PaintHomogeneityLines(QPainter &painter, const std::vector<HomogeneityLevel> &levels,
                           const HomogeneityLook &look, const std::vector<HomogeneityLabel> &labels,
                           const QFont &font);

} // namespace koax
