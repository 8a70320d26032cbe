// SPDX-License-Identifier: MIT
#pragma once

// The labelled field-strength view: numbers in millitesla at the ticks of the
// scale line, an x axis in radii and centimetres along the probe line, and a
// legend of the three curves. The labels are painted over the retained picture
// with any QPainter (the screen, a copy, a vector file), in drawing-area pixels.

#include "field/readout.h"
#include "pictures/drawing_area.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QPainter;

namespace koax {

struct StrengthLabelSettings {
    SliderPositions sliders;
    bool fixedScale = false;
    Background background = Background::White;
    int curveWidth = 1;          // the curves' pen, shown the same in the legend
    std::string separator = ","; // the decimal separator
    // The additions drawn (StrengthStyle's), for the scale below the probe
    // line and the legend; off or empty, the labels are as without them.
    bool components = false;
    std::vector<int> comparedDistances = {};
    bool measurements = false;
};

// A number at one tick of the scale line.
struct TickLabel {
    int row = 0;           // the tick's row
    int height = 0;        // pixels above the probe line
    double millitesla = 0; // what that height stands for
    QString text;          // as shown: "0,162"
};

// A mark on the probe line, one per radius from the mid-plane.
struct AxisLabel {
    int column = 0;
    QString radii;       // "\u22122 R", "0", "1 R"
    QString centimetres; // for the set radius: "\u221240 cm"
};

struct LegendEntry {
    QString text;
    QRgb color = Silver;
    PenStyle style = PenStyle::Solid; // the sample drawn in the curve's pen
    bool mark = false;                // a measured value's mark with its error bar
    int line = 0;                     // the legend's line, 0 along the foot of the area
    int slot = 0;                     // left, middle or right (0, 1, 2)
};

struct StrengthLabels {
    int probeRow = 0;
    std::vector<TickLabel> ticks; // those inside the area, lowest first
    // With the components: the ticks below the probe line, negative, nearest
    // the probe line first ("\u22120,162").
    std::vector<TickLabel> ticksBelow;
    QString unit; // "B in mT", beside the highest tick shown
    std::vector<AxisLabel> axis;
    // Left coil, both coils, right coil along the foot of the area; above
    // them a line of the compared distances, and above that one of the
    // components and the measured values.
    std::vector<LegendEntry> legend;
    QRgb textColor = Black; // the contrast to the background
    QRgb haloColor = White; // the background, round every letter
    int curveWidth = 1;
};

// What the labels say and where they go, for the settings.
StrengthLabels MakeStrengthLabels(const StrengthLabelSettings &settings);

// Paints the labels in area pixels ((0, 0) the area's top-left pixel) in the
// given font.
void PaintStrengthLabels(QPainter &painter, const StrengthLabels &labels, const QFont &font);

// The boxes of the labels' letters (the tick numbers, the unit, the axis's
// numbers and the legend's words) in area pixels, with the rim round them:
// what other lines drawn over the labels leave free.
std::vector<QRect> StrengthLabelTextBoxes(const StrengthLabels &labels, const QFont &font);

} // namespace koax
