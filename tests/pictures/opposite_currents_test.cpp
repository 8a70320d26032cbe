// SPDX-License-Identifier: MIT
// The field lines of the pair with opposite currents: where they start, that
// every traced step follows the field of an independent Biot-Savart closed
// form (the elliptic integrals, nothing shared with the 100-sample sum), that
// the picture is the mirror image of itself about the axis and the mid-plane,
// that the two halves of each line meet, one kernel evaluation of the pair
// per call, and that the same sense is the picture it has always been.
#include "pictures/field_line_tracer.h"
#include "tests/oracle/elliptic_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace koax {
namespace {

constexpr CurrentSense Opposite = CurrentSense::Reverse;

struct Setting {
    const char *name;
    int distance;
    LineDensity density;
};

const Setting Settings[] = {
    {"Pd1High", 1, LineDensity::High},         {"Pd20Medium", 20, LineDensity::Medium},
    {"Pd100Medium", 100, LineDensity::Medium}, {"Pd100High", 100, LineDensity::High},
    {"Pd173High", 173, LineDensity::High},     {"Pd261Low", 261, LineDensity::Low},
    {"Pd400High", 400, LineDensity::High},
};

// The distance of a point (metres) from the nearer wire, in radii.
double WireDistance(double x, double y, double h)
{
    const double across = std::fabs(y) - DrawnLoopRadius;
    return std::min(std::hypot(x - h, across), std::hypot(x + h, across)) /
           static_cast<double>(DrawnLoopRadius);
}

// How far the 100-sample sum's direction may be from the exact field's, by
// the distance from the wire (radii): its error falls off steeply away from
// the wire (the sum's samples are 0.063 radii apart), from about 1e-2 rad at
// 0.05 radii to 1e-10 at half a radius; the bound is ten times the worst seen
// in every picture here, and never below the rounding of the step (1e-12).
double AngleBound(double wireDistance)
{
    return std::max(1e-10, 30 * std::exp(-55 * wireDistance));
}

class EveryStep : public testing::TestWithParam<Setting>
{};

// Every traced step, from its point, runs along the exact field there: along
// the loop sums' direction, which is the presented field turned round
// (PresentedFieldSign), for the half traced along them, and along the
// presented field for the half traced against them.
TEST_P(EveryStep, FollowsTheExactField)
{
    const Setting &s = GetParam();
    const long double h = HalfDistance(s.distance);
    DrawingArea area;
    FieldLineTracer tracer(DensityFor(s.density, s.distance, Opposite), Opposite, h);
    const TraceSettings settings{h, false, Background::White};
    long compared = 0;
    double worst = 0;
    while (!tracer.finished()) {
        const long double x0 = tracer.TraceX(), y0 = tracer.TraceY();
        const int direction = tracer.currentDirection();
        const int steps = tracer.currentSteps();
        const std::size_t ended = tracer.lines().size();
        tracer.step(area, settings);
        const bool lineEnded = tracer.lines().size() != ended;
        if (lineEnded && tracer.lines().back().steps == steps)
            continue; // ended without a step (no field there)
        // The step runs along the sums at its point, FieldX and FieldY, turned
        // round for the half traced against them.
        const long double fx = tracer.FieldX(), fy = tracer.FieldY();
        const long double m = std::sqrt(fx * fx + fy * fy);
        const double sx = static_cast<double>(direction * fx / m);
        const double sy = static_cast<double>(direction * fy / m);
        if (!lineEnded) {
            // ... as the tracer moved: 0.1 mm that way.
            ASSERT_NEAR(static_cast<double>(tracer.TraceX() - x0), 1e-4 * sx, 1e-18);
            ASSERT_NEAR(static_cast<double>(tracer.TraceY() - y0), 1e-4 * sy, 1e-18);
        }
        const oracle::PlaneField b =
            oracle::PairField(0.05, 1, static_cast<double>(h), false, static_cast<double>(x0),
                              static_cast<double>(y0));
        const double ex = direction * PresentedFieldSign * b.x;
        const double ey = direction * PresentedFieldSign * b.y;
        const double angle = std::atan2(sx * ey - sy * ex, sx * ex + sy * ey);
        const double wire =
            WireDistance(static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(h));
        ASSERT_LE(std::fabs(angle), AngleBound(wire))
            << "line " << tracer.currentLine() << " at " << x0 << ", " << y0 << ", " << wire
            << " radii from a wire";
        worst = std::max(worst, std::fabs(angle) / AngleBound(wire));
        ++compared;
    }
    EXPECT_GT(compared, 10000);
    RecordProperty("worst_angle_of_bound", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryStep, testing::ValuesIn(Settings),
                         [](const auto &info) { return std::string(info.param.name); });

class StartRule : public testing::TestWithParam<Setting>
{};

// Lines 0 ... n - 1 start in the right coil's plane, equidistant from the axis
// to the wire, the last on the mid-plane at the wires' height; each in two
// halves from the same point, first along the sums, then against them.
TEST_P(StartRule, EquidistantInTheCoilPlaneThenTheMidPlane)
{
    const Setting &s = GetParam();
    const long double h = HalfDistance(s.distance);
    const DensitySetting density = DensityFor(s.density, s.distance, Opposite);
    DrawingArea area;
    FieldLineTracer tracer(density, Opposite, h);
    const TraceSettings settings{h, false, Background::White};
    std::vector<std::pair<long double, long double>> starts;
    std::vector<int> directions;
    while (!tracer.finished()) {
        if (tracer.currentSteps() == 0) {
            starts.emplace_back(tracer.TraceX(), tracer.TraceY());
            directions.push_back(tracer.currentDirection());
        }
        tracer.step(area, settings);
    }
    const int n = density.lastLine;
    ASSERT_EQ(tracer.lines().size(), static_cast<std::size_t>(2 * (n + 1)));
    ASSERT_EQ(starts.size(), tracer.lines().size());
    for (int j = 0; j <= n; ++j)
        for (int half = 0; half < 2; ++half) {
            const std::size_t k = 2 * j + half;
            const TracedLine &line = tracer.lines()[k];
            EXPECT_EQ(line.line, j);
            EXPECT_EQ(line.againstSums, half == 1);
            EXPECT_EQ(directions[k], half == 0 ? 1 : -1);
            EXPECT_EQ(starts[k].first, j < n ? h : 0) << j;
            EXPECT_EQ(starts[k].second, static_cast<long double>(j) / density.divisor) << j;
            EXPECT_GT(line.steps, 0) << j;
        }
    EXPECT_EQ(static_cast<long double>(n) / density.divisor, DrawnLoopRadius);
}

INSTANTIATE_TEST_SUITE_P(Pictures, StartRule, testing::ValuesIn(Settings),
                         [](const auto &info) { return std::string(info.param.name); });

// The two halves of a line round a wire each end where they come back to the
// coil's plane, on the far side of the wire, and there they meet: within a
// pixel of each other. The axis line ends at the centre on one side and at
// the edge on the other; the mid-plane line at the axis and at the edge.
TEST(OppositeCurrentLines, HalvesMeetAndTheSeparatricesReachTheCentre)
{
    for (const Setting &s : Settings) {
        DrawingArea area;
        const std::vector<TracedLine> lines =
            DrawFieldLines(area, s.distance, s.density, FieldLineOptions{.rightCoil = Opposite});
        const int coilColumn = AreaColumn(HalfDistance(s.distance));
        int met = 0;
        for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
            const TracedLine &along = lines[k];
            const TracedLine &against = lines[k + 1];
            // (With the coils almost together, P_d = 1, the wires are half a
            // millimetre apart and the lines round them pass between them,
            // where the 100-sample sum is coarse.)
            if (s.distance >= 20 && along.end == LineEnd::CoilPlane &&
                against.end == LineEnd::CoilPlane) {
                EXPECT_LE(std::abs(along.lastPixel.x() - coilColumn), 1) << s.name;
                EXPECT_LE(std::abs(against.lastPixel.x() - coilColumn), 1) << s.name;
                EXPECT_LE(std::abs(along.lastPixel.y() - against.lastPixel.y()), 1)
                    << s.name << " line " << along.line;
                EXPECT_GT(along.lastPixel.y(), 400) << "beyond the wire";
                ++met;
            }
        }
        if (s.distance >= 20) {
            EXPECT_GE(met, 2) << s.name;
        }
        // The axis: one half reaches the centre, the other the right edge.
        EXPECT_EQ(lines[0].end, LineEnd::Right) << s.name;
        EXPECT_EQ(lines[1].end, LineEnd::MidPlane) << s.name;
        EXPECT_EQ(lines[1].lastPixel, QPoint(300, 300)) << s.name;
        // The mid-plane: one half reaches the axis, the other the bottom edge.
        const TracedLine &toAxis = lines[lines.size() - 2];
        const TracedLine &toEdge = lines[lines.size() - 1];
        EXPECT_EQ(toAxis.end, LineEnd::Axis) << s.name;
        EXPECT_EQ(toAxis.lastPixel, QPoint(300, 300)) << s.name;
        EXPECT_EQ(toEdge.end, LineEnd::Bottom) << s.name;
        EXPECT_EQ(toEdge.lastPixel.x(), 300) << s.name;
        // Both are whole lines across the area.
        for (int i = 0; i < AreaSize; ++i) {
            ASSERT_EQ(area.pixel(i, 300), Black) << s.name << " column " << i;
            ASSERT_EQ(area.pixel(300, i), Black) << s.name << " row " << i;
        }
    }
}

// Not a single pixel differs from its mirror images about row 300 and column
// 300, grey levels, arrowheads and thick lines included: the field's curves
// are mirror images both ways, and with opposite currents so is its
// direction. (Only the coil pictures and the current marks are left out: the
// pictures are not symmetric about row 300, and the marks show the currents,
// which are not mirror images of each other about the mid-plane.)
TEST(OppositeCurrentLines, PictureIsItsOwnMirrorImage)
{
    struct Case {
        int distance;
        LineDensity density;
        Background background;
        int width;
    };
    for (const Case c : {Case{100, LineDensity::Medium, Background::White, 1},
                         Case{173, LineDensity::High, Background::Black, 2},
                         Case{37, LineDensity::Low, Background::White, 3},
                         Case{400, LineDensity::High, Background::White, 1}}) {
        DrawingArea area;
        area.setBackground(c.background);
        const CoilPictureEdges edges = CoilPictureLeftEdges(c.distance);
        area.placeCoilPictures(edges.left, edges.right);
        area.setCurrentMarks(CurrentMarks{CurrentSense::Forward, Opposite});
        DrawFieldLines(area, c.distance, c.density,
                       FieldLineOptions{true, c.width, Opposite, true});
        const auto onCoil = [&](int column, int row) {
            for (const int edge : {edges.left, edges.right})
                if (DrawingArea::coilFootprint(edge, true).contains(column, row))
                    return true;
            return false;
        };
        const QImage &image = area.image();
        int compared = 0;
        for (int row = 1; row < 600; ++row)
            for (int column = 1; column < 600; ++column) {
                if (onCoil(column, row) || onCoil(600 - column, row) || onCoil(column, 600 - row) ||
                    onCoil(600 - column, 600 - row))
                    continue;
                ++compared;
                const QRgb pixel = image.pixel(column, row);
                ASSERT_EQ(pixel, image.pixel(600 - column, row)) << column << ", " << row;
                ASSERT_EQ(pixel, image.pixel(column, 600 - row)) << column << ", " << row;
            }
        EXPECT_GT(compared, 550 * 550);
    }
}

// One evaluation of the pair per call, whatever the sense and the arrows: the
// two loop sums of one step, and none in the call that ends the picture with
// its arrowheads beyond that step's own.
std::atomic<long> Evaluations{0};
LoopFieldResult CountingKernel(long double w, long double v, long double u, long double radius)
{
    ++Evaluations;
    return LoopField(w, v, u, radius);
}

TEST(OppositeCurrentLines, OneStepPerCall)
{
    for (const bool arrows : {false, true}) {
        DrawingArea area;
        FieldLineTracer tracer(DensityFor(LineDensity::Medium, 100, Opposite), Opposite,
                               HalfDistance(100), CountingKernel);
        TraceSettings settings{HalfDistance(100), true, Background::White};
        settings.directionArrows = arrows;
        long calls = 0;
        Evaluations = 0;
        while (!tracer.finished()) {
            const long before = Evaluations;
            tracer.step(area, settings);
            ASSERT_EQ(Evaluations - before, 2);
            ++calls;
        }
        long steps = 0;
        for (const TracedLine &line : tracer.lines())
            steps += line.steps;
        EXPECT_EQ(calls, steps); // no line ends without a step here
    }
}

// The same sense through every new way in: the same pixels, the same lines,
// the same vector record as the tracer has always made.
TEST(SameSense, EveryNewWayInDrawsThePictureAsBefore)
{
    for (const int pd : {0, 100, 262, 400})
        for (LineDensity density : {LineDensity::Low, LineDensity::High}) {
            DrawingArea before;
            const std::vector<TracedLine> old = DrawFieldLines(before, pd, density, true);
            DrawingArea after;
            const std::vector<TracedLine> now = DrawFieldLines(
                after, pd, density,
                FieldLineOptions{.greyLevels = true, .rightCoil = CurrentSense::Forward});
            ASSERT_EQ(after.image(), before.image()) << pd;
            ASSERT_EQ(old.size(), now.size());
            for (std::size_t j = 0; j < old.size(); ++j) {
                EXPECT_EQ(old[j].steps, now[j].steps);
                EXPECT_EQ(old[j].end, now[j].end);
                EXPECT_EQ(old[j].lastPixel, now[j].lastPixel);
                EXPECT_EQ(now[j].line, static_cast<int>(j));
                EXPECT_FALSE(now[j].againstSums);
            }
            EXPECT_EQ(after.vectorRecord().items.size(), before.vectorRecord().items.size());
            // The tracer built with the sense and a distance.
            DrawingArea third;
            FieldLineTracer tracer(DensityFor(density, pd, CurrentSense::Forward),
                                   CurrentSense::Forward, HalfDistance(pd));
            const TraceSettings settings{HalfDistance(pd), true, Background::White};
            while (!tracer.finished())
                tracer.step(third, settings);
            ASSERT_EQ(third.image(), before.image()) << pd;
        }
}

// Every opposite-current picture ends every line: no line runs away, and the
// start points never sit on a wire, at every distance and density.
TEST(OppositeCurrentLines, EveryDistanceAndDensity)
{
    std::map<LineEnd, int> ends;
    for (int pd = 1; pd <= 400; pd += 3)
        for (LineDensity density : {LineDensity::Low, LineDensity::Medium, LineDensity::High}) {
            DrawingArea area;
            const std::vector<TracedLine> lines =
                DrawFieldLines(area, pd, density, FieldLineOptions{.rightCoil = Opposite});
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(
                                        2 * (DensityFor(density, pd, Opposite).lastLine + 1)));
            for (const TracedLine &line : lines) {
                ++ends[line.end];
                EXPECT_GT(line.steps, 0) << pd;
                EXPECT_NE(line.end, LineEnd::OnWire);
                EXPECT_NE(line.end, LineEnd::ZeroField);
                EXPECT_TRUE(QRect(-1, -1, 603, 603).contains(line.lastPixel));
            }
        }
    // Most halves close at the coil plane or leave the area; the step limit
    // is rare (lines that almost close after 0.3 m).
    EXPECT_GT(ends[LineEnd::CoilPlane], ends[LineEnd::StepLimit] * 20);
}

// With the coils together the two fields cancel everywhere: no line, no pixel.
TEST(OppositeCurrentLines, CoilsTogetherDrawNothing)
{
    DrawingArea area;
    const QImage blank = area.image();
    const std::vector<TracedLine> lines =
        DrawFieldLines(area, 0, LineDensity::High,
                       FieldLineOptions{.rightCoil = Opposite, .directionArrows = true});
    ASSERT_EQ(lines.size(), 42u);
    for (const TracedLine &line : lines) {
        EXPECT_EQ(line.steps, 0);
        EXPECT_TRUE(line.end == LineEnd::ZeroField || line.end == LineEnd::OnWire);
    }
    EXPECT_EQ(area.image(), blank);
}

} // namespace
} // namespace koax
