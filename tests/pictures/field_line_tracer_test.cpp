// SPDX-License-Identifier: MIT
#include "pictures/field_line_tracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

namespace koax {

void PrintTo(LineEnd end, std::ostream *os)
{
    static const char *const names[] = {"MidPlane", "Bottom",    "Top",       "Left",
                                        "Right",    "StepLimit", "ZeroField", "OnWire"};
    *os << names[static_cast<int>(end)];
}

namespace {

// One traced line as the tests see it: where it started, the across-axis field
// of its first step, and how it ended.
struct LineRecord {
    int startRow = 0;
    long double firstFieldY = 0;
    TracedLine traced;
};

struct Picture {
    std::vector<LineRecord> lines;
    QImage image;
    int darkest = 255; // grey levels of all steps
    int brightest = 0;
};

// Traces a whole picture step by step, on a fresh area with the coils placed for
// the distance, recording what each step leaves in the tracer.
Picture Trace(int pd, LineDensity density, bool greyLevels, Background background)
{
    DrawingArea area;
    area.setBackground(background);
    const CoilPictureEdges edges = CoilPictureLeftEdges(pd);
    area.placeCoilPictures(edges.left, edges.right);
    FieldLineTracer tracer(DensityFor(density, pd));
    const TraceSettings settings{HalfDistance(pd), greyLevels, background};
    Picture picture;
    while (!tracer.finished()) {
        const bool starting = tracer.currentSteps() == 0;
        if (starting)
            picture.lines.push_back({AreaColumn(tracer.TraceY()), 0, {}});
        tracer.step(area, settings);
        if (starting)
            picture.lines.back().firstFieldY = tracer.FieldY();
        const QRgb color = tracer.currentColor();
        EXPECT_TRUE(qRed(color) == qGreen(color) && qGreen(color) == qBlue(color));
        picture.darkest = std::min(picture.darkest, qRed(color));
        picture.brightest = std::max(picture.brightest, qRed(color));
    }
    EXPECT_EQ(tracer.lines().size(), picture.lines.size());
    for (std::size_t j = 0; j < picture.lines.size(); ++j)
        picture.lines[j].traced = tracer.lines()[j];
    picture.image = area.image();
    return picture;
}

// The pictures at the start distance, each traced once for all tests.
const Picture &StartPicture(LineDensity density, bool greyLevels = false,
                            Background background = Background::White)
{
    static std::map<std::tuple<LineDensity, bool, Background>, Picture> cache;
    const auto key = std::make_tuple(density, greyLevels, background);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Trace(100, density, greyLevels, background)).first;
    return it->second;
}

struct TableRow {
    int j, startRow, steps;
    LineEnd end;
    QPoint lastPixel;
};

class StartPictureLines : public testing::TestWithParam<TableRow>
{};

TEST_P(StartPictureLines, EndAfterTheirStepsAtTheirLastPixel)
{
    const TableRow &row = GetParam();
    const Picture &picture = StartPicture(LineDensity::Medium);
    ASSERT_EQ(picture.lines.size(), 13u);
    const LineRecord &line = picture.lines[row.j];
    EXPECT_EQ(line.startRow, row.startRow);
    EXPECT_EQ(line.traced.steps, row.steps);
    EXPECT_EQ(line.traced.end, row.end);
    EXPECT_EQ(line.traced.lastPixel, row.lastPixel);
}

// P_d = 100, "mittel": four lines through both coils fan out to the left edge,
// two arch out to the bottom, six close around the wire cross-sections.
INSTANTIATE_TEST_SUITE_P(Medium100, StartPictureLines,
                         testing::Values(TableRow{0, 300, 1498, LineEnd::Left, {0, 300}},
                                         TableRow{1, 310, 1512, LineEnd::Left, {0, 345}},
                                         TableRow{2, 320, 1562, LineEnd::Left, {0, 395}},
                                         TableRow{3, 330, 1679, LineEnd::Left, {0, 459}},
                                         TableRow{4, 340, 2060, LineEnd::Left, {0, 579}},
                                         TableRow{5, 350, 1887, LineEnd::Bottom, {81, 601}},
                                         TableRow{6, 360, 1720, LineEnd::Bottom, {162, 601}},
                                         TableRow{7, 370, 1906, LineEnd::MidPlane, {300, 599}},
                                         TableRow{8, 380, 1465, LineEnd::MidPlane, {300, 536}},
                                         TableRow{9, 390, 1195, LineEnd::MidPlane, {300, 495}},
                                         TableRow{10, 400, 1043, LineEnd::MidPlane, {300, 468}},
                                         TableRow{11, 410, 979, LineEnd::MidPlane, {300, 449}},
                                         TableRow{12, 420, 978, LineEnd::MidPlane, {300, 438}}),
                         [](const auto &info) { return "Line" + std::to_string(info.param.j); });

TEST(FieldLinePicture, StartRowsOfTheThreeDensities)
{
    struct Case {
        LineDensity density;
        int lines, spacing;
    };
    for (const Case c : {Case{LineDensity::Low, 7, 20}, Case{LineDensity::Medium, 13, 10},
                         Case{LineDensity::High, 25, 5}}) {
        const Picture &picture = StartPicture(c.density);
        ASSERT_EQ(static_cast<int>(picture.lines.size()), c.lines);
        for (int j = 0; j < c.lines; ++j)
            EXPECT_EQ(picture.lines[j].startRow, 300 + j * c.spacing) << c.lines << " lines";
    }
}

TEST(FieldLinePicture, AStartRowGivesTheSameLineWhateverTheDensity)
{
    std::map<int, TracedLine> byStartRow;
    int shared = 0;
    for (LineDensity density : {LineDensity::High, LineDensity::Medium, LineDensity::Low})
        for (const LineRecord &line : StartPicture(density).lines) {
            const auto [it, first] = byStartRow.emplace(line.startRow, line.traced);
            if (first)
                continue;
            ++shared;
            EXPECT_EQ(line.traced.steps, it->second.steps) << "start row " << line.startRow;
            EXPECT_EQ(line.traced.end, it->second.end) << "start row " << line.startRow;
            EXPECT_EQ(line.traced.lastPixel, it->second.lastPixel) << "start row " << line.startRow;
        }
    EXPECT_EQ(shared, 13 + 7);
}

TEST(FieldLinePicture, FirstStepRunsAlongTheAxisDirection)
{
    // At x = 0 the across-axis sums of the two coils are exact negatives.
    for (const LineRecord &line : StartPicture(LineDensity::High).lines)
        EXPECT_EQ(line.firstFieldY, 0) << "start row " << line.startRow;
}

struct LandmarkCase {
    const char *name;
    int pd;
    LineDensity density;
    int lines;
    bool someClose;      // some line returns to the mid-plane
    bool allLeaveLeft;   // every line leaves at the left edge (mirrored: the right)
    int longest;         // steps of the longest line
    int longestStartRow; // where it starts
};

class Landmarks : public testing::TestWithParam<LandmarkCase>
{};

TEST_P(Landmarks, LineCountsClosedLinesAndTheLongestLine)
{
    const LandmarkCase &c = GetParam();
    const Picture picture = Trace(c.pd, c.density, false, Background::White);
    ASSERT_EQ(static_cast<int>(picture.lines.size()), c.lines);
    int closed = 0;
    int left = 0;
    const LineRecord *longest = &picture.lines.front();
    for (const LineRecord &line : picture.lines) {
        closed += line.traced.end == LineEnd::MidPlane;
        left += line.traced.end == LineEnd::Left;
        if (line.traced.steps > longest->traced.steps)
            longest = &line;
        // No setting reaches the step limit or leaves at the right or the top.
        EXPECT_NE(line.traced.end, LineEnd::StepLimit);
        EXPECT_NE(line.traced.end, LineEnd::Right);
        EXPECT_NE(line.traced.end, LineEnd::Top);
    }
    EXPECT_EQ(closed > 0, c.someClose);
    EXPECT_EQ(left == c.lines, c.allLeaveLeft);
    EXPECT_EQ(longest->traced.steps, c.longest);
    EXPECT_EQ(longest->startRow, c.longestStartRow);
}

// The closed lines vanish between P_d = 237 and 238; from 355 on every line
// leaves sideways; the longest line of all settings starts at row 460 at 262.
INSTANTIATE_TEST_SUITE_P(
    Distances, Landmarks,
    testing::Values(LandmarkCase{"Pd0Low", 0, LineDensity::Low, 5, true, false, 1852, 340},
                    LandmarkCase{"Pd237Medium", 237, LineDensity::Medium, 15, true, false, 2672,
                                 440},
                    LandmarkCase{"Pd238High", 238, LineDensity::High, 29, false, false, 2534, 440},
                    LandmarkCase{"Pd262Low", 262, LineDensity::Low, 9, true, false, 2894, 460},
                    LandmarkCase{"Pd354High", 354, LineDensity::High, 33, false, false, 2607, 460},
                    LandmarkCase{"Pd355High", 355, LineDensity::High, 33, false, true, 2145, 460},
                    LandmarkCase{"Pd400High", 400, LineDensity::High, 33, false, true, 1759, 460}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FieldLinePicture, TheAxisLineCrossesTheWholeArea)
{
    const Picture &picture = StartPicture(LineDensity::Medium);
    for (int column = 0; column < 600; ++column)
        ASSERT_EQ(picture.image.pixel(column, 300), Black) << column;
}

struct GreyCase {
    Background background;
    int centre, darkest, brightest;
};

class GreyLevels : public testing::TestWithParam<GreyCase>
{};

TEST_P(GreyLevels, AtTheCentreAndOverTheStartPicture)
{
    const GreyCase &c = GetParam();
    DrawingArea area;
    area.setBackground(c.background);
    FieldLineTracer tracer(DensityFor(LineDensity::Medium, 100));
    tracer.step(area, {HalfDistance(100), true, c.background});
    EXPECT_EQ(tracer.currentColor(), qRgb(c.centre, c.centre, c.centre));
    EXPECT_EQ(area.pixel(300, 300), qRgb(c.centre, c.centre, c.centre));

    const Picture &picture = StartPicture(LineDensity::Medium, true, c.background);
    EXPECT_EQ(picture.darkest, c.darkest);
    EXPECT_EQ(picture.brightest, c.brightest);
}

// Dark where the field is strong on white, bright on black; B = 3.6 at the centre.
INSTANTIATE_TEST_SUITE_P(Start, GreyLevels,
                         testing::Values(GreyCase{Background::White, 83, 0, 242},
                                         GreyCase{Background::Black, 220, 43, 255}),
                         [](const auto &info) {
                             return info.param.background == Background::White ? "White" : "Black";
                         });

class Symmetry : public testing::TestWithParam<Background>
{};

// Every step is plotted at four mirrored places, so the symmetry itself comes
// from the tracer's plotting; what this guards is where the mirrors lie: about
// column and row 300 exactly (600 - X, not 599 - X), with all four pixels of
// every step in the same colour and none lost at the edges of the area.
TEST_P(Symmetry, PictureMirrorsAboutRowAndColumn300)
{
    const QImage &image = StartPicture(LineDensity::Medium, true, GetParam()).image;
    // The coil pictures (rows 198 ... 405) are not symmetric about row 300.
    const auto onCoil = [](int column, int row) {
        const bool coilColumn =
            (column >= 246 && column <= 254) || (column >= 346 && column <= 354);
        return coilColumn && row >= 198 && row <= 405;
    };
    int compared = 0;
    for (int row = 1; row < 600; ++row)
        for (int column = 1; column < 600; ++column) {
            if (onCoil(column, row) || onCoil(600 - column, row) || onCoil(column, 600 - row))
                continue;
            ++compared;
            const QRgb pixel = image.pixel(column, row);
            ASSERT_EQ(pixel, image.pixel(600 - column, row)) << column << ", " << row;
            ASSERT_EQ(pixel, image.pixel(column, 600 - row)) << column << ", " << row;
        }
    EXPECT_GT(compared, 590 * 590);
}

INSTANTIATE_TEST_SUITE_P(GreyLevelsOn, Symmetry,
                         testing::Values(Background::White, Background::Black),
                         [](const auto &info) {
                             return info.param == Background::White ? "White" : "Black";
                         });

TEST(DrawFieldLines, DrawingTwiceWithoutRefreshChangesNoPixel)
{
    DrawingArea area;
    const std::vector<TracedLine> first = DrawFieldLines(area, 100, LineDensity::Medium, true);
    const QImage once = area.image();
    const std::vector<TracedLine> second = DrawFieldLines(area, 100, LineDensity::Medium, true);
    EXPECT_EQ(area.image(), once);
    EXPECT_EQ(once, StartPicture(LineDensity::Medium, true).image);
    ASSERT_EQ(first.size(), 13u);
    ASSERT_EQ(second.size(), 13u);
    for (std::size_t j = 0; j < first.size(); ++j) {
        EXPECT_EQ(first[j].steps, second[j].steps);
        EXPECT_EQ(first[j].lastPixel, second[j].lastPixel);
    }
}

TEST(DrawFieldLines, LineColourFollowsTheBackground)
{
    DrawingArea area;
    area.setBackground(Background::Black);
    DrawFieldLines(area, 100, LineDensity::Low, false);
    for (int column = 0; column < 600; ++column)
        ASSERT_EQ(area.pixel(column, 300), White) << column;
}

TEST(FieldLineTracer, TakesTheSettingsOfEachStep)
{
    DrawingArea area;
    const DensitySetting medium = DensityFor(LineDensity::Medium, 100);
    FieldLineTracer steady(medium);
    FieldLineTracer changed(medium);
    const TraceSettings start{HalfDistance(100), false, Background::White};
    for (int i = 0; i < 10; ++i) {
        steady.step(area, start);
        changed.step(area, start);
    }
    ASSERT_EQ(steady.TraceX(), changed.TraceX());
    ASSERT_EQ(steady.TraceY(), changed.TraceY());

    // The distance slider, "Graustufen" and "schwarz" change during the drawing.
    steady.step(area, start);
    changed.step(area, {HalfDistance(200), true, Background::Black});
    EXPECT_NE(steady.FieldX(), changed.FieldX());
    EXPECT_EQ(steady.currentColor(), Black);
    const int g = qRed(changed.currentColor());
    EXPECT_EQ(changed.currentColor(), qRgb(g, g, g));
    EXPECT_GT(g, 40);
    EXPECT_LT(g, 255);
    EXPECT_EQ(area.pixel(AreaColumn(changed.TraceX()), 300), changed.currentColor());
}

// Made-up fields that drive a single line (j = 0, from the centre) into each
// end test, with the coils at one place (half distance 0, so both calls see
// w = x). No coil setting reaches the step limit, leaves at the right or at the
// top, or meets a vanishing field; these show that the tests still stand.
LoopFieldResult Rightwards(long double, long double, long double, long double)
{
    return {1, 0, 0};
}
LoopFieldResult Leftwards(long double, long double, long double, long double)
{
    return {-1, 0, 0};
}
LoopFieldResult Downwards(long double, long double, long double, long double)
{
    return {0, 1, 0};
}
LoopFieldResult Upwards(long double, long double, long double, long double)
{
    return {0, -1, 0};
}
LoopFieldResult UpAndLeft(long double, long double, long double, long double)
{
    return {-1, -1, 0};
}
LoopFieldResult DownAndRight(long double, long double, long double, long double)
{
    return {1, 1, 0};
}
// Points towards x = 0.05101 m on the axis (column 402.02): the line overshoots
// it at every step and jitters about it, within column 402, until the step limit.
LoopFieldResult TowardsAPoint(long double w, long double, long double, long double)
{
    return {0.05101L - w, 0, 0};
}
LoopFieldResult NoField(long double, long double, long double, long double)
{
    return {};
}

struct EndCase {
    const char *name;
    LoopFieldKernel kernel;
    LineEnd end;
    int steps;
    QPoint lastPixel;
};

class EndTests : public testing::TestWithParam<EndCase>
{};

TEST_P(EndTests, EndTheLineInTheirOrder)
{
    const EndCase &c = GetParam();
    DrawingArea area;
    FieldLineTracer tracer({0, 200}, c.kernel);
    int calls = 0;
    while (!tracer.finished() && calls++ < 5000)
        tracer.step(area, {0, false, Background::White});
    ASSERT_TRUE(tracer.finished());
    ASSERT_EQ(tracer.lines().size(), 1u);
    EXPECT_EQ(tracer.lines()[0].end, c.end);
    EXPECT_EQ(tracer.lines()[0].steps, c.steps);
    EXPECT_EQ(tracer.lines()[0].lastPixel, c.lastPixel);
}

// 0.2 pixels per step: row or column 601 after 1503 steps, 0 after 1498; on the
// diagonal 0.1414 pixels per step, and Y is tested before X.
INSTANTIATE_TEST_SUITE_P(
    MadeUpFields, EndTests,
    testing::Values(EndCase{"Right", Rightwards, LineEnd::Right, 1503, {601, 300}},
                    EndCase{"Left", Leftwards, LineEnd::Left, 1498, {0, 300}},
                    EndCase{"Bottom", Downwards, LineEnd::Bottom, 1503, {300, 601}},
                    EndCase{"Top", Upwards, LineEnd::Top, 1498, {300, 0}},
                    EndCase{"TopBeforeLeft", UpAndLeft, LineEnd::Top, 2118, {0, 0}},
                    EndCase{"BottomBeforeRight", DownAndRight, LineEnd::Bottom, 2125, {601, 601}},
                    EndCase{"StepLimit", TowardsAPoint, LineEnd::StepLimit, 3001, {402, 300}},
                    EndCase{"ZeroField", NoField, LineEnd::ZeroField, 0, {300, 300}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FieldLineTracer, AVanishingFieldEndsEachLineWithoutDrawing)
{
    DrawingArea area;
    const QImage blank = area.image();
    FieldLineTracer tracer({2, 200}, NoField);
    for (int call = 0; call < 3; ++call)
        tracer.step(area, {HalfDistance(100), true, Background::White});
    ASSERT_TRUE(tracer.finished());
    ASSERT_EQ(tracer.lines().size(), 3u);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(tracer.lines()[j].end, LineEnd::ZeroField);
        EXPECT_EQ(tracer.lines()[j].steps, 0);
        EXPECT_EQ(tracer.lines()[j].lastPixel, QPoint(300, 300 + 10 * j));
    }
    EXPECT_EQ(area.image(), blank);
    tracer.step(area, {HalfDistance(100), true, Background::White}); // finished: no effect
    EXPECT_EQ(tracer.lines().size(), 3u);
}

// "mittel" at P_d = 100 starts line 10 at 0.05 m below the axis; moving the
// coils together (P_d = 0) before it starts puts its start point on both wires,
// where the loop sum divides by zero. The line ends there without a pixel, and
// the lines after it are drawn as usual.
TEST(FieldLineTracer, AStartPointMovedOntoTheWiresEndsItsLine)
{
    DrawingArea area;
    FieldLineTracer tracer(DensityFor(LineDensity::Medium, 100));
    while (tracer.currentLine() < 10)
        tracer.step(area, {HalfDistance(100), false, Background::White});
    const QImage beforeLine10 = area.image();
    tracer.step(area, {HalfDistance(0), false, Background::White});
    ASSERT_EQ(tracer.lines().size(), 11u);
    const TracedLine &onWire = tracer.lines()[10];
    EXPECT_EQ(onWire.steps, 0);
    // The sum means nothing there: the shipped kernel gives 0 (no field), a
    // point exactly on a sample infinity (not finite).
    EXPECT_TRUE(onWire.end == LineEnd::OnWire || onWire.end == LineEnd::ZeroField)
        << testing::PrintToString(onWire.end);
    EXPECT_EQ(onWire.lastPixel, QPoint(300, 400));
    EXPECT_EQ(area.image(), beforeLine10);

    while (!tracer.finished())
        tracer.step(area, {HalfDistance(0), false, Background::White});
    ASSERT_EQ(tracer.lines().size(), 13u);
    for (std::size_t j = 11; j < 13; ++j) {
        EXPECT_GT(tracer.lines()[j].steps, 0) << "line " << j;
        EXPECT_TRUE(QRect(0, 0, 602, 602).contains(tracer.lines()[j].lastPixel)) << "line " << j;
    }
    EXPECT_TRUE(std::isfinite(tracer.TraceX()) && std::isfinite(tracer.TraceY()));
}

} // namespace
} // namespace koax
