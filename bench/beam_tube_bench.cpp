// SPDX-License-Identifier: MIT
// One update of the fine-beam tube view, as a slider or the voltage moves:
// the beam traced in the pair's mid-plane field with its readout numbers
// (ComputeBeamTube), and the same followed by the drawing (DrawBeamTube),
// each with frame_percent, its share of a 60 Hz frame (16.7 ms), the target
// being at most 10 %. Cases: the start (U = 100 V, d = R, a 9.7 cm circle),
// the widest circle that closes in the bulb (U = 300 V, I = 1.35 A, 12.5 cm,
// the most steps), a beam that reaches the glass (d = 3 R), and the voltage
// dragged through all 251 positions at d = R (the time per position). The
// baseline in the same run is one update of the field-strength view, the
// other view that redraws on every slider move.
#include "field/beam_tube.h"
#include "pictures/beam_tube_view.h"
#include "pictures/field_strength_view.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

koax::BeamTubeSettings Settings(int distance, int current, int voltage)
{
    koax::BeamTubeSettings settings;
    settings.sliders.distance = distance;
    settings.sliders.current = current;
    settings.voltage = voltage;
    return settings;
}

// Time per update against the 16.7 ms of a 60 Hz frame, in %.
void FramePercent(benchmark::State &state, Clock::duration spent, long long updates)
{
    const double perUpdate = std::chrono::duration<double, std::milli>(spent).count() /
                             static_cast<double>(std::max(updates, 1LL));
    state.counters["frame_percent"] = perUpdate / (1000.0 / 60) * 100;
}

void Readout(benchmark::State &state, int distance, int current, int voltage)
{
    const koax::BeamTubeSettings settings = Settings(distance, current, voltage);
    long long steps = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        const koax::BeamTube tube = koax::ComputeBeamTube(settings);
        steps += static_cast<long long>(tube.path.points.size());
        benchmark::DoNotOptimize(tube.tracedDiameter);
    }
    FramePercent(state, Clock::now() - start, state.iterations());
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

void Update(benchmark::State &state, int distance, int current, int voltage)
{
    const koax::BeamTubeSettings settings = Settings(distance, current, voltage);
    koax::DrawingArea area;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        koax::DrawBeamTube(area, koax::ComputeBeamTube(settings));
        benchmark::DoNotOptimize(area.image().constBits());
    }
    FramePercent(state, Clock::now() - start, state.iterations());
}

void VoltageDrag(benchmark::State &state)
{
    koax::DrawingArea area;
    koax::BeamTubeSettings settings;
    long long updates = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (int u = koax::VoltageSlider.minimum; u <= koax::VoltageSlider.maximum; ++u) {
            settings.voltage = u;
            koax::DrawBeamTube(area, koax::ComputeBeamTube(settings));
            ++updates;
        }
        benchmark::DoNotOptimize(area.image().constBits());
    }
    FramePercent(state, Clock::now() - start, updates);
}

void StrengthViewBaseline(benchmark::State &state)
{
    koax::DrawingArea area;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        koax::DrawFieldStrength(area, 100, 102, koax::Black);
        benchmark::DoNotOptimize(area.image().constBits());
    }
    FramePercent(state, Clock::now() - start, state.iterations());
}

BENCHMARK(StrengthViewBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Readout, start_100V, 100, 100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Readout, widest_300V, 100, 135, 300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Readout, to_the_glass_3R, 300, 100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Update, start_100V, 100, 100, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Update, widest_300V, 100, 135, 300)->Unit(benchmark::kMillisecond);
BENCHMARK(VoltageDrag)->Unit(benchmark::kMillisecond);

} // namespace
