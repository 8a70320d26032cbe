// SPDX-License-Identifier: MIT
#pragma once

// The colour map as the settings model keeps it: the values for the sliders
// set, the map's pixels for the scale and the look chosen, and the picture
// shown (the map under what the area drew), each made again only when what
// it depends on changed: the values with the distance, radius, turns,
// current or the right coil's sense, the pixels with the scale or the
// background, the picture where the area's pixels changed.

#include "field/field_map.h"
#include "model/settings.h"
#include "pictures/colour_map.h"
#include "pictures/drawing_area.h"

#include <QImage>
#include <QRect>

#include <optional>

namespace koax {

class ColourMapLayer
{
public:
    // The threads each update shares its rows among. Two by default: an
    // update is two milliseconds of work on one core (bench/pictures_bench),
    // and every further thread costs its start, more so on a busy machine.
    static constexpr unsigned UpdateThreads = 2;
    explicit ColourMapLayer(unsigned threads = UpdateThreads) : m_threads(threads) {}

    // Whether the settings show a map: "Farbkarte" on, in the field-line view.
    static bool Shown(const Settings &settings);
    static ColourMapLook LookFor(const Settings &settings);

    // Whether the values or the pixels are not those of the settings.
    bool stale(const Settings &settings) const;
    // Brings the map up to the settings and composes the whole picture over
    // the area; returns whether anything was made again.
    bool update(const Settings &settings, const DrawingArea &area);
    // Composes the part of the picture where the area's pixels changed.
    void areaChanged(const DrawingArea &area, const QRect &rect);
    // While no map is shown the area's pixels change unseen: the next update
    // makes everything again.
    void forget() { m_pixelsValid = false; }

    const FieldMap &values() const { return m_values; }
    const QImage &mapImage() const { return m_mapImage; }
    const QImage &shown() const { return m_shown; }
    const ColourScale &scale() const { return m_scale; }
    ColourMapLook look() const { return m_look; }

private:
    struct ValuesKey {
        int distance, radius, turns, current;
        CurrentSense rightCoil;
        bool operator==(const ValuesKey &) const = default;
    };
    static ValuesKey ValuesKeyFor(const Settings &settings);

    unsigned m_threads;
    std::optional<ValuesKey> m_valuesKey;
    FieldMap m_values;
    ColourScale m_scale;
    ColourMapLook m_look;
    bool m_pixelsValid = false;
    QImage m_mapImage;
    QImage m_shown;
};

} // namespace koax
