// SPDX-License-Identifier: MIT
// The program as a user meets it, on Qt's offscreen platform:
// - the densest field-line picture (P_d = 400, "hoch") traced on its own, and
//   the same picture drawn through the window by a click on "Zeichnen", with
//   event processing and repaints, while another thread posts an event every
//   2 ms; max_latency_ms is the longest any of them waited to be handled;
// - the main window created and shown (decoding the information picture)
//   against an empty widget created and shown the same way.
#include "pictures/field_line_tracer.h"
#include "window/tform1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void BM_DensestPictureTraced(benchmark::State &state)
{
    for (auto _ : state) {
        koax::DrawingArea area;
        benchmark::DoNotOptimize(
            koax::DrawFieldLines(area, 400, koax::LineDensity::High, false).size());
    }
    state.SetLabel("P_d=400 hoch, no events");
}

// Receives the posted events and keeps the longest wait.
class LatencyProbe : public QObject
{
public:
    struct Stamped : QEvent {
        explicit Stamped(Clock::time_point at) : QEvent(QEvent::User), postedAt(at) {}
        Clock::time_point postedAt;
    };

    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        const auto waited = Clock::now() - static_cast<Stamped *>(e)->postedAt;
        longest = std::max(longest, waited);
        ++handled;
        return true;
    }

    Clock::duration longest{};
    long handled = 0;
};

void BM_DensestPictureThroughWindow(benchmark::State &state)
{
    koax::TForm1 form;
    form.show();
    form.findChild<QPushButton *>("Button8")->click(); // close the information page
    form.findChild<QScrollBar *>("ScrollBar1")->setValue(400);
    form.findChild<QRadioButton *>("RadioButton3")->setChecked(true);
    QCoreApplication::processEvents();
    auto *zeichnen = form.findChild<QPushButton *>("Button1");

    LatencyProbe probe;
    std::atomic<bool> posting{true};
    std::thread poster([&] {
        while (posting) {
            QCoreApplication::postEvent(&probe, new LatencyProbe::Stamped(Clock::now()));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (auto _ : state)
        zeichnen->click(); // returns when the drawing has finished
    posting = false;
    poster.join();
    QCoreApplication::processEvents();
    state.counters["max_latency_ms"] =
        std::chrono::duration<double, std::milli>(probe.longest).count();
    state.counters["events"] = static_cast<double>(probe.handled);
    state.SetLabel("click on Zeichnen until it returns");
}

template <typename Window> void ShowAndWait(Window &window)
{
    window.show();
    while (!window.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void BM_StartUpMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        koax::TForm1 form;
        ShowAndWait(form);
    }
}

void BM_StartUpEmptyWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget empty;
        empty.resize(1111, 1114);
        ShowAndWait(empty);
    }
}

BENCHMARK(BM_DensestPictureTraced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPictureThroughWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpEmptyWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
