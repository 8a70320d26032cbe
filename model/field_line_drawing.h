// SPDX-License-Identifier: MIT
#pragma once

// The field-line drawing behind "Zeichnen": the tracer run step by step on the
// user-interface thread. Between steps the drawing hands over to the event loop
// often enough that every control acts at once (any handler may run in the
// middle of a drawing), and it shows the growing lines at most once per screen
// frame. A click on "Zeichnen" inside a running drawing starts it again from its
// first line; closing the window stops it at its next hand-over.
//
// A drawing may also be paced: then it takes no more steps than the pace
// allows for the time since the pace was set (or the drawing started), and
// between steps it waits in the event loop, showing the lines once a frame.

#include "field/coil_pair.h"
#include "pictures/field_line_tracer.h"

#include <QTimer>

#include <cstdint>
#include <functional>

namespace koax {

class DrawingArea;

class FieldLineDrawing
{
public:
    // What the drawing asks of its owner.
    struct Host {
        std::function<void()> starting; // at each start and restart
        // The tracer of a new picture (its density, the coils' senses), at
        // each start and restart.
        std::function<FieldLineTracer()> tracer;
        std::function<TraceSettings()> settings; // as they are now, after every hand-over
        std::function<void()> show;              // the lines drawn so far onto the screen
    };

    FieldLineDrawing(DrawingArea &area, Host host);

    // The screen's frame rate in Hz, which paces the showing of the lines
    // (60 unless set).
    void setFrameRate(double hertz);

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

    // The pace in steps per second, 0 for full speed (the default). It holds
    // for this and later drawings and counts from now: a running drawing
    // takes its next steps at the new pace.
    void setStepsPerSecond(int steps);
    // The running drawing goes on at full speed to its end, restarts
    // included; the pace holds again from the next drawing.
    void hurry();

    // The clock that paces a drawing, in nanoseconds; a steady clock unless
    // a test sets one of its own.
    void setClock(std::function<std::int64_t()> nanoseconds);

    // The number of starts and restarts since the drawing was made.
    int starts() const { return m_starts; }

private:
    bool paced() const { return m_stepsPerSecond > 0 && !m_hurried; }
    void restartPace();
    bool paceAllowsStep() const;
    void waitForPace(std::int64_t frameNanoseconds);

    DrawingArea &m_area;
    Host m_host;
    double m_frameRate = 60;
    int m_handOverEverySteps = 0;
    bool m_running = false;
    bool m_restartRequested = false;
    bool m_stopRequested = false;
    int m_starts = 0;

    int m_stepsPerSecond = 0;
    bool m_hurried = false;
    std::function<std::int64_t()> m_clock;
    std::int64_t m_paceStart = 0;  // clock reading where the pace counts from
    std::int64_t m_pacedSteps = 0; // steps taken since then
    QTimer m_paceTimer;            // wakes a paced drawing that waits
};

} // namespace koax
