// SPDX-License-Identifier: MIT
#pragma once

// Two options of the Extras panel's display group for the field-line drawing:
// - "sofort neu zeichnen": the field-line picture is drawn again at once after
//   every change of the distance, so that the lines follow the slider;
// - "langsam zeichnen": the tracer advances at a pace the eye can follow, so
//   that the lines visibly grow out of the mid-plane.
// The check boxes are bound to the model's switches by the settings table
// (window/switch_boxes.h); the model draws. Both off,
// the drawing is exactly as before.

#include "model/settings_model.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QCheckBox;

namespace koax {

class ExtrasPage;

class DrawingOptions : public QObject
{
    Q_OBJECT

public:
    // The drawing pace of "langsam zeichnen".
    static constexpr int SlowStepsPerSecond = SettingsModel::SlowStepsPerSecond;

    // The two check boxes on the page, in its next rows.
    DrawingOptions(ExtrasPage &page, SettingsModel &model);

    // For tests: a redraw has been asked for and not yet begun; the number of
    // pictures begun (starts and restarts of the drawing); the clock that
    // paces a slow drawing.
    bool redrawPending() const { return m_model.redrawPending(); }
    int picturesBegun() const { return m_model.drawing().starts(); }
    void setPaceClock(std::function<std::int64_t()> nanoseconds);

private:
    SettingsModel &m_model;
    QCheckBox *m_liveBox = nullptr; // "sofort neu zeichnen"
    QCheckBox *m_slowBox = nullptr; // "langsam zeichnen"
};

} // namespace koax
