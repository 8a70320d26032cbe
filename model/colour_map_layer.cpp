// SPDX-License-Identifier: MIT
#include "model/colour_map_layer.h"

namespace koax {

bool ColourMapLayer::Shown(const Settings &settings)
{
    return settings.colourMap && settings.fieldLineView();
}

ColourMapLook ColourMapLayer::LookFor(const Settings &settings)
{
    return {settings.colourMapAlone, settings.background};
}

// Holds just the inputs that force the field to be computed anew; scale and look are left out, as
// they affect only the pixels.
ColourMapLayer::ValuesKey ColourMapLayer::ValuesKeyFor(const Settings &settings)
{
    const SliderPositions &s = settings.sliders;
    return {s.distance, s.radius, s.turns, s.current, s.rightCoil};
}

// Before the first update m_valuesKey is empty and so differs from every key. The scale is derived
// afresh, because it depends on the sliders as well as on the chosen setting.
bool ColourMapLayer::stale(const Settings &settings) const
{
    const ColourScale scale = ColourScaleFor(settings.sliders, settings.colourScale);
    const ColourMapLook look = LookFor(settings);
    return m_valuesKey != ValuesKeyFor(settings) || !m_pixelsValid || scale.kind != m_scale.kind ||
           scale.low != m_scale.low || scale.high != m_scale.high || look.alone != m_look.alone ||
           look.background != m_look.background;
}

bool ColourMapLayer::update(const Settings &settings, const DrawingArea &area)
{
    // A change in the area alone does not count as stale, so it must be passed to areaChanged().
    if (!stale(settings))
        return false;
    const ValuesKey key = ValuesKeyFor(settings);
    // After a new background, or after forget(), the key still matches and the values are kept.
    if (m_valuesKey != key) {
        ComputeFieldMap(m_values, SharedLoopFieldGrid(), settings.sliders, m_threads);
        m_valuesKey = key;
    }
    m_scale = ColourScaleFor(settings.sliders, settings.colourScale);
    m_look = LookFor(settings);
    // Needs values, scale and look already brought up to date above.
    PaintColourMapImage(m_mapImage, m_values, m_scale, m_look, m_threads);
    m_pixelsValid = true;
    ComposeOverColourMap(m_shown, area, m_mapImage, m_look.alone, QRect(0, 0, AreaSize, AreaSize));
    return true;
}

void ColourMapLayer::areaChanged(const DrawingArea &area, const QRect &rect)
{
    // Without valid pixels there is nothing to compose; the next update() then covers the full
    // area.
    if (m_pixelsValid)
        ComposeOverColourMap(m_shown, area, m_mapImage, m_look.alone, rect);
}

} // namespace koax
