// SPDX-License-Identifier: MIT
#pragma once

// Two options of the Extras panel's display group for the field-line drawing:
// - "sofort neu zeichnen": in the field-line view every change of the distance
//   draws the whole picture again from its first line, so that the lines
//   follow the slider. Changes that come while a picture is being drawn are
//   taken together: the drawing starts again once, at its next hand-over, with
//   the distance as it is then; there is never a queue of pictures.
// - "langsam zeichnen": the tracer advances at a pace the eye can follow, so
//   that the lines visibly grow out of the mid-plane.
// Both off, the drawing is exactly as before.

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QWidget;

namespace koax {

class FieldLineDrawing;

class DrawingOptions : public QObject
{
    Q_OBJECT

public:
    // What the options read from the window.
    struct Inputs {
        std::function<bool()> fieldLinesShown; // the field-line view, window open
    };

    // A step is 0.1 mm, 0.4 pixels: 400 steps a second grow a line by 160
    // pixels a second, under 3 pixels a frame, slow enough to follow its
    // path and quick enough that a line of 1000 to 2000 steps is there in
    // 3 to 5 seconds ("mittel" at the start: under a minute for the picture).
    static constexpr int SlowStepsPerSecond = 400;

    // Builds the two check boxes on the panel in the display group's rows 3
    // and 4; they steer drawing.
    DrawingOptions(QWidget *panel, FieldLineDrawing &drawing, Inputs inputs);

    // The group's controls in their tab order.
    std::vector<QWidget *> tabChain() const;

    // The window calls this after its own handler of the distance slider.
    void distanceChanged();

    // For tests: a redraw has been asked for and not yet begun; the number of
    // pictures begun (starts and restarts of the drawing); the clock that
    // paces a slow drawing.
    bool redrawPending() const { return m_redrawPending; }
    int picturesBegun() const;
    void setPaceClock(std::function<std::int64_t()> nanoseconds);

private:
    void slowToggled(bool on);
    void redraw();

    FieldLineDrawing &m_drawing;
    Inputs m_inputs;
    QCheckBox *m_liveBox = nullptr; // "sofort neu zeichnen"
    QCheckBox *m_slowBox = nullptr; // "langsam zeichnen"
    bool m_redrawPending = false;
};

} // namespace koax
