// SPDX-License-Identifier: MIT
#include "window/drawing_hand_over.h"

namespace koax {

// Decides before each tracing step whether to show the area or handle events, by counting steps
// when everySteps is positive and by the clock otherwise. The caller reports finished event
// handling through handedOver, which times the next slice.
DrawingHandOver::DrawingHandOver(qint64 frameNanoseconds, int everySteps)
    : m_everySteps(everySteps > 0 ? everySteps : 0), m_frameNanoseconds(frameNanoseconds),
      m_nextFrame(frameNanoseconds)
{
    // Starting at the full count makes the first beforeStep look at once; with everySteps 3, steps
    // 0, 3 and 6 are due.
    m_steps = m_everySteps > 0 ? m_everySteps : StepsPerClockReading;
    m_clock.start();
}

DrawingHandOver::Due DrawingHandOver::beforeStep()
{
    Due due;
    if (m_everySteps > 0) {
        if (m_steps == m_everySteps) {
            m_steps = 0;
            due.show = due.handOver = true;
        }
        ++m_steps;
        return due;
    }
    if (m_steps == StepsPerClockReading) {
        m_steps = 0;
        const qint64 now = m_clock.nsecsElapsed();
        if (now >= m_nextFrame) {
            due.show = true;
            // Counted from now, so a late frame is not followed by a burst of catch-up frames.
            m_nextFrame = now + m_frameNanoseconds;
        }
        due.handOver = now >= m_nextSlice;
    }
    ++m_steps;
    return due;
}

void DrawingHandOver::handedOver()
{
    // Timed from the end of event handling, so slow events do not shorten the next slice of
    // tracing.
    if (m_everySteps == 0)
        m_nextSlice = m_clock.nsecsElapsed() + SliceNanoseconds;
}

} // namespace koax
