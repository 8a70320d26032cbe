// SPDX-License-Identifier: MIT
// The shipped loop-field kernel (doubles, rearranged, vectorised) must not move
// a single pixel or readout digit against the extended-precision reference. This
// sweep traces every field-line picture, every distance position and density,
// with grey levels on white and on black, and compares every pixel and how every
// line ends; then every readout text over a grid of all five sliders. Every path
// of the shipped kernel that LoopField can choose and this processor runs
// (baseline, AVX2, AVX-512) is compared. Any difference means the shipped
// kernel is wrong, whatever its speed. The plain C++ statement of the sum
// ("scalar") is no path LoopField ever takes, so no user sees its pixels; it is
// held to the reference point by point in the field tests (ShippedKernelPaths),
// where it serves as the statement the vector paths are read against.
//
// The reference is slow, so its pictures and texts are not traced here: they
// were traced once by tools/sweep-digests, which keeps a digest of each of them
// in kernel_sweep_digests.txt (a single changed pixel, line end or text always
// changes a digest; tools/sweep_digests.h says why). StoredDigestsAreTheReference
// traces a few of them with the reference again, so that the file cannot drift
// from the reference unnoticed.
#include "field/readout.h"
#include "pictures/field_line_tracer.h"
#include "tools/sweep_digests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace koax {
namespace sweep {

// The table's cases by name in the test names.
void PrintTo(PictureSetting setting, std::ostream *os)
{
    *os << Describe(setting);
}

} // namespace sweep
namespace {

using namespace sweep;

// The paths that LoopField chooses from, on this processor.
std::vector<LoopFieldPath> DispatchedPaths()
{
    std::vector<LoopFieldPath> paths = LoopFieldPaths();
    std::erase_if(paths,
                  [](const LoopFieldPath &path) { return std::string(path.name) == "scalar"; });
    return paths;
}

const Record &Stored()
{
    static const Record record = [] {
        std::string error;
        std::optional<Record> read = ReadRecord(KOAX_SWEEP_DIGESTS, error);
        if (!read) {
            ADD_FAILURE() << error;
            return Record{};
        }
        return *read;
    }();
    return record;
}

std::string Colour(QRgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffffu);
    return text;
}

// Where a picture of the shipped kernel differs from the reference's: traced
// again with both, only for a failure, to say which pixel to look at.
std::string FirstDifference(PictureSetting setting, LoopFieldKernel kernel)
{
    for (Background background : {Background::White, Background::Black}) {
        DrawingArea shipped, reference;
        shipped.setBackground(background);
        reference.setBackground(background);
        const auto shippedLines =
            DrawFieldLines(shipped, setting.distancePosition, setting.density, true, kernel);
        const auto referenceLines = DrawFieldLines(reference, setting.distancePosition,
                                                   setting.density, true, LoopFieldExtended);
        std::ostringstream found;
        found << (background == Background::White ? "on white: " : "on black: ");
        for (int row = 0; row < AreaSize; ++row)
            for (int column = 0; column < AreaSize; ++column)
                if (shipped.pixel(column, row) != reference.pixel(column, row)) {
                    found << "first differing pixel (" << column << ", " << row
                          << "): " << Colour(shipped.pixel(column, row)) << " instead of "
                          << Colour(reference.pixel(column, row));
                    return found.str();
                }
        for (std::size_t i = 0; i < std::min(shippedLines.size(), referenceLines.size()); ++i) {
            const TracedLine &a = shippedLines[i], &b = referenceLines[i];
            if (a.steps != b.steps || a.end != b.end || a.lastPixel != b.lastPixel) {
                found << "line " << i << " ends after " << a.steps << " steps at ("
                      << a.lastPixel.x() << ", " << a.lastPixel.y() << ") instead of " << b.steps
                      << " at (" << b.lastPixel.x() << ", " << b.lastPixel.y() << ")";
                return found.str();
            }
        }
        if (shippedLines.size() != referenceLines.size()) {
            found << shippedLines.size() << " lines instead of " << referenceLines.size();
            return found.str();
        }
    }
    return "the reference itself no longer gives the stored digests; run tools/sweep-digests";
}

TEST(KernelSweep, EveryFieldLinePictureIsPixelIdentical)
{
    const std::vector<PictureSetting> settings = EveryPictureSetting();
    const std::vector<PictureRecord> &stored = Stored().pictures;
    ASSERT_EQ(stored.size(), settings.size()) << "run tools/sweep-digests";
    for (std::size_t i = 0; i < settings.size(); ++i)
        ASSERT_EQ(stored[i].setting, settings[i]) << "run tools/sweep-digests";

    const std::vector<LoopFieldPath> paths = DispatchedPaths();
    std::vector<std::pair<std::size_t, std::size_t>> jobs; // setting, path
    for (std::size_t i = 0; i < settings.size(); ++i)
        for (std::size_t p = 0; p < paths.size(); ++p)
            jobs.emplace_back(i, p);
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    std::mutex lock;
    std::map<std::size_t, std::string> failures; // by job, in order
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (std::size_t j = t; j < jobs.size(); j += threads) {
                const auto [i, p] = jobs[j];
                const PictureDigests traced = TracePicture(settings[i], paths[p].kernel);
                const PictureDigests &expected = stored[i].digests;
                std::string what;
                if (traced.white != expected.white)
                    what += ", pixels differ on white";
                if (traced.black != expected.black)
                    what += ", pixels differ on black";
                if (traced.lines != expected.lines)
                    what += ", lines end differently";
                if (what.empty())
                    continue;
                const std::lock_guard guard(lock);
                failures[j] = Describe(settings[i]) + " (" + paths[p].name + ")" + what;
            }
        });
    for (std::thread &w : workers)
        w.join();
    int described = 0;
    for (const auto &[j, failure] : failures) {
        const auto [i, p] = jobs[j];
        // The first few with the pixel to look at.
        if (described++ < 3)
            ADD_FAILURE() << failure << ": " << FirstDifference(settings[i], paths[p].kernel);
        else
            ADD_FAILURE() << failure;
    }
}

TEST(KernelSweep, EveryReadoutTextOverASliderGrid)
{
    const std::vector<int> distances = ReadoutGridDistances();
    const std::vector<ReadoutRecord> &stored = Stored().readouts;
    ASSERT_EQ(stored.size(), distances.size()) << "run tools/sweep-digests";
    const std::vector<LoopFieldPath> paths = DispatchedPaths();
    int compared = 0;
    for (std::size_t d = 0; d < distances.size(); ++d) {
        ASSERT_EQ(stored[d].distancePosition, distances[d]) << "run tools/sweep-digests";
        const std::vector<SliderPositions> grid = ReadoutGrid(distances[d]);
        ASSERT_EQ(stored[d].texts, static_cast<int>(grid.size())) << "run tools/sweep-digests";
        for (const LoopFieldPath &path : paths) {
            const std::vector<std::string> texts = FluxDensityTexts(grid, path.kernel);
            if (TextsDigest(texts) == stored[d].digest)
                continue;
            // Only for a failure: which text, against the reference.
            const std::vector<std::string> reference = FluxDensityTexts(grid, LoopFieldExtended);
            const auto k =
                std::mismatch(texts.begin(), texts.end(), reference.begin()).first - texts.begin();
            const SliderPositions s = k < static_cast<long>(grid.size()) ? grid[k] : grid[0];
            FAIL() << path.name << ": readout texts differ at P_d " << distances[d]
                   << (k < static_cast<long>(grid.size())
                           ? ", first at " + std::to_string(s.probe) + ' ' +
                                 std::to_string(s.radius) + ' ' + std::to_string(s.turns) + ' ' +
                                 std::to_string(s.current) + ": " + texts[k] + " instead of " +
                                 reference[k]
                           : std::string(", but not from the reference: run tools/sweep-digests"));
        }
        compared += static_cast<int>(grid.size());
    }
    EXPECT_GT(compared, 100000);
}

// A few of the stored digests made again with the reference: spread over the
// distances, the densities and the readout grid, coils together, touching,
// apart and at the largest distance.
class StoredDigestsAreTheReference : public testing::TestWithParam<PictureSetting>
{};

TEST_P(StoredDigestsAreTheReference, Picture)
{
    const PictureSetting setting = GetParam();
    const std::vector<PictureRecord> &stored = Stored().pictures;
    const auto record = std::find_if(stored.begin(), stored.end(),
                                     [&](const PictureRecord &r) { return r.setting == setting; });
    ASSERT_NE(record, stored.end()) << Describe(setting) << " is not stored";
    const std::optional<PictureDigests> reference = TraceReferencePicture(setting);
    ASSERT_TRUE(reference) << "the two reference tracers diverged";
    EXPECT_EQ(reference->white, record->digests.white) << "on white";
    EXPECT_EQ(reference->black, record->digests.black) << "on black";
    EXPECT_EQ(reference->lines, record->digests.lines) << "line ends";
}

TEST_P(StoredDigestsAreTheReference, ReadoutTexts)
{
    // The readout grid distance nearest to the picture's.
    const std::vector<int> distances = ReadoutGridDistances();
    const int pd = GetParam().distancePosition;
    const auto nearest = std::min_element(distances.begin(), distances.end(), [&](int a, int b) {
        return std::abs(a - pd) < std::abs(b - pd);
    });
    const std::vector<ReadoutRecord> &stored = Stored().readouts;
    const auto record = std::find_if(stored.begin(), stored.end(), [&](const ReadoutRecord &r) {
        return r.distancePosition == *nearest;
    });
    ASSERT_NE(record, stored.end()) << "P_d " << *nearest << " is not stored";
    const std::vector<std::string> texts =
        FluxDensityTexts(ReadoutGrid(*nearest), LoopFieldExtended);
    EXPECT_EQ(static_cast<int>(texts.size()), record->texts);
    EXPECT_EQ(TextsDigest(texts), record->digest);
}

const PictureSetting AFewPictures[] = {
    {0, LineDensity::High},   {1, LineDensity::Low},   {100, LineDensity::Medium},
    {237, LineDensity::High}, {400, LineDensity::Low},
};

std::string PictureName(const testing::TestParamInfo<PictureSetting> &info)
{
    static const char *names[] = {"niedrig", "mittel", "hoch"};
    return "Pd" + std::to_string(info.param.distancePosition) + "_" +
           names[static_cast<int>(info.param.density)];
}

INSTANTIATE_TEST_SUITE_P(AFew, StoredDigestsAreTheReference, testing::ValuesIn(AFewPictures),
                         PictureName);

} // namespace
} // namespace koax
