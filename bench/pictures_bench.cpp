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
#include "field/homogeneity.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"

#include <benchmark/benchmark.h>

namespace {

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

void HomogeneityContours(benchmark::State &state, int distancePosition)
{
    constexpr double levels[] = {0.01, 0.05, 0.10};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            koax::HomogeneityContours(koax::DrawnCoilPair(distancePosition), levels));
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
BENCHMARK_CAPTURE(HomogeneityContours, d_100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomogeneityContours, d_400, 400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrengthView, shipped, koax::LoopField)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrengthView, literal, koax::LoopFieldLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK(StrengthViewWithAdditions)->Unit(benchmark::kMillisecond);

} // namespace
