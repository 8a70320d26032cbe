// SPDX-License-Identifier: MIT
// Cost of the two pictures, traced or computed into the drawing area without any
// event processing: the densest field-line picture (P_d = 400, "hoch", 33 lines),
// the start picture (P_d = 100, "mittel", 13 lines) and one update of the
// field-strength view (600 columns, two loop sums each). Each with the shipped
// kernel and with the literal one (sine and cosine at every sample), so the run
// shows the ratio of the two. Beside them the homogeneity contours (1, 5 and
// 10 %) of one distance, to be read against the densest picture, and the
// strength view with all its additions (three compared distances, the
// components, 40 measured values), to be read against its plain update.
//
// The pair with opposite currents: its densest picture ("hoch" at P_d = 1,
// 42 traced halves, the most steps of any distance; and at P_d = 173, the
// distance of the most uniform gradient), whole and per traced step beside
// the densest picture with equal senses, with and without the direction
// arrows; and both densest pictures traced in turn within one benchmark, so
// that the ratio of their times per step is taken under the same load
// (target at most 1.2), and the gradient's homogeneity contours.
//
// The colour map: one update after a change of the distance (the values of
// every pixel from the unit loop's grid, the pixels in the scale's colours
// and the picture composed over the area) on 1, 2 and all threads, as a share
// of a 60 Hz frame (target at most a quarter with 2 threads), and in one
// benchmark beside the densest field-line picture, for their ratio under the
// same load; and the grid's one-time computation.
#include "field/field_map.h"
#include "field/homogeneity.h"
#include "pictures/colour_map.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The opposite-current picture with the most traced steps.
constexpr int DensestOppositeDistance = 1;

long long TracedSteps(const std::vector<koax::TracedLine> &lines)
{
    long long steps = 0;
    for (const koax::TracedLine &line : lines)
        steps += line.steps;
    return steps;
}

void SetStepCounters(benchmark::State &state, long long steps)
{
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    // Seconds per traced step (the inverse of the step rate).
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void OppositePicture(benchmark::State &state, int distancePosition, koax::LineDensity density,
                     bool arrows)
{
    koax::DrawingArea area;
    long long steps = 0;
    const koax::FieldLineOptions options{false, 1, koax::CurrentSense::Reverse, arrows};
    for (auto _ : state) {
        area.refresh();
        steps += TracedSteps(koax::DrawFieldLines(area, distancePosition, density, options));
        benchmark::DoNotOptimize(area.image().constBits());
    }
    SetStepCounters(state, steps);
}

void SameSensePicturePerStep(benchmark::State &state, bool arrows)
{
    koax::DrawingArea area;
    long long steps = 0;
    const koax::FieldLineOptions options{false, 1, koax::CurrentSense::Forward, arrows};
    for (auto _ : state) {
        area.refresh();
        steps += TracedSteps(koax::DrawFieldLines(area, 400, koax::LineDensity::High, options));
        benchmark::DoNotOptimize(area.image().constBits());
    }
    SetStepCounters(state, steps);
}

// The densest picture with equal senses and the opposite-current picture at
// the distance position given (the argument) in turn, each timed on its own:
// ratio is the opposite-current picture's time per traced step over the equal
// senses'.
void OppositeAgainstSamePerStep(benchmark::State &state)
{
    const auto oppositeDistance = static_cast<int>(state.range(0));
    using Clock = std::chrono::steady_clock;
    koax::DrawingArea area;
    double sameSeconds = 0, oppositeSeconds = 0;
    long long sameSteps = 0, oppositeSteps = 0;
    const koax::FieldLineOptions opposite{false, 1, koax::CurrentSense::Reverse, false};
    for (auto _ : state) {
        area.refresh();
        Clock::time_point start = Clock::now();
        sameSteps += TracedSteps(koax::DrawFieldLines(area, 400, koax::LineDensity::High, false));
        sameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        area.refresh();
        start = Clock::now();
        oppositeSteps += TracedSteps(
            koax::DrawFieldLines(area, oppositeDistance, koax::LineDensity::High, opposite));
        oppositeSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(area.image().constBits());
    }
    state.counters["ratio"] = (oppositeSeconds / static_cast<double>(oppositeSteps)) /
                              (sameSeconds / static_cast<double>(sameSteps));
    state.counters["same_per_step_ns"] = sameSeconds / static_cast<double>(sameSteps) * 1e9;
    state.counters["opposite_per_step_ns"] =
        oppositeSeconds / static_cast<double>(oppositeSteps) * 1e9;
}

void FieldLinePicture(benchmark::State &state, int distancePosition, koax::LineDensity density,
                      koax::LoopFieldKernel kernel)
{
    koax::DrawingArea area;
    long long steps = 0;
    for (auto _ : state) {
        area.refresh();
        const std::vector<koax::TracedLine> lines =
            koax::DrawFieldLines(area, distancePosition, density, false, kernel);
        for (const koax::TracedLine &line : lines)
            steps += line.steps;
        benchmark::DoNotOptimize(area.image().constBits());
    }
    // Each step evaluates both coils.
    state.counters["loop_sums"] =
        benchmark::Counter(2.0 * static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

void StrengthView(benchmark::State &state, koax::LoopFieldKernel kernel)
{
    koax::DrawingArea area;
    for (auto _ : state) {
        koax::DrawFieldStrength(area, 100, 102, koax::Black, kernel);
        benchmark::DoNotOptimize(area.image().constBits());
    }
}

// Three compared distances compute their curves again: about four plain
// updates.
void StrengthViewWithAdditions(benchmark::State &state)
{
    koax::StrengthStyle style;
    style.components = true;
    style.comparedDistances = {50, 200, 400};
    style.pixelsPerMillitesla = 100;
    for (int k = 0; k < 40; ++k)
        style.measurements.push_back({-58.5 + 3 * k, 0.01 * k, 0.02});
    koax::DrawingArea area;
    for (auto _ : state) {
        koax::DrawFieldStrength(area, 100, 102, koax::Black, koax::LoopField, style);
        benchmark::DoNotOptimize(area.image().constBits());
    }
}

void HomogeneityContours(benchmark::State &state, int distancePosition, koax::CurrentSense right)
{
    constexpr double levels[] = {0.01, 0.05, 0.10};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            koax::HomogeneityContours(koax::DrawnCoilPair(distancePosition, right), levels));
}

// One map update on the given threads, the distance moved by one step.
struct ColourMapUpdater {
    explicit ColourMapUpdater(unsigned count) : threads(count) {}
    void update()
    {
        sliders.distance = sliders.distance % koax::DistanceSlider.maximum + 1;
        koax::ComputeFieldMap(map, koax::SharedLoopFieldGrid(), sliders, threads);
        koax::PaintColourMapImage(image, map,
                                  koax::ColourScaleFor(sliders, koax::ColourScaleKind::Logarithmic),
                                  {false, koax::Background::White}, threads);
        koax::ComposeOverColourMap(shown, area, image, false,
                                   QRect(0, 0, koax::AreaSize, koax::AreaSize));
        benchmark::DoNotOptimize(shown.constBits());
    }
    unsigned threads;
    koax::SliderPositions sliders;
    koax::DrawingArea area;
    koax::FieldMap map;
    QImage image, shown;
};

unsigned ThreadsOf(const benchmark::State &state)
{
    return state.range(0) > 0 ? static_cast<unsigned>(state.range(0)) : koax::FieldMapThreads();
}

constexpr double FrameSeconds = 1.0 / 60;

// Argument: the threads, 0 for all the processor's.
void ColourMapUpdate(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    ColourMapUpdater updater(ThreadsOf(state));
    koax::SharedLoopFieldGrid();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        updater.update();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["threads"] = updater.threads;
    // The share of a 60 Hz frame one update takes.
    state.counters["frame_share"] =
        seconds / static_cast<double>(state.iterations()) / FrameSeconds;
}

void ColourMapAgainstDensestPicture(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    ColourMapUpdater updater(ThreadsOf(state));
    koax::SharedLoopFieldGrid();
    koax::DrawingArea area;
    double pictureSeconds = 0, mapSeconds = 0;
    constexpr int Updates = 50;
    for (auto _ : state) {
        const auto start = Clock::now();
        area.refresh();
        benchmark::DoNotOptimize(koax::DrawFieldLines(area, 400, koax::LineDensity::High, false));
        const auto traced = Clock::now();
        for (int k = 0; k < Updates; ++k)
            updater.update();
        const auto end = Clock::now();
        pictureSeconds += std::chrono::duration<double>(traced - start).count();
        mapSeconds += std::chrono::duration<double>(end - traced).count() / Updates;
    }
    state.counters["threads"] = updater.threads;
    state.counters["map_ms"] = mapSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["picture_ms"] = pictureSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["map_per_picture"] = mapSeconds / pictureSeconds;
    state.counters["frame_share"] =
        mapSeconds / static_cast<double>(state.iterations()) / FrameSeconds;
}

void LoopFieldGridOnce(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(koax::LoopFieldGrid(ThreadsOf(state)));
}

using koax::LineDensity;

BENCHMARK(ColourMapUpdate)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ColourMapAgainstDensestPicture)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(LoopFieldGridOnce)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_CAPTURE(FieldLinePicture, hoch_400_shipped, 400, LineDensity::High, koax::LoopField)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
// About three seconds per picture: two pictures are enough for the ratio.
BENCHMARK_CAPTURE(FieldLinePicture, hoch_400_literal, 400, LineDensity::High,
                  koax::LoopFieldLiteral)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(FieldLinePicture, mittel_100_shipped, 100, LineDensity::Medium, koax::LoopField)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(FieldLinePicture, mittel_100_literal, 100, LineDensity::Medium,
                  koax::LoopFieldLiteral)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(HomogeneityContours, d_100, 100, koax::CurrentSense::Forward)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomogeneityContours, d_400, 400, koax::CurrentSense::Forward)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomogeneityContours, gradient_d_173, 173, koax::CurrentSense::Reverse)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(SameSensePicturePerStep, hoch_400, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(SameSensePicturePerStep, hoch_400_arrows, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(OppositePicture, hoch_1, DensestOppositeDistance, LineDensity::High, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(OppositePicture, hoch_1_arrows, DensestOppositeDistance, LineDensity::High, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(OppositePicture, hoch_173, 173, LineDensity::High, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(OppositePicture, hoch_173_arrows, 173, LineDensity::High, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK(OppositeAgainstSamePerStep)
    ->Arg(DensestOppositeDistance)
    ->Arg(173)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(4);
BENCHMARK_CAPTURE(StrengthView, shipped, koax::LoopField)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrengthView, literal, koax::LoopFieldLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK(StrengthViewWithAdditions)->Unit(benchmark::kMillisecond);

} // namespace
