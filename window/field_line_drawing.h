// SPDX-License-Identifier: MIT
#pragma once

// The field-line drawing behind "Zeichnen": the tracer run step by step on the
// user-interface thread. Between steps the drawing hands over to the event loop
// often enough that every control acts at once (any handler may run in the
// middle of a drawing), and it shows the growing lines at most once per screen
// frame. A click on "Zeichnen" inside a running drawing starts it again from its
// first line; closing the window stops it at its next hand-over.

#include "field/coil_pair.h"
#include "pictures/field_line_tracer.h"

#include <functional>

class QWidget;

namespace koax {

class DrawingArea;

class FieldLineDrawing
{
public:
    // What the drawing asks of its window.
    struct Window {
        std::function<void()> starting;          // at each start and restart
        std::function<DensitySetting()> density; // at each start and restart
        std::function<TraceSettings()> settings; // before every step, as they are now
        std::function<void()> show;              // the lines drawn so far onto the screen
    };

    // Draws into area; the screen that shownOn is on sets the frame rate.
    FieldLineDrawing(DrawingArea &area, const QWidget &shownOn, Window window);

    bool running() const { return m_running; }

    // Draws all lines, handling events between steps; returns when the last
    // line has ended or a stop was asked for.
    void run();
    // Asks a running drawing to start again from its first line with the
    // settings as they are then.
    void restart();
    // Asks a running drawing to end at its next hand-over; nothing otherwise.
    void stop();

    // For tests: hand over to the event loop (and show the lines) before every
    // n-th step of a drawing, the first included, instead of by the clock (0,
    // the default), so that events arrive at known steps. Applies from the next
    // start or restart.
    void setHandOverEverySteps(int steps) { m_handOverEverySteps = steps; }

private:
    DrawingArea &m_area;
    const QWidget &m_shownOn;
    Window m_window;
    int m_handOverEverySteps = 0;
    bool m_running = false;
    bool m_restartRequested = false;
    bool m_stopRequested = false;
};

} // namespace koax
