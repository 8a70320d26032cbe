// SPDX-License-Identifier: MIT
#include "model/field_line_drawing.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace koax {

namespace {

// Handing over after every step (a quarter of a microsecond of work) would cost
// more than the tracing; once per millisecond of tracing keeps every control
// far quicker than a frame. Even reading the clock costs a tenth of a step, so
// it is read every eighth step (2 microseconds apart).
constexpr qint64 SliceNanoseconds = 1'000'000;
constexpr int StepsPerClockReading = 8;

std::int64_t SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

FieldLineDrawing::FieldLineDrawing(DrawingArea &area, Host host)
    : m_area(area), m_host(std::move(host)), m_clock(SteadyNanoseconds)
{
    m_paceTimer.setSingleShot(true);
    m_paceTimer.setTimerType(Qt::PreciseTimer);
}

void FieldLineDrawing::setFrameRate(double hertz)
{
    m_frameRate = hertz >= 1 ? hertz : 60;
}

void FieldLineDrawing::setStepsPerSecond(int steps)
{
    m_stepsPerSecond = std::max(steps, 0);
    // Asking for the pace again slows a hurried drawing too.
    m_hurried = false;
    restartPace();
}

void FieldLineDrawing::hurry()
{
    if (m_running)
        m_hurried = true;
}

void FieldLineDrawing::setClock(std::function<std::int64_t()> nanoseconds)
{
    m_clock = nanoseconds ? std::move(nanoseconds) : SteadyNanoseconds;
    restartPace();
}

void FieldLineDrawing::restartPace()
{
    m_paceStart = m_clock();
    m_pacedSteps = 0;
}

// Steps allowed so far: floor(pace x elapsed time), in integers so that a
// long drawing neither overflows nor loses a step to rounding.
bool FieldLineDrawing::paceAllowsStep() const
{
    constexpr std::int64_t Second = 1'000'000'000;
    const std::int64_t elapsed = std::max<std::int64_t>(m_clock() - m_paceStart, 0);
    const std::int64_t allowed =
        elapsed / Second * m_stepsPerSecond + elapsed % Second * m_stepsPerSecond / Second;
    return m_pacedSteps < allowed;
}

// Shows the lines so far and waits in the event loop for the next frame, or
// less when an event comes first; the steps due by then follow in one go.
void FieldLineDrawing::waitForPace(std::int64_t frameNanoseconds)
{
    m_host.show();
    m_paceTimer.start(
        std::chrono::milliseconds(std::max<std::int64_t>(frameNanoseconds / 1'000'000, 1)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    m_paceTimer.stop();
}

void FieldLineDrawing::run()
{
    m_running = true;
    m_stopRequested = false;
    m_hurried = false;
    const auto frameNanoseconds = static_cast<qint64>(1e9 / m_frameRate);

    do {
        m_restartRequested = false;
        ++m_starts;
        m_host.starting();
        FieldLineTracer tracer = m_host.tracer();
        // The settings change only in the event handling below: they are read
        // again after each hand-over, so that a change made there acts at the
        // next step.
        TraceSettings settings = m_host.settings();
        restartPace();
        // By the clock, or for tests every n-th step.
        const int everySteps = m_handOverEverySteps > 0 ? m_handOverEverySteps : 0;
        const int stepsPerLook = everySteps > 0 ? everySteps : StepsPerClockReading;
        QElapsedTimer clock;
        clock.start();
        qint64 nextSlice = 0; // pending events are handled before the first step
        qint64 nextFrame = frameNanoseconds;
        int stepsSinceLook = stepsPerLook;
        while (!tracer.finished()) {
            if (stepsSinceLook == stepsPerLook) {
                stepsSinceLook = 0;
                bool handOver = everySteps > 0;
                if (handOver) {
                    m_host.show();
                } else {
                    const qint64 now = clock.nsecsElapsed();
                    if (now >= nextFrame) {
                        m_host.show();
                        nextFrame = now + frameNanoseconds;
                    }
                    handOver = now >= nextSlice;
                }
                if (handOver) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                    nextSlice = clock.nsecsElapsed() + SliceNanoseconds;
                    if (m_stopRequested || m_restartRequested)
                        break;
                    settings = m_host.settings();
                }
            }
            if (paced() && !paceAllowsStep()) {
                waitForPace(frameNanoseconds);
                if (m_stopRequested || m_restartRequested)
                    break;
                settings = m_host.settings();
                continue;
            }
            tracer.step(m_area, settings);
            ++stepsSinceLook;
            ++m_pacedSteps;
        }
    } while (m_restartRequested && !m_stopRequested);

    m_host.show();
    m_running = false;
}

void FieldLineDrawing::restart()
{
    if (m_running)
        m_restartRequested = true;
}

void FieldLineDrawing::stop()
{
    if (m_running)
        m_stopRequested = true;
}

} // namespace koax
