// SPDX-License-Identifier: MIT
#pragma once

// When the field-line drawing hands over to the event loop and when it shows the
// growing lines. By default both follow the clock: events are handled after each
// millisecond of tracing and the area is shown at most once per screen frame, so
// every control acts at once whatever the machine's speed. Tests can instead
// hand over, and show the area, before every n-th step (the first step
// included), so that an action arrives at a chosen step and a recorded session
// replays with the same interleaving.

#include <QElapsedTimer>
#include <QtGlobal>

namespace koax {

class DrawingHandOver
{
public:
    // everySteps 0: by the clock, with frameNanoseconds per screen frame;
    // everySteps > 0: before steps 0, n, 2n, ... of the drawing.
    DrawingHandOver(qint64 frameNanoseconds, int everySteps);

    struct Due {
        bool show = false;     // show the area's changes
        bool handOver = false; // handle the pending events
    };
    // Asked before every step.
    Due beforeStep();
    // Told after the pending events have been handled.
    void handedOver();

private:
    // Handing over after every step (a quarter of a microsecond of work) would
    // cost more than the tracing; once per millisecond of tracing keeps every
    // control far quicker than a frame. Even reading the clock costs a tenth of
    // a step, so it is read every eighth step (2 microseconds apart).
    static constexpr qint64 SliceNanoseconds = 1'000'000;
    static constexpr int StepsPerClockReading = 8;

    int m_everySteps;
    int m_steps = 0; // since the last look at the clock, or the last hand-over
    QElapsedTimer m_clock;
    qint64 m_frameNanoseconds;
    qint64 m_nextSlice = 0; // pending events are handled before the first step
    qint64 m_nextFrame;
};

} // namespace koax
