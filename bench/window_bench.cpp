// SPDX-License-Identifier: MIT
// The program as a user meets it, on Qt's offscreen platform:
// - the densest field-line picture (P_d = 400, "hoch") traced on its own, and
//   the same picture drawn through the window by a click on "Zeichnen", with
//   event processing and repaints, while another thread posts an event every
//   2 ms; max_latency_ms is the longest any of them waited to be handled;
// - the main window created and shown (decoding the information picture)
//   against an empty widget created and shown the same way;
// - "sofort neu zeichnen": the distance dragged through 100 positions in
//   "hoch", each picture redrawn through the window to its end before the next
//   position (time per 100 positions, events posted every 2 ms as above),
//   beside the same 100 pictures traced on their own;
// - the field meter: one readout update for a mouse move over the area, and
//   its share of a 60 Hz frame (16.7 ms) as frame_percent;
// - the fine-beam tube: U dragged through all 251 positions and the current
//   through 100, each through the window (the beam traced and drawn, the
//   page's readout and e/m, Edit5, the repaint), frame_percent per position;
//   the same for the strength view's probe slider as the baseline;
// - the command line's export of the densest picture as a PNG: in this process
//   (the model and its writer, no window), and the built program run as a
//   user runs it; both with wall and processor time, whose ratio
//   wall_per_cpu says how much of the export is waiting rather than computing.
#include "cli/command_line.h"
#include "pictures/field_line_tracer.h"
#include "window/drawing_options.h"
#include "window/tform1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include <sys/resource.h>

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
    // Each click draws from an empty area, as the picture traced alone does:
    // a change of density (not timed) erases the picture. (Clicks on a drawn
    // picture draw over it, and its vector record keeps the strokes of each.)
    auto *medium = form.findChild<QRadioButton *>("RadioButton2");
    auto *high = form.findChild<QRadioButton *>("RadioButton3");
    for (auto _ : state) {
        state.PauseTiming();
        medium->setChecked(true);
        high->setChecked(true);
        state.ResumeTiming();
        zeichnen->click(); // returns when the drawing has finished
    }
    posting = false;
    poster.join();
    QCoreApplication::processEvents();
    state.counters["max_latency_ms"] =
        std::chrono::duration<double, std::milli>(probe.longest).count();
    state.counters["events"] = static_cast<double>(probe.handled);
    state.SetLabel("click on Zeichnen on an empty area until it returns");
}

// The drag's positions: 4, 8, ..., 400, the whole range in even steps.
constexpr int DragPositions = 100;
int DragPosition(int k)
{
    return 4 * (k + 1);
}

void BM_LiveRedrawTraced(benchmark::State &state)
{
    for (auto _ : state)
        for (int k = 0; k < DragPositions; ++k) {
            koax::DrawingArea area;
            benchmark::DoNotOptimize(
                koax::DrawFieldLines(area, DragPosition(k), koax::LineDensity::High, false).size());
        }
    state.SetLabel("100 pictures hoch, P_d=4..400, no window");
}

void BM_LiveRedrawThroughWindow(benchmark::State &state)
{
    koax::TForm1 form;
    form.show();
    form.findChild<QPushButton *>("Button8")->click(); // close the information page
    form.findChild<QRadioButton *>("RadioButton3")->setChecked(true);
    form.findChild<QCheckBox *>("LiveRedraw")->setChecked(true);
    auto *distance = form.findChild<QScrollBar *>("ScrollBar1");
    distance->setValue(0);
    QCoreApplication::processEvents();
    const auto &options = *form.findChild<koax::DrawingOptions *>();

    LatencyProbe probe;
    std::atomic<bool> posting{true};
    std::thread poster([&] {
        while (posting) {
            QCoreApplication::postEvent(&probe, new LatencyProbe::Stamped(Clock::now()));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int begun = 0;
    for (auto _ : state) {
        const int begunBefore = options.picturesBegun();
        for (int k = 0; k < DragPositions; ++k) {
            distance->setValue(DragPosition(k));
            // The redraw begins after the change's handler, in the event loop.
            while (options.redrawPending() || form.isDrawing())
                QCoreApplication::processEvents();
        }
        begun += options.picturesBegun() - begunBefore;
        state.PauseTiming();
        distance->setValue(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    posting = false;
    poster.join();
    QCoreApplication::processEvents();
    state.counters["max_latency_ms"] =
        std::chrono::duration<double, std::milli>(probe.longest).count();
    // One picture per position: none left out, none drawn twice.
    state.counters["pictures_per_position"] =
        static_cast<double>(begun) / static_cast<double>(state.iterations() * DragPositions);
    state.SetLabel("100 positions hoch, P_d=4..400, each redrawn to its end");
}

// What a change of the distance costs the window without any drawing: the
// handlers (coils placed, area erased, labels) and the repaint, per position.
void BM_DistanceChangeAlone(benchmark::State &state)
{
    koax::TForm1 form;
    form.show();
    form.findChild<QPushButton *>("Button8")->click();
    auto *distance = form.findChild<QScrollBar *>("ScrollBar1");
    QCoreApplication::processEvents();
    for (auto _ : state)
        for (int k = 0; k < DragPositions; ++k) {
            distance->setValue(DragPosition(k) % 400);
            QCoreApplication::processEvents();
        }
    state.SetLabel("100 positions, no drawing, repaint included");
}

void BM_FieldMeterReadout(benchmark::State &state)
{
    koax::TForm1 form;
    form.show();
    form.findChild<QPushButton *>("Button8")->click();
    form.findChild<QCheckBox *>("FieldMeter")->setChecked(true);
    auto *area = form.findChild<QWidget *>("PaintBox1");
    const auto *reading = form.findChild<QLabel *>("FieldMeterReading");
    QCoreApplication::processEvents();
    int k = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // A new point each time, so that every move changes the reading.
        const QPointF point(100 + k % 400, 50 + (k / 400) % 500);
        ++k;
        QMouseEvent move(QEvent::MouseMove, point, area->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &move);
        benchmark::DoNotOptimize(reading->text().size());
    }
    const double perUpdate =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frame_percent"] = perUpdate / (1000.0 / 60) * 100;
    // Repaints of the crosshair that the moves asked for, out of the timing.
    QCoreApplication::processEvents();
    state.SetLabel("mouse move over the area, reading set");
}

// The window shown in the tube view with a typed diameter, so that every
// position also writes e/m.
void ShowTube(koax::TForm1 &form)
{
    form.show();
    form.findChild<QPushButton *>("Button8")->click();
    form.findChild<QCheckBox *>("TubeShown")->setChecked(true);
    form.model().setMeasuredDiameter(975);
    QCoreApplication::processEvents();
}

// Positions of a slider moved through the window, with the repaint each
// asks for, as frame_percent per position.
void DragThroughWindow(benchmark::State &state, QScrollBar *slider, int from, int to)
{
    long long positions = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        for (int v = from; v <= to; ++v) {
            slider->setValue(v);
            QCoreApplication::processEvents();
            ++positions;
        }
    const double perUpdate =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
        static_cast<double>(std::max(positions, 1LL));
    state.counters["frame_percent"] = perUpdate / (1000.0 / 60) * 100;
}

void BM_TubeVoltageDrag(benchmark::State &state)
{
    koax::TForm1 form;
    ShowTube(form);
    DragThroughWindow(state, form.findChild<QScrollBar *>("VoltageSlider"), 50, 300);
    state.SetLabel("U 50 ... 300 V at d = R, per position");
}

void BM_TubeCurrentDrag(benchmark::State &state)
{
    koax::TForm1 form;
    ShowTube(form);
    DragThroughWindow(state, form.findChild<QScrollBar *>("ScrollBar5"), 100, 199);
    state.SetLabel("I 1,00 ... 1,99 A at d = R, U = 100 V, per position");
}

void BM_StrengthProbeDrag(benchmark::State &state)
{
    koax::TForm1 form;
    form.show();
    form.findChild<QPushButton *>("Button8")->click();
    form.findChild<QRadioButton *>("RadioButton5")->setChecked(true);
    QCoreApplication::processEvents();
    DragThroughWindow(state, form.findChild<QScrollBar *>("ScrollBar2"), 10, 109);
    state.SetLabel("probe line, the baseline, per position");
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

// The densest picture's settings on the command line and as its settings.
koax::Settings DensestSettings()
{
    koax::Settings settings;
    settings.sliders.distance = 400;
    settings.density = koax::LineDensity::High;
    return settings;
}

double Seconds(const timeval &t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

void BM_CommandLineExportInProcess(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("feld.png"));
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::clock_t started = std::clock();
        QString error;
        if (!koax::RunExport(file, DensestSettings(), QStringLiteral(","), &error))
            state.SkipWithError(qPrintable(error));
        cpu += static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["wall_per_cpu"] = cpu > 0 ? wall / cpu : 0;
    state.SetLabel("--export feld.png --abstand 4 --dichte hoch, the model and its writer");
}

// The built program, started as a user starts it; its processor time is the
// children's, from the system.
void BM_CommandLineExportProgram(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("feld.png"));
    const QStringList arguments = {QStringLiteral("--export"),  file,
                                   QStringLiteral("--abstand"), QStringLiteral("4"),
                                   QStringLiteral("--dichte"),  QStringLiteral("hoch")};
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        rusage before{}, after{};
        getrusage(RUSAGE_CHILDREN, &before);
        const auto start = Clock::now();
        QProcess program;
        program.start(QStringLiteral(KOAX_PROGRAM), arguments);
        if (!program.waitForFinished(60000) || program.exitCode() != 0)
            state.SkipWithError("the program did not write the picture");
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        getrusage(RUSAGE_CHILDREN, &after);
        cpu += Seconds(after.ru_utime) - Seconds(before.ru_utime) + Seconds(after.ru_stime) -
               Seconds(before.ru_stime);
    }
    state.counters["wall_per_cpu"] = cpu > 0 ? wall / cpu : 0;
    state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    state.SetLabel("koaxring --export feld.png --abstand 4 --dichte hoch");
}

BENCHMARK(BM_DensestPictureTraced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPictureThroughWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveRedrawTraced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveRedrawThroughWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistanceChangeAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldMeterReadout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrengthProbeDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TubeVoltageDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TubeCurrentDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpEmptyWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandLineExportInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CommandLineExportProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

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
