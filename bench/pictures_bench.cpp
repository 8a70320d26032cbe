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
#include "field/homogeneity.h"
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

using koax::LineDensity;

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
