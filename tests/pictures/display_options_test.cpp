// SPDX-License-Identifier: MIT
// Thick lines and the fixed millitesla scale in the retained picture: a thick
// picture covers the thin one, stays within the line width of it and keeps its
// mirror symmetry; a fixed scale keeps the curves where only the ratio
// n I / R matters, doubles them with the current and clips what leaves the area.

#include "field/strength_scale.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace koax {
namespace {

bool IsLine(const DrawingArea &area, int column, int row, QRgb color)
{
    return (area.pixel(column, row) & 0xffffff) == (color & 0xffffff);
}

// Chebyshev distance from (column, row) to the nearest pixel of the colour in
// the reference picture, up to limit + 1.
int DistanceToLine(const DrawingArea &area, int column, int row, QRgb color, int limit)
{
    for (int d = 0; d <= limit; ++d)
        for (int r = std::max(0, row - d); r <= std::min(AreaSize - 1, row + d); ++r)
            for (int c = std::max(0, column - d); c <= std::min(AreaSize - 1, column + d); ++c)
                if (IsLine(area, c, r, color))
                    return d;
    return limit + 1;
}

struct ThickCase {
    const char *name;
    int distance;
    LineDensity density;
    int width;
};

void PrintTo(const ThickCase &c, std::ostream *os)
{
    *os << c.name;
}

class ThickFieldLines : public ::testing::TestWithParam<ThickCase>
{};

TEST_P(ThickFieldLines, CoverTheThinPictureWithinTheirWidth)
{
    const ThickCase &c = GetParam();
    DrawingArea thin, thick;
    const auto thinLines = DrawFieldLines(thin, c.distance, c.density, false);
    const auto thickLines = DrawFieldLines(thick, c.distance, c.density, false, LoopField, c.width);
    // The same tracer: the same lines, ending alike.
    ASSERT_EQ(thickLines.size(), thinLines.size());
    for (std::size_t j = 0; j < thinLines.size(); ++j) {
        EXPECT_EQ(thickLines[j].steps, thinLines[j].steps) << "line " << j;
        EXPECT_EQ(thickLines[j].lastPixel, thinLines[j].lastPixel) << "line " << j;
    }

    int added = 0;
    for (int row = 0; row < AreaSize; ++row)
        for (int column = 0; column < AreaSize; ++column) {
            const bool inThin = IsLine(thin, column, row, Black);
            const bool inThick = IsLine(thick, column, row, Black);
            if (inThin) {
                ASSERT_TRUE(inThick) << "thin pixel (" << column << ", " << row << ") lost";
            }
            // A pixel on the area's edge may widen a point plotted just outside
            // it (column or row 600), which the thin picture clips.
            const bool edge =
                column == 0 || row == 0 || column == AreaSize - 1 || row == AreaSize - 1;
            if (inThick && !inThin) {
                ++added;
                if (!edge) {
                    ASSERT_LE(DistanceToLine(thin, column, row, Black, 1), 1)
                        << "(" << column << ", " << row << ") too far from the thin line";
                }
            }
        }
    // Widening does something: well over a thousand pixels more.
    EXPECT_GT(added, 1000);
}

// The four mirror images of every point stay mirror images: the picture is
// symmetric about the mid-plane (column 300) and the axis (row 300).
TEST_P(ThickFieldLines, KeepTheMirrorSymmetry)
{
    const ThickCase &c = GetParam();
    DrawingArea thick;
    DrawFieldLines(thick, c.distance, c.density, false, LoopField, c.width);
    for (int row = 1; row < AreaSize; ++row)
        for (int column = 1; column < AreaSize; ++column) {
            const bool here = IsLine(thick, column, row, Black);
            ASSERT_EQ(here, IsLine(thick, AreaSize - column, row, Black))
                << "(" << column << ", " << row << ")";
            ASSERT_EQ(here, IsLine(thick, column, AreaSize - row, Black))
                << "(" << column << ", " << row << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Settings, ThickFieldLines,
                         ::testing::Values(ThickCase{"start_two", 100, LineDensity::Medium, 2},
                                           ThickCase{"start_three", 100, LineDensity::Medium, 3},
                                           ThickCase{"coincident_low_two", 0, LineDensity::Low, 2},
                                           ThickCase{"apart_high_two", 400, LineDensity::High, 2},
                                           ThickCase{"odd_distance_high_three", 237,
                                                     LineDensity::High, 3}),
                         [](const auto &info) { return std::string(info.param.name); });

// Width 2: every point a 2 x 2 square that grows away from the mirror lines.
// The axis line (on row 300, its own mirror image) thus covers rows 299 ... 301
// and no more; away from the mid-plane a traced pixel X gains X + 1 and its
// mirror image 600 - X gains 600 - X - 1.
TEST(ThickFieldLines, SquaresGrowAwayFromTheMirrorLines)
{
    DrawingArea area;
    FieldLineTracer tracer(DensitySetting{0, 200}); // the axis line alone
    TraceSettings settings;
    settings.lineWidth = 2;
    for (int k = 0; k < 100; ++k)
        tracer.step(area, settings);
    const int x =
        static_cast<int>(std::nearbyint(2000 * static_cast<double>(tracer.TraceX()))) + 300;
    ASSERT_GE(std::abs(x - 300), 5);
    for (const auto &[c, r] : {std::pair{x, 300},
                               {x + 1, 301},
                               {x + 1, 299},
                               {600 - x, 300},
                               {600 - x - 1, 301},
                               {600 - x - 1, 299}})
        EXPECT_TRUE(IsLine(area, c, r, Black)) << "(" << c << ", " << r << ")";
    for (int column = 0; column < AreaSize; ++column) {
        EXPECT_FALSE(IsLine(area, column, 298, Black)) << column;
        EXPECT_FALSE(IsLine(area, column, 302, Black)) << column;
    }
    // Ahead of the line nothing yet: the square of the last point reaches x + 1
    // only, never x - 1.
    const int ahead = x > 300 ? x + 2 : x - 1;
    EXPECT_FALSE(IsLine(area, ahead, 300, Black)) << ahead;
}

// Curves of width 2 and 3 cover the thin curves, within one pixel.
TEST(ThickCurves, CoverTheThinCurvesWithinOnePixel)
{
    for (const int width : {2, 3}) {
        DrawingArea thin, thick;
        DrawFieldStrength(thin, 100, 60, Black);
        DrawFieldStrength(thick, 100, 60, Black, LoopField, {DesignedPixelsPerSum, width});
        EXPECT_EQ(thick.penWidth(), 1);
        int added = 0;
        for (int row = 0; row < AreaSize; ++row)
            for (int column = 0; column < AreaSize; ++column) {
                if (IsLine(thin, column, row, Black)) {
                    ASSERT_TRUE(IsLine(thick, column, row, Black)) << column << ", " << row;
                }
                if (IsLine(thick, column, row, Black) && !IsLine(thin, column, row, Black)) {
                    ++added;
                    ASSERT_LE(DistanceToLine(thin, column, row, Black, 1), 1)
                        << column << ", " << row;
                }
            }
        EXPECT_GT(added, 500) << width;
    }
}

int CombinedHeightAt(const StrengthCurves &curves, int column, int probe)
{
    return probe + 201 - curves.combined[column].y();
}

// Only the ratio n I / R decides the fixed scale: these settings share it
// (n I / R = 1000 per cm) and give the same pixels for every curve.
TEST(FixedScale, ProportionalSettingsKeepTheCurves)
{
    for (const int probe : {102, 60, 170}) {
        const SliderPositions base{100, probe, 10, 100, 100};
        const StrengthCurves reference =
            ComputeStrengthCurves(100, probe, LoopField, StrengthScaleFor(base, true).pixelsPerSum);
        for (const SliderPositions &s :
             {SliderPositions{100, probe, 20, 200, 100}, SliderPositions{100, probe, 20, 100, 200},
              SliderPositions{100, probe, 30, 300, 100}, SliderPositions{100, probe, 5, 50, 100}}) {
            const StrengthCurves curves = ComputeStrengthCurves(
                100, probe, LoopField, StrengthScaleFor(s, true).pixelsPerSum);
            EXPECT_EQ(curves.left, reference.left) << s.radius << " cm, probe " << probe;
            EXPECT_EQ(curves.right, reference.right) << s.radius << " cm, probe " << probe;
            EXPECT_EQ(curves.combined, reference.combined) << s.radius << " cm, probe " << probe;
        }
        // A different ratio moves them: the scale is fixed, not the shape.
        const StrengthCurves other = ComputeStrengthCurves(
            100, probe, LoopField,
            StrengthScaleFor(SliderPositions{100, probe, 10, 100, 200}, true).pixelsPerSum);
        EXPECT_NE(other.combined, reference.combined);
    }
}

// Twice the current, twice the height of every curve at every column (to the
// rounding of each height to whole pixels), as long as it stays in the area.
TEST(FixedScale, DoublingTheCurrentDoublesTheHeight)
{
    for (const int distance : {0, 100, 400}) {
        const int probe = 102;
        const SliderPositions once{distance, probe, 5, 400, 100};
        SliderPositions twice = once;
        twice.current = 200;
        const StrengthCurves a = ComputeStrengthCurves(distance, probe, LoopField,
                                                       StrengthScaleFor(once, true).pixelsPerSum);
        const StrengthCurves b = ComputeStrengthCurves(distance, probe, LoopField,
                                                       StrengthScaleFor(twice, true).pixelsPerSum);
        int tallest = 0;
        for (int k = 0; k < AreaSize; ++k) {
            const int h1 = CombinedHeightAt(a, k, probe);
            const int h2 = CombinedHeightAt(b, k, probe);
            ASSERT_LE(std::abs(h2 - 2 * h1), 1) << "distance " << distance << ", column " << k;
            ASSERT_LE(std::abs((probe + 201 - b.left[k].y()) - 2 * (probe + 201 - a.left[k].y())),
                      1);
            tallest = std::max(tallest, h2);
        }
        // Heights the eye can compare: tens of pixels.
        EXPECT_GT(tallest, 40) << distance;
    }
}

// The strongest setting near the wires: the curves leave the area at the top
// and are cut off there; nothing of them reappears lower down.
TEST(FixedScale, CurvesThatLeaveTheAreaAreClippedNotWrapped)
{
    const SliderPositions strongest{0, 10, 5, 400, 500};
    DrawingArea area;
    DrawFieldStrength(area, 0, 10, Black, LoopField,
                      {StrengthScaleFor(strongest, true).pixelsPerSum, 1});
    const int probeRow = 10 + 201;
    int topPixels = 0;
    for (int column = 0; column < AreaSize; ++column) {
        if (IsLine(area, column, 0, Black))
            ++topPixels;
        // Below the probe line's two rows: no curve pixel at all.
        for (int row = probeRow + 2; row < AreaSize; ++row) {
            ASSERT_FALSE(IsLine(area, column, row, Black)) << column << ", " << row;
            ASSERT_FALSE(IsLine(area, column, row, Silver)) << column << ", " << row;
        }
    }
    EXPECT_GT(topPixels, 0);
    // Far above the area, as an integer far from overflow.
    const StrengthCurves curves =
        ComputeStrengthCurves(0, 10, LoopField, StrengthScaleFor(strongest, true).pixelsPerSum);
    EXPECT_LT(curves.combined[300].y(), -500);
}

} // namespace
} // namespace koax
