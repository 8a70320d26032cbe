// SPDX-License-Identifier: MIT
#pragma once

// Every choice the user makes, in one value: the view, the five sliders, the
// field-line choices, the background, and the additions of the Extras panel
// (among them the sense of the right coil's current).
// The window's controls, the exports and the command line all read and write
// it through the settings model (settings_model.h); nothing else keeps a
// setting of its own.

#include "field/beam_tube.h"
#include "field/line_density.h"
#include "field/readout.h"
#include "measurements/measured_point.h"
#include "pictures/colour_map.h"
#include "pictures/drawing_area.h"

#include <array>
#include <optional>
#include <vector>

namespace koax {

// "Feldlinienverlauf", "Feldstärke" or "Fadenstrahlrohr" (the fine-beam tube,
// chosen on its Extras page, not by the view's radio buttons).
enum class View { FieldLines, Strength, Tube };

// The beam's diameter as the class may type it, in hundredths of a
// centimetre: from 1 mm up to 13 cm, the widest circle from the gun that
// stays in the bulb (its top 8 cm above the centre, the gun 5 cm below); at
// the start none is typed.
inline constexpr SliderRange MeasuredDiameterRange{10, 1300, 0};

struct Settings {
    View view = View::FieldLines;
    SliderPositions sliders;                   // distance, probe, radius, turns, current
    LineDensity density = LineDensity::Medium; // "niedrig", "mittel", "hoch"
    bool greyLevels = false;                   // "Graustufen"
    Background background = Background::White; // "weiss", "schwarz"

    // The display group.
    bool axisLabels = false; // "Achsen beschriften"
    bool fixedScale = false; // "feste Skala" (in effect only with the labels)
    bool thickLines = false; // "dicke Linien"
    // The colour map of |B| under the field lines ("Farbkarte"), its scale
    // ("logarithmisch", "linear") and whether it is shown without the lines
    // ("nur Farbkarte").
    bool colourMap = false;
    ColourScaleKind colourScale = ColourScaleKind::Logarithmic;
    bool colourMapAlone = false;
    // The drawing options.
    bool liveRedraw = false;  // "sofort neu zeichnen"
    bool slowDrawing = false; // "langsam zeichnen"
    // The measuring group.
    bool fieldMeter = false;  // "Feldmesser"
    bool homogeneity = false; // "Homogenitätsbereich"
    // The lab group.
    bool components = false;        // "Komponenten": axial and radial along the probe line
    MeasurementSeries measurements; // "Messreihe": the points drawn over the curves
    bool compareDistances = false;  // "Abstände vergleichen"
    // The distances compared with the one set, as positions P_d; an empty
    // field compares none. 0,50 R and 2,00 R beside 1,00 R at the start.
    std::array<std::optional<int>, 3> comparedDistances = {50, 200, std::nullopt};
    // The tube view.
    int voltage = VoltageSlider.start; // U in V, "Beschleunigungsspannung U"
    // The beam's diameter as the class measured it, in hundredths of a
    // centimetre (0 while none is typed).
    int measuredDiameter = 0;
    // The view of the radio buttons, shown again when the tube view is left
    // (the same as view outside the tube view).
    View viewOfChoices = View::FieldLines;

    // The coils group. (The right coil's sense, "gleichsinnig" or
    // "gegensinnig", is sliders.rightCoil: one setting of the coil pair.)
    bool directionArrows = false; // "Richtungspfeile": arrowheads and current marks
    bool coilPictures = true;     // "Spulen zeichnen": the coils' side views in the picture

    bool operator==(const Settings &) const = default;

    bool strengthView() const { return view == View::Strength; }
    bool tubeView() const { return view == View::Tube; }
    bool fieldLineView() const { return view == View::FieldLines; }
    // The fixed millitesla scale holds only where the axes carry numbers.
    bool fixedScaleInEffect() const { return axisLabels && fixedScale; }
    // The distances whose curves are drawn beside the one set, in the fields'
    // order (the strength view leaves out the one set and repeats).
    std::vector<int> comparedDistancesInEffect() const
    {
        std::vector<int> positions;
        if (compareDistances)
            for (const std::optional<int> &position : comparedDistances)
                if (position)
                    positions.push_back(*position);
        return positions;
    }
};

} // namespace koax
