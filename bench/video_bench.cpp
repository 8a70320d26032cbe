// SPDX-License-Identifier: MIT
// The distance sweep as a video: the frames drawn alone (a model of their own
// each, the field lines to the end, the picture and its caption composed)
// against the same frames drawn and written as MP4 and as WebP, in one run,
// so that their ratio is what the writing adds; and the time of the densest
// sweep a lesson would take, 100 frames in "hoch" from 0 to 4 radii.
//
//   build/bench/video_bench
//   build/bench/video_bench --benchmark_filter=Densest

#include "model/settings_model.h"
#include "video/video_writer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace koax;

VideoSnapshot SnapshotAt(LineDensity density)
{
    SettingsModel model;
    model.setDensity(density);
    return SnapshotOf(model);
}

// 26 frames, every 16th position from 0 to 4 R, in "mittel".
constexpr VideoSweep Sweep{0, 400, 26, 25};

void BM_SweepFramesDrawn(benchmark::State &state)
{
    const VideoSnapshot snapshot = SnapshotAt(LineDensity::Medium);
    for (auto _ : state)
        for (int k = 0; k < Sweep.frames; ++k)
            benchmark::DoNotOptimize(VideoFrame(snapshot, SweepDistance(Sweep, k)));
    state.counters["frames_per_s"] = benchmark::Counter(
        static_cast<double>(Sweep.frames) * state.iterations(), benchmark::Counter::kIsRate);
}

void Written(benchmark::State &state, const char *name, LineDensity density,
             const VideoSweep &sweep)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QLatin1String(name));
    const VideoSnapshot snapshot = SnapshotAt(density);
    for (auto _ : state)
        if (!WriteVideo(path, snapshot, sweep).written())
            state.SkipWithError("not written");
    state.counters["frames_per_s"] = benchmark::Counter(
        static_cast<double>(sweep.frames) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_SweepWrittenMp4(benchmark::State &state)
{
    Written(state, "sweep.mp4", LineDensity::Medium, Sweep);
}

void BM_SweepWrittenWebp(benchmark::State &state)
{
    Written(state, "sweep.webp", LineDensity::Medium, Sweep);
}

constexpr VideoSweep Densest{0, 400, 100, 25};

void BM_DensestSweepDrawn(benchmark::State &state)
{
    const VideoSnapshot snapshot = SnapshotAt(LineDensity::High);
    for (auto _ : state)
        for (int k = 0; k < Densest.frames; ++k)
            benchmark::DoNotOptimize(VideoFrame(snapshot, SweepDistance(Densest, k)));
}

void BM_DensestSweepMp4(benchmark::State &state)
{
    Written(state, "densest.mp4", LineDensity::High, Densest);
}

void BM_DensestSweepWebp(benchmark::State &state)
{
    Written(state, "densest.webp", LineDensity::High, Densest);
}

} // namespace

BENCHMARK(BM_SweepFramesDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SweepWrittenMp4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SweepWrittenWebp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DensestSweepDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DensestSweepMp4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DensestSweepWebp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
