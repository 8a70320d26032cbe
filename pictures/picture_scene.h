// SPDX-License-Identifier: MIT
#pragma once

// What is painted over the drawing area's pixels wherever the picture goes:
// the window, the saved PNG, the SVG and PDF files, the printer and a video's
// frames. In one order, back to front: the colour map's bar, the labels of
// the view (the field-line view's scales, the strength view's numbers and
// legend, or the tube's mark numbers and notes), and the homogeneity lines
// with their labels, cut where the labels' letters stand.
//
// A scene is composed once for a state of the settings, with the layout of
// every overlay worked out then: the boxes the letters take, the places of
// the homogeneity lines' labels, where the tube's numbers stand clear of the
// beam. Painting it only draws, as often as the outputs ask, in area pixels
// with any QPainter. Every layout uses the fonts' whole-pixel metrics, which
// no device changes, so every output puts each letter on the same place.

#include "field/beam_tube.h"
#include "field/homogeneity.h"
#include "pictures/beam_tube_view.h"
#include "pictures/colour_map.h"
#include "pictures/field_line_scales.h"
#include "pictures/homogeneity_lines.h"
#include "pictures/strength_labels.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QPainter;

namespace koax {

class PictureScene
{
public:
    // The bar of the colour map's scale in the area's top right corner.
    void setColourBar(const ColourScale &scale, ColourMapLook look, std::string separator);
    // The labels of the view shown; each replaces the others.
    void setFieldLineScales(FieldLineScales scales);
    void setStrengthLabels(StrengthLabels labels);
    // Over the tube: the numbers beside its marks, placed clear of the beam
    // of the width given, in black on white or white on black; and the notes,
    // each left out where empty, in the colour given: one across the bulb
    // above the gun (why there is no circle), one in the margin above the
    // bulb (the coils pass through the glass).
    void setTubeNote(const BeamPath &path, int beamWidth, Background background, QRgb noteColour,
                     QString bulbNote, QString marginNote);
    // The lines of equal deviation about the axis row, as wide as the field
    // lines, left out where the labels set before them have their letters.
    void setHomogeneityLines(std::shared_ptr<const std::vector<HomogeneityLevel>> levels,
                             Background background, int lineWidth, int axisRow);

    void paint(QPainter &painter) const;

    // The labels' fonts: the letters of the labels and notes, and the
    // smaller ones of the colour bar and the homogeneity lines.
    static QFont LabelFont();
    static QFont SmallFont();

private:
    struct ColourBar {
        ColourScale scale;
        ColourMapLook look;
        std::string separator;
    };
    struct TubeNote {
        std::vector<MarkNumber> numbers;
        Background background = Background::White;
        QRgb colour = Black;
        QString bulbNote;
        QString marginNote;
    };
    struct Homogeneity {
        std::shared_ptr<const std::vector<HomogeneityLevel>> levels;
        HomogeneityLook look;
        std::vector<HomogeneityLabel> labels;
    };

    void paintTubeNote(QPainter &painter, const TubeNote &note) const;

    std::optional<ColourBar> m_colourBar;
    std::variant<std::monostate, FieldLineScales, StrengthLabels, TubeNote> m_labels;
    // The boxes of the strength view's letters: what the homogeneity lines
    // leave free.
    std::vector<QRect> m_labelBoxes;
    std::optional<Homogeneity> m_homogeneity;
};

} // namespace koax
