// SPDX-License-Identifier: MIT
// The shipped loop-field kernel (doubles, rearranged, vectorised) must not move
// a single pixel or readout digit against the extended-precision reference. This
// sweep traces every field-line picture, every distance position and density,
// with grey levels on white and on black, with both kernels and compares every
// pixel and how every line ends; then every readout text over a grid of all five
// sliders. Every path of the shipped kernel that the processor runs (baseline,
// AVX2, AVX-512) is compared. Any difference means the shipped kernel is wrong,
// whatever its speed.
#include "field/readout.h"
#include "pictures/field_line_tracer.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace koax {
namespace {

// The reference is slow (about 2 us a call), so the black picture reuses the
// white picture's reference evaluations: the grey level never moves the tracer,
// so both tracers evaluate exactly the same points in the same order. The two
// run in lockstep; the first records, the second replays and checks the points.
struct Evaluation {
    long double w, v, u, radius;
    LoopFieldResult result;
};
thread_local std::deque<Evaluation> Recorded;
thread_local bool Replaying = false;
thread_local bool ReplayMismatch = false;

LoopFieldResult SharedReference(long double w, long double v, long double u, long double radius)
{
    if (!Replaying) {
        const LoopFieldResult r = LoopFieldExtended(w, v, u, radius);
        Recorded.push_back({w, v, u, radius, r});
        return r;
    }
    if (Recorded.empty()) {
        ReplayMismatch = true;
        return LoopFieldExtended(w, v, u, radius);
    }
    const Evaluation e = Recorded.front();
    Recorded.pop_front();
    if (e.w != w || e.v != v || e.u != u || e.radius != radius) {
        ReplayMismatch = true;
        return LoopFieldExtended(w, v, u, radius);
    }
    return e.result;
}

struct Picture {
    DrawingArea area;
    std::vector<TracedLine> lines;
};

struct PicturePair {
    Picture white;
    Picture black;
};

bool SameLines(const std::vector<TracedLine> &a, const std::vector<TracedLine> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].steps != b[i].steps || a[i].end != b[i].end || a[i].lastPixel != b[i].lastPixel)
            return false;
    return true;
}

// Traces the grey-level pictures on white and on black side by side.
PicturePair TraceBoth(int distancePosition, LineDensity density, LoopFieldKernel kernel)
{
    PicturePair pair;
    pair.black.area.setBackground(Background::Black);
    const DensitySetting setting = DensityFor(density, distancePosition);
    FieldLineTracer white(setting, kernel), black(setting, kernel);
    TraceSettings onWhite{HalfDistance(distancePosition), true, Background::White};
    TraceSettings onBlack{HalfDistance(distancePosition), true, Background::Black};
    while (!white.finished() || !black.finished()) {
        Replaying = false;
        white.step(pair.white.area, onWhite);
        Replaying = true;
        black.step(pair.black.area, onBlack);
    }
    Replaying = false;
    pair.white.lines = white.lines();
    pair.black.lines = black.lines();
    return pair;
}

std::string Describe(int pd, LineDensity density)
{
    static const char *names[] = {"niedrig", "mittel", "hoch"};
    return "P_d=" + std::to_string(pd) + " " + names[static_cast<int>(density)];
}

TEST(KernelSweep, EveryFieldLinePictureIsPixelIdentical)
{
    struct Setting {
        int pd;
        LineDensity density;
    };
    std::vector<Setting> settings;
    for (int pd = DistanceSlider.minimum; pd <= DistanceSlider.maximum; ++pd)
        for (LineDensity d : {LineDensity::Low, LineDensity::Medium, LineDensity::High})
            settings.push_back({pd, d});

    const std::vector<LoopFieldPath> paths = LoopFieldPaths();
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::vector<std::string>> failures(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (std::size_t i = t; i < settings.size(); i += threads) {
                const Setting s = settings[i];
                const PicturePair ref = TraceBoth(s.pd, s.density, SharedReference);
                const std::string setting = Describe(s.pd, s.density);
                if (ReplayMismatch || !Recorded.empty())
                    failures[t].push_back(setting + ": the two reference tracers diverged");
                // Every path of the shipped kernel this processor runs, not only
                // the one LoopField picks here.
                for (const LoopFieldPath &path : paths) {
                    const PicturePair fast = TraceBoth(s.pd, s.density, path.kernel);
                    const std::string name = setting + " (" + path.name + ")";
                    if (fast.white.area.image() != ref.white.area.image())
                        failures[t].push_back(name + ": pixels differ, grey levels on white");
                    if (fast.black.area.image() != ref.black.area.image())
                        failures[t].push_back(name + ": pixels differ, grey levels on black");
                    if (!SameLines(fast.white.lines, ref.white.lines) ||
                        !SameLines(fast.black.lines, ref.black.lines))
                        failures[t].push_back(name + ": lines end differently");
                }
                ReplayMismatch = false;
                Recorded.clear();
            }
        });
    for (std::thread &w : workers)
        w.join();
    for (const auto &list : failures)
        for (const std::string &f : list)
            ADD_FAILURE() << f;
}

TEST(KernelSweep, EveryReadoutTextOverASliderGrid)
{
    auto grid = [](SliderRange r, int step) {
        std::vector<int> values;
        for (int v = r.minimum; v < r.maximum; v += step)
            values.push_back(v);
        values.push_back(r.maximum);
        return values;
    };
    const std::vector<LoopFieldPath> paths = LoopFieldPaths();
    int compared = 0;
    for (int pd : grid(DistanceSlider, 25))
        for (int ps : grid(ProbeSlider, 8))
            for (int radius : grid(RadiusSlider, 1))
                for (int turns : grid(TurnsSlider, 50))
                    for (int current : grid(CurrentSlider, 70)) {
                        const SliderPositions s{pd, ps, radius, turns, current};
                        const ReadoutFields ref = ReadoutTexts(s, ",", LoopFieldExtended);
                        for (const LoopFieldPath &path : paths)
                            ASSERT_EQ(ReadoutTexts(s, ",", path.kernel).fluxDensity,
                                      ref.fluxDensity)
                                << path.name << ' ' << pd << ' ' << ps << ' ' << radius << ' '
                                << turns << ' ' << current;
                        ++compared;
                    }
    EXPECT_GT(compared, 100000);
}

} // namespace
} // namespace koax
