// SPDX-License-Identifier: MIT
// The drawing area's vector record against its own pixels: every recorded
// position rounds to a pixel that the views set (in the colour of its
// polyline), the record holds one position per traced step, it is cleared
// exactly when the pixels are, and the strength view's curves round to the
// pixel curves.

#include "field/coil_pair.h"
#include "field/coil_pictures.h"
#include "field/line_density.h"
#include "pictures/drawing_area.h"
#include "pictures/field_line_tracer.h"
#include "pictures/field_strength_view.h"
#include "tests/pictures/vector_record_items.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <variant>
#include <vector>

namespace koax {
namespace {

using test::Nearest;
using test::Strokes;

std::vector<const VectorStroke *> StrokesOf(const DrawingArea &area)
{
    std::vector<const VectorStroke *> strokes;
    for (const VectorItem &item : area.vectorRecord().items)
        if (const auto *stroke = std::get_if<VectorStroke>(&item))
            strokes.push_back(stroke);
    return strokes;
}

struct TraceCase {
    const char *name;
    LineDensity density;
    int distance;
    bool greyLevels;
    Background background;
};

class TracedRecord : public testing::TestWithParam<TraceCase>
{};

// Step by step: the record grows by the step's position exactly when the
// tracer plots it, and that position and its three mirror images round to
// pixels in the step's colour.
TEST_P(TracedRecord, OnePositionPerStepOnItsPixels)
{
    const TraceCase c = GetParam();
    DrawingArea area;
    area.setBackground(c.background);
    FieldLineTracer tracer(DensityFor(c.density, c.distance));
    const TraceSettings settings{HalfDistance(c.distance), c.greyLevels, c.background};
    std::size_t positions = 0; // distinct positions, a split repeats one
    int steps = 0;
    std::size_t settledStrokes = 0, settledCount = 0; // polylines before the last, counted
    while (!tracer.finished() && steps < 20000) {
        const int linesBefore = static_cast<int>(tracer.lines().size());
        const int stepsBefore = tracer.currentSteps();
        tracer.step(area, settings);
        const bool plotted = static_cast<int>(tracer.lines().size()) == linesBefore
                                 ? tracer.currentSteps() == stepsBefore + 1
                                 : tracer.lines().back().end != LineEnd::ZeroField &&
                                       tracer.lines().back().end != LineEnd::OnWire;
        ++steps;
        const std::vector<const VectorStroke *> strokes = StrokesOf(area);
        // The positions of the polylines from `from` on; a polyline that goes
        // on in another colour starts where the last ended.
        const auto positionsFrom = [&](std::size_t from) {
            std::size_t count = 0;
            for (std::size_t k = from; k < strokes.size(); ++k) {
                count += strokes[k]->points.size();
                if (k > 0 && strokes[k]->points.size() > 1 &&
                    strokes[k]->points.front() == strokes[k - 1]->points.back())
                    --count;
            }
            return count;
        };
        // A step adds to the last polyline or begins new ones: the polylines
        // before the last are counted once, and all of them again every 64
        // steps (a count of all after every step made the test quadratic), so
        // that a change to an earlier one is found too.
        if (steps % 64 == 0 || strokes.size() < settledStrokes) {
            settledStrokes = 0;
            settledCount = 0;
        }
        const std::size_t lastStroke = strokes.empty() ? 0 : strokes.size() - 1;
        if (lastStroke > settledStrokes) {
            settledCount += positionsFrom(settledStrokes) - positionsFrom(lastStroke);
            settledStrokes = lastStroke;
        }
        const std::size_t count = settledCount + positionsFrom(settledStrokes);
        if (plotted)
            ++positions;
        ASSERT_EQ(count, positions) << "after step " << steps;
        if (!plotted)
            continue;
        const VectorStroke &last = *strokes.back();
        ASSERT_TRUE(last.mirrored);
        const QPointF p = last.points.back();
        const int x = Nearest(p.x());
        const int y = Nearest(p.y());
        for (const auto &[u, v] :
             {std::pair{x, y}, std::pair{AreaSize - x, y}, std::pair{x, AreaSize - y},
              std::pair{AreaSize - x, AreaSize - y}})
            if (u >= 0 && u < AreaSize && v >= 0 && v < AreaSize) {
                ASSERT_EQ(area.pixel(u, v) | 0xff000000u, last.color)
                    << "step " << steps << " at " << p.x() << ", " << p.y();
            }
    }
    EXPECT_GT(positions, 1000u);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TracedRecord,
    testing::Values(TraceCase{"LowWhite", LineDensity::Low, 100, false, Background::White},
                    TraceCase{"MediumGreyWhite", LineDensity::Medium, 100, true, Background::White},
                    TraceCase{"HighGreyBlack", LineDensity::High, 60, true, Background::Black},
                    TraceCase{"CoilsTogetherBlack", LineDensity::Medium, 0, false,
                              Background::Black}),
    [](const testing::TestParamInfo<TraceCase> &info) { return info.param.name; });

// Grey levels change along a line: each polyline keeps one colour, and a new
// one begins at the last position of the one before, so the line is unbroken.
TEST(VectorRecord, GreyLevelsSplitWithoutGaps)
{
    DrawingArea area;
    DrawFieldLines(area, 100, LineDensity::Low, true);
    const std::vector<VectorStroke> strokes = Strokes(area);
    int continued = 0;
    for (std::size_t k = 1; k < strokes.size(); ++k)
        if (strokes[k].points.front() == strokes[k - 1].points.back()) {
            EXPECT_NE(strokes[k].color, strokes[k - 1].color);
            ++continued;
        }
    EXPECT_GT(continued, 20);
    // Without grey levels, one polyline per line: as many as lines ended.
    DrawingArea plain;
    const std::vector<TracedLine> lines = DrawFieldLines(plain, 100, LineDensity::Low, false);
    EXPECT_EQ(Strokes(plain).size(), lines.size());
}

// Cleared with the pixels, and only then: a refresh or a background switch
// clears it, a coil move is recorded in its place in the order.
TEST(VectorRecord, ClearedExactlyWithThePixels)
{
    DrawingArea area;
    TraceSettings settings;
    FieldLineTracer tracer(DensityFor(LineDensity::Medium, 100));
    for (int i = 0; i < 500; ++i)
        tracer.step(area, settings);
    ASSERT_EQ(area.vectorRecord().items.size(), 1u);
    const CoilPictureEdges edges = CoilPictureLeftEdges(60);
    area.placeCoilPictures(edges.left, edges.right);
    ASSERT_EQ(area.vectorRecord().items.size(), 2u);
    const auto *placement = std::get_if<CoilPlacement>(&area.vectorRecord().items.back());
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->leftEdge, edges.left);
    EXPECT_EQ(placement->rightEdge, edges.right);
    area.placeCoilPictures(edges.left, edges.right); // not moved: nothing recorded
    EXPECT_EQ(area.vectorRecord().items.size(), 2u);

    // The line goes on after a refresh in the middle of it: a new polyline
    // from the next step, the coils at the edges of the refresh.
    area.refresh();
    EXPECT_TRUE(area.vectorRecord().items.empty());
    EXPECT_EQ(area.vectorRecord().leftEdge, edges.left);
    tracer.step(area, settings);
    ASSERT_EQ(Strokes(area).size(), 1u);
    EXPECT_EQ(Strokes(area).front().points.size(), 1u);

    area.setBackground(Background::Black);
    EXPECT_TRUE(area.vectorRecord().items.empty());
    EXPECT_EQ(area.vectorRecord().background, Background::Black);
}

// The segments of the traced polylines, from each point to the next, with
// the colour of the polyline; a segment recorded twice counts twice.
std::multimap<std::array<double, 4>, QRgb> TracedSegments(const DrawingArea &area)
{
    std::multimap<std::array<double, 4>, QRgb> segments;
    for (const VectorStroke &stroke : Strokes(area))
        for (std::size_t k = 1; k < stroke.points.size(); ++k)
            segments.emplace(std::array<double, 4>{stroke.points[k - 1].x(),
                                                   stroke.points[k - 1].y(), stroke.points[k].x(),
                                                   stroke.points[k].y()},
                             stroke.color);
    return segments;
}

// "Zeichnen" over a picture: a step drawn again (the same segment, in any
// colour) is in the record once, in the colour it was drawn in last; what the
// new drawing has not reached stays as the old one drew it. Here the whole
// picture in black, then grey levels over it, stopped after 2500 steps; the
// oracle is each drawing made alone on an empty area.
TEST(VectorRecord, StepsDrawnAgainAreRecordedOnce)
{
    const DensitySetting density = DensityFor(LineDensity::Low, 100);
    TraceSettings black;
    TraceSettings grey = black;
    grey.greyLevels = true;
    constexpr int GreySteps = 2500;
    const auto draw = [&](DrawingArea &area, const TraceSettings &settings, int steps) {
        FieldLineTracer tracer(density);
        for (int i = 0; i < steps && !tracer.finished(); ++i)
            tracer.step(area, settings);
    };
    DrawingArea whole, part, area;
    draw(whole, black, 1 << 30);
    draw(part, grey, GreySteps);
    draw(area, black, 1 << 30);
    draw(area, grey, GreySteps);

    const auto wholeSegments = TracedSegments(whole);
    const auto partSegments = TracedSegments(part);
    const auto segments = TracedSegments(area);
    ASSERT_GT(partSegments.size(), 2000u);
    ASSERT_GT(wholeSegments.size(), partSegments.size() + 5000);
    EXPECT_EQ(segments.size(), wholeSegments.size());
    for (const auto &[segment, colour] : wholeSegments) {
        ASSERT_EQ(segments.count(segment), 1u);
        const auto again = partSegments.find(segment);
        EXPECT_EQ(segments.find(segment)->second,
                  again == partSegments.end() ? Black : again->second);
    }
    // The grey steps lie over the black ones, as in the pixels: recorded
    // after them.
    const std::vector<VectorStroke> strokes = Strokes(area);
    const std::vector<VectorStroke> greyStrokes = Strokes(part);
    ASSERT_GE(strokes.size(), greyStrokes.size());
    for (std::size_t k = 0; k < greyStrokes.size(); ++k) {
        const VectorStroke &recorded = strokes[strokes.size() - greyStrokes.size() + k];
        EXPECT_EQ(recorded.points, greyStrokes[k].points) << k;
        EXPECT_EQ(recorded.color, greyStrokes[k].color) << k;
    }

    // The whole picture in grey over it all: as if drawn alone.
    DrawingArea wholeGrey;
    draw(wholeGrey, grey, 1 << 30);
    draw(area, grey, 1 << 30);
    const std::vector<VectorStroke> alone = Strokes(wholeGrey);
    const std::vector<VectorStroke> over = Strokes(area);
    ASSERT_EQ(over.size(), alone.size());
    for (std::size_t k = 0; k < alone.size(); ++k) {
        EXPECT_EQ(over[k].points, alone[k].points) << k;
        EXPECT_EQ(over[k].color, alone[k].color) << k;
    }
}

// A dashed pen's record holds what its pattern needs: the pixels drawn to
// and the pattern's step where each polyline begins (the count goes on
// across a change of colour, and a move starts it again, and a polyline
// with it, even from where the last one ended).
TEST(VectorRecord, DashedLinesKeepTheirPixelsAndPatternStep)
{
    DrawingArea area;
    area.setPenStyle(PenStyle::Dashed);
    area.moveTo(10, 10, QPointF(10.2, 9.8));
    area.lineTo(10, 15, QPointF(9.7, 15.1));
    area.lineTo(12, 40, QPointF(12.4, 39.6));
    area.setPenColor(Gray);
    area.lineTo(50, 41, QPointF(50.3, 41.2));
    area.moveTo(50, 41, QPointF(50.3, 41.2));
    area.lineTo(60, 41);
    const std::vector<VectorStroke> strokes = Strokes(area);
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].pixels, (std::vector<QPoint>{{10, 10}, {10, 15}, {12, 40}}));
    EXPECT_EQ(strokes[0].patternStart, 0);
    EXPECT_EQ(strokes[1].pixels, (std::vector<QPoint>{{12, 40}, {50, 41}}));
    EXPECT_EQ(strokes[1].patternStart, 5 + 25);
    EXPECT_EQ(strokes[2].pixels, (std::vector<QPoint>{{50, 41}, {60, 41}}));
    EXPECT_EQ(strokes[2].patternStart, 0);
    EXPECT_EQ(strokes[2].points.front(), QPointF(50.3, 41.2));
    // A solid pen keeps none.
    area.setPenStyle(PenStyle::Solid);
    area.lineTo(70, 45);
    EXPECT_TRUE(Strokes(area).back().pixels.empty());
}

struct StrengthCase {
    int distance;
    int probe;
};

class StrengthRecord : public testing::TestWithParam<StrengthCase>
{};

// The three curves are polylines of 600 unrounded samples that round to the
// pixel curves; the axes are recorded in their pens.
TEST_P(StrengthRecord, CurvesRoundToThePixelCurves)
{
    const StrengthCase c = GetParam();
    DrawingArea area;
    DrawFieldStrength(area, c.distance, c.probe, Black);
    const StrengthCurves pixels = ComputeStrengthCurves(c.distance, c.probe);
    const std::vector<VectorStroke> strokes = Strokes(area);
    ASSERT_GE(strokes.size(), 3u);
    const std::array<const std::array<QPoint, AreaSize> *, 3> curves{&pixels.left, &pixels.right,
                                                                     &pixels.combined};
    const std::array<QRgb, 3> colours{Silver, Silver, Black};
    for (std::size_t i = 0; i < 3; ++i) {
        const VectorStroke &stroke = strokes[strokes.size() - 3 + i];
        EXPECT_EQ(stroke.color, colours[i]);
        ASSERT_EQ(stroke.points.size(), std::size_t{AreaSize});
        for (int k = 0; k < AreaSize; ++k) {
            const QPointF p = stroke.points[k];
            const QPoint q = (*curves[i])[k];
            ASSERT_LE(std::abs(p.x() - q.x()), 0.5) << "curve " << i << ", column " << k;
            ASSERT_LE(std::abs(p.y() - q.y()), 0.5) << "curve " << i << ", column " << k;
        }
    }
    // The dotted axis along row 303, the probe line twice as wide.
    const VectorStroke &axis = strokes.front();
    EXPECT_EQ(axis.style, PenStyle::Dotted);
    EXPECT_EQ(axis.color, Gray);
    EXPECT_EQ(axis.points.front(), QPointF(1, 303));
    EXPECT_EQ(axis.points.back(), QPointF(AreaSize, 303));
    EXPECT_EQ(strokes[1].width, 2);
    EXPECT_EQ(strokes[1].points.front(), QPointF(1, c.probe + 201));
}

INSTANTIATE_TEST_SUITE_P(Settings, StrengthRecord,
                         testing::Values(StrengthCase{100, 102}, StrengthCase{40, 50},
                                         StrengthCase{170, 180}, StrengthCase{0, 102}));

} // namespace
} // namespace koax
