// SPDX-License-Identifier: MIT
#pragma once

// The colour map ("Farbkarte") of the field-line view: every pixel of the
// area coloured by |B| at its point (field/field_map.h) on the viridis scale,
// under the field lines, the coil pictures and everything painted over the
// picture, with a colour bar in the area's top right corner.
//
// The scale's ends follow from the radius, turns and current set, not from
// the picture: B0, the centre field of the pair at distance = radius, gives
// them, so that moving the coils, or turning the right current round, leaves
// every colour meaning what it meant. Logarithmic (the default): from the
// power of ten at or below B0 / 100 to the one at or above 10 B0, a decade
// per tick; near the wires |B| is orders of magnitude above the centre's and
// the far corners two orders below it. Linear: from 0 to the round value
// (1, 2 or 5 times a power of ten) at or above 2 B0. Values beyond either end
// take the end's colour.
//
// Under field lines the map's colours are mixed with the background (three
// fifths of the colour, two fifths of white or black), so that the black lines
// on white and the white lines on black stay readable over every part of the
// scale; the map alone ("nur Farbkarte") shows the scale's own colours.

#include "field/field_map.h"
#include "pictures/drawing_area.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>

#include <string>
#include <vector>

class QPainter;

namespace koax {

// "logarithmisch" or "linear".
enum class ColourScaleKind { Logarithmic, Linear };

struct ColourScale {
    ColourScaleKind kind = ColourScaleKind::Logarithmic;
    double low = 0;  // mT, the first entry's
    double high = 0; // mT, the last entry's
    // The entry (0 ... 255) of a flux density in mT: the range split into 256
    // equal parts, on the logarithm of |B| for the logarithmic scale.
    int entry(double millitesla) const;
    // The values the colour bar labels, from low to high.
    std::vector<double> ticks() const;
};

ColourScale ColourScaleFor(const SliderPositions &sliders, ColourScaleKind kind);

// The scale's colour of an entry: the published table's, each channel
// rounded to the nearest of 0 ... 255.
QRgb ScaleColour(int entry);

// The colour shown under field lines: three fifths of the entry's, two
// fifths of the background's, each channel rounded to the nearest.
QRgb MixedScaleColour(int entry, Background background);

// How the map is shown: alone, or under the lines on this background.
struct ColourMapLook {
    bool alone = false;
    Background background = Background::White;
};

// The map's pixels (600 x 600, RGB32) for the values and the scale, rows
// shared among the threads given (the pixels do not depend on their number).
void PaintColourMapImage(QImage &image, const FieldMap &map, const ColourScale &scale,
                         ColourMapLook look, unsigned threads = FieldMapThreads());

// What the window shows and saves with the map on: the map where the area
// shows its background, the area's own pixels where it shows a coil picture
// and, unless the map is shown alone, where something was drawn. Only the
// pixels in rect are composed into shown.
void ComposeOverColourMap(QImage &shown, const DrawingArea &area, const QImage &mapImage,
                          bool alone, const QRect &rect);

// The colour bar: the scale from its low end at the foot to its high end at
// the top, a label at each tick in the decimal separator given and "|B| in mT"
// above it, on a plate of the background in the area's top right corner.
void PaintColourBar(QPainter &painter, const ColourScale &scale, ColourMapLook look,
                    const std::string &separator, const QFont &font);

// A tick's text: "0,001", "0,5", "10".
QString ColourScaleLabel(double millitesla, const std::string &separator);

} // namespace koax
