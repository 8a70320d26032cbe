// SPDX-License-Identifier: MIT
// The strength view's additions: compared distances drawn as the view draws
// their combined curves, the signed components against the closed form on
// the axis and their sense off it, measured values on the curves' own scale
// with their error bars and clipped where they leave the area, the dashed
// pens, the labels' scale below the probe line and the legend, and the
// vector picture's marks.

#include "field/probe_curve.h"
#include "field/strength_scale.h"
#include "pictures/field_strength_view.h"
#include "pictures/strength_labels.h"
#include "pictures/vector_picture.h"
#include "tests/oracle/elliptic_loop.h"
#include "tests/pictures/vector_record_items.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace koax {
namespace {

using test::ItemsOf;
using test::Strokes;

bool Is(const DrawingArea &area, int column, int row, QRgb color)
{
    return (area.pixel(column, row) & 0xffffff) == (color & 0xffffff);
}

std::vector<VectorMark> Marks(const DrawingArea &area)
{
    return ItemsOf<VectorMark>(area);
}

// The last stroke of the colour and style with 600 points: a curve.
const VectorStroke *CurveStroke(const std::vector<VectorStroke> &strokes, QRgb color,
                                PenStyle style)
{
    const VectorStroke *found = nullptr;
    for (const VectorStroke &stroke : strokes)
        if (stroke.color == color && stroke.style == style && stroke.points.size() == AreaSize)
            found = &stroke;
    return found;
}

TEST(ComparedDistances, TheViewsOwnLeftOutEachOnceAtMostThree)
{
    const std::vector<ComparedDistance> drawn =
        ComparedDistanceStyles(100, {50, 100, 200, 50, 400, 0, 300});
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].distancePosition, 50);
    EXPECT_EQ(drawn[0].style, PenStyle::Dashed);
    EXPECT_EQ(drawn[1].distancePosition, 200);
    EXPECT_EQ(drawn[1].style, PenStyle::DashDotted);
    EXPECT_EQ(drawn[2].distancePosition, 400);
    EXPECT_EQ(drawn[2].style, PenStyle::ShortDashed);
    EXPECT_TRUE(ComparedDistanceStyles(100, {100}).empty());
}

struct CompareCase {
    const char *name;
    int distance;
    int probe;
    std::vector<int> compared;
    bool fixedScale;
    int width;
    CurrentSense rightCoil = CurrentSense::Forward;
};

void PrintTo(const CompareCase &c, std::ostream *os)
{
    *os << c.name;
}

class ComparedCurve : public testing::TestWithParam<CompareCase>
{};

// Each compared curve is the combined curve the view draws at that distance
// with the coils' senses set: the same positions, and every pixel it adds is
// one of that curve's pixels, its dashes covering most of them.
TEST_P(ComparedCurve, IsTheViewsCombinedCurveAtThatDistance)
{
    const CompareCase &c = GetParam();
    SliderPositions sliders{c.distance, c.probe, 12, 300, 250};
    sliders.rightCoil = c.rightCoil;
    StrengthStyle style;
    style.pixelsPerSum = StrengthScaleFor(sliders, c.fixedScale).pixelsPerSum;
    style.curveWidth = c.width;
    style.rightCoil = c.rightCoil;
    DrawingArea plain;
    DrawFieldStrength(plain, c.distance, c.probe, Black, LoopField, style);
    style.comparedDistances = c.compared;
    DrawingArea compared;
    DrawFieldStrength(compared, c.distance, c.probe, Black, LoopField, style);
    const std::vector<VectorStroke> strokes = Strokes(compared);

    for (const ComparedDistance &d : ComparedDistanceStyles(c.distance, c.compared)) {
        StrengthStyle own = style;
        own.comparedDistances.clear();
        DrawingArea reference;
        DrawFieldStrength(reference, d.distancePosition, c.probe, Black, LoopField, own);
        const std::vector<VectorStroke> referenceStrokes = Strokes(reference);
        const VectorStroke *expected = CurveStroke(referenceStrokes, Black, PenStyle::Solid);
        const VectorStroke *drawn = CurveStroke(strokes, Black, d.style);
        ASSERT_TRUE(expected && drawn) << d.distancePosition;
        EXPECT_TRUE(drawn->points == expected->points) << d.distancePosition;
        EXPECT_EQ(drawn->width, c.width);

        // Only this curve is drawn in its place: a fresh picture with it alone.
        StrengthStyle alone = own;
        alone.comparedDistances = {d.distancePosition};
        DrawingArea single;
        DrawFieldStrength(single, c.distance, c.probe, Black, LoopField, alone);
        int added = 0, onReference = 0;
        for (int row = 0; row < AreaSize; ++row)
            for (int column = 0; column < AreaSize; ++column) {
                if (Is(single, column, row, Black) && !Is(plain, column, row, Black)) {
                    ++added;
                    onReference += Is(reference, column, row, Black);
                }
            }
        EXPECT_EQ(onReference, added) << d.distancePosition;
        EXPECT_GT(added, 0) << d.distancePosition;
    }
    // The view's own combined curve stays where it was, solid.
    const std::vector<VectorStroke> plainStrokes = Strokes(plain);
    EXPECT_EQ(CurveStroke(strokes, Black, PenStyle::Solid)->points,
              CurveStroke(plainStrokes, Black, PenStyle::Solid)->points);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, ComparedCurve,
    testing::Values(
        CompareCase{"HalfOneTwoRadii", 100, 102, {50, 100, 200}, false, 1},
        CompareCase{"FixedScaleOffTheAxisThick", 100, 60, {50, 200, 400}, true, 2},
        CompareCase{"CoincidentAgainstFarApart", 0, 150, {400, 37}, false, 3},
        CompareCase{
            "OppositeHalfOneTwoRadii", 100, 102, {50, 100, 200}, false, 1, CurrentSense::Reverse},
        CompareCase{"OppositeFixedScaleOffTheAxis",
                    100,
                    60,
                    {0, 250, 400},
                    true,
                    2,
                    CurrentSense::Reverse}),
    testing::PrintToStringParamName());

// With opposite currents a compared curve is the magnitude of the two fields'
// difference: at a point off the centre, the closed-form field of the pair at
// the compared distance, in units of the loop sums (2 pi / a^2 at a loop's
// centre, where the field is mu0 I / (2 a)).
TEST(ComparedCurve, OppositeCurrentsAgainstTheClosedForm)
{
    constexpr int Distance = 100, Compared = 250, Probe = 70, Column = 420;
    StrengthStyle style;
    style.rightCoil = CurrentSense::Reverse;
    style.comparedDistances = {Compared};
    DrawingArea area;
    DrawFieldStrength(area, Distance, Probe, Black, LoopField, style);
    // The strokes are kept while the curve's stroke is read.
    const std::vector<VectorStroke> strokes = Strokes(area);
    const VectorStroke *drawn = CurveStroke(strokes, Black, PenStyle::Dashed);
    ASSERT_TRUE(drawn);

    constexpr double A = 0.05;
    const double sumPerTesla = (2 * std::numbers::pi / (A * A)) / (oracle::Mu0 / (2 * A));
    const double x = (Column - 300) / 2000.0;
    const double y = (102 - Probe) / 2000.0;
    const oracle::PlaneField b = oracle::PairField(A, 1, Compared / 100.0 * A / 2, false, x, y);
    const double magnitude = std::hypot(b.x, b.y) * sumPerTesla;
    const double row = Probe + 201 - magnitude * static_cast<double>(DesignedPixelsPerSum);
    EXPECT_NEAR(drawn->points[Column].x(), Column, 1e-9);
    EXPECT_NEAR(drawn->points[Column].y(), row, 1e-3);
    // The same sense would put it far from there.
    const oracle::PlaneField same = oracle::PairField(A, 1, Compared / 100.0 * A / 2, true, x, y);
    EXPECT_GT(std::fabs(std::hypot(same.x, same.y) - std::hypot(b.x, b.y)) * sumPerTesla *
                  static_cast<double>(DesignedPixelsPerSum),
              10);
}

// The dashed pens: their pattern goes on from one line to the next and starts
// again at a move; their gaps keep what was there.
TEST(DashedPen, PatternRunsOnAlongAPolyline)
{
    struct PenCase {
        PenStyle style;
        const char *pattern; // 24 steps, "x" on
    };
    for (const PenCase &c : {PenCase{PenStyle::Dashed, "xxxxxxxx....xxxxxxxx...."},
                             PenCase{PenStyle::DashDotted, "xxxxxxxx...xx...xxxxxxxx"},
                             PenCase{PenStyle::ShortDashed, "xxx...xxx...xxx...xxx..."}}) {
        DrawingArea area;
        area.setPenColor(Black);
        area.setPenStyle(c.style);
        for (const int row : {10, 20}) {
            // In three pieces on row 10; at once on row 20.
            area.moveTo(5, row);
            if (row == 10) {
                area.lineTo(10, row);
                area.lineTo(19, row);
            }
            area.lineTo(29, row);
        }
        for (const int row : {10, 20})
            for (int step = 0; step < 24; ++step) {
                EXPECT_EQ(Is(area, 5 + step, row, Black), c.pattern[step] == 'x')
                    << c.pattern << " step " << step << " row " << row;
                EXPECT_EQ(PenPatternOn(c.style, step), c.pattern[step] == 'x');
            }
    }
}

// The loop sums in the drawn geometry on the axis: each coil of radius a =
// 0.05 m gives 2 pi a / (a^2 + w^2)^(3/2), along +x.
long double AxisSum(long double x, long double h)
{
    const long double a = 0.05L;
    const auto coil = [a](long double w) {
        return 2 * std::numbers::pi_v<long double> * a / std::pow(a * a + w * w, 1.5L);
    };
    return coil(x + h) + coil(x - h);
}

// On the axis the axial component's curve is the closed form and the radial
// one lies on the probe line; the axial one there is the magnitude.
TEST(ComponentCurves, OnTheAxisAreTheClosedFormAndZero)
{
    for (const int distance : {0, 100, 265, 400}) {
        const StrengthCurves curves = ComputeStrengthCurves(distance, 102);
        const long double h = HalfDistance(distance);
        for (int k = 0; k < AreaSize; ++k) {
            const long double x = (curves.exactAxial[k].x() - 300) / 2000;
            const double expected = 303 - static_cast<double>(AxisSum(x, h) * 0.056L);
            EXPECT_NEAR(curves.exactAxial[k].y(), expected, 1e-9) << k;
            EXPECT_EQ(curves.axial[k], curves.combined[k]) << k;
            EXPECT_NEAR(curves.exactRadial[k].y(), 303, 1e-9) << k;
            EXPECT_EQ(curves.radial[k], QPoint(k, 303)) << k;
        }
    }
}

// Off the axis the two components make up the magnitude; above and below
// the axis they are alike (the radial one points away from the axis either
// side), and beyond the right coil the field spreads away from it, within
// the coils along +x: the field meter's sense.
TEST(ComponentCurves, OffTheAxisSignedInTheFieldMetersSense)
{
    for (const int offset : {30, 60, 90}) {
        const StrengthCurves above = ComputeStrengthCurves(100, 102 - offset);
        const StrengthCurves below = ComputeStrengthCurves(100, 102 + offset);
        const double aboveRow = 303 - offset, belowRow = 303 + offset;
        for (int k = 0; k < AreaSize; ++k) {
            const double axial = aboveRow - above.exactAxial[k].y();
            const double radial = aboveRow - above.exactRadial[k].y();
            const double magnitude = aboveRow - above.exactCombined[k].y();
            EXPECT_NEAR(std::hypot(axial, radial), magnitude, 1e-9 * magnitude) << k;
            EXPECT_NEAR(belowRow - below.exactAxial[k].y(), axial, 1e-9 * magnitude) << k;
            EXPECT_NEAR(belowRow - below.exactRadial[k].y(), radial, 1e-9 * magnitude) << k;
        }
        EXPECT_LT(above.exactRadial[500].y(), aboveRow) << offset; // beyond the right coil
        EXPECT_GT(above.exactRadial[100].y(), aboveRow) << offset; // beyond the left one
        EXPECT_LT(above.exactAxial[300].y(), aboveRow) << offset;  // between them
    }
}

// Drawn: the scale continues below the probe line with its ticks, the two
// curves in their colours; off, nothing below the probe line is gray.
TEST(ComponentCurves, DrawnWithTheScaleBelowTheProbeLine)
{
    const int probe = 153, probeRow = probe + 201;
    DrawingArea off, on;
    DrawFieldStrength(off, 100, probe, Black);
    StrengthStyle style;
    style.components = true;
    DrawFieldStrength(on, 100, probe, Black, LoopField, style);
    const StrengthAdditionColors colors = StrengthAdditionColorsFor(Background::White);
    for (const int row : {probeRow + 47, probeRow + 97, probeRow + 147})
        for (int column = 296; column < 304; ++column) {
            EXPECT_TRUE(Is(on, column, row, Gray)) << column << ", " << row;
            EXPECT_FALSE(Is(off, column, row, Gray)) << column << ", " << row;
        }
    EXPECT_FALSE(Is(on, 296, probeRow + 197, Gray)); // below the lowest row the legend leaves
    EXPECT_TRUE(Is(on, 300, probeRow + 148, Gray));
    EXPECT_FALSE(Is(on, 300, ScaleBelowLowestRow + 4, Gray));
    int axialPixels = 0, radialPixels = 0;
    for (int column = 0; column < AreaSize; ++column)
        for (int row = 0; row < AreaSize; ++row) {
            axialPixels += Is(on, column, row, colors.axial);
            radialPixels += row > probeRow && Is(on, column, row, colors.radial);
        }
    EXPECT_GT(axialPixels, 100);
    EXPECT_GT(radialPixels, 50); // its negative part below the probe line
    for (int row = probeRow + 4; row < AreaSize; ++row)
        EXPECT_FALSE(Is(off, 300, row, Gray)) << row;
}

// Measured values on the fixed scale: a value taken from the model's curve
// sits on the combined curve, its error bar reaches B +- dB, and a value above
// the area leaves an arrow at the top edge; every value is kept in the record.
TEST(MeasuredValues, OnTheCurvesScaleWithErrorBarsAndClipped)
{
    const SliderPositions sliders{100, 102, 15, 400, 500};
    const StrengthScale scale = StrengthScaleFor(sliders, true);
    const std::vector<ProbeCurveSample> model = ProbeCurve(sliders);
    StrengthStyle style;
    style.pixelsPerSum = scale.pixelsPerSum;
    style.pixelsPerMillitesla = scale.pixelsPerMillitesla;
    style.radiusCm = sliders.radius;
    const int columns[] = {180, 250, 300, 337};
    for (const int column : columns)
        style.measurements.push_back({model[column].positionCm, model[column].pairMillitesla,
                                      column == 180 ? std::optional<double>(4) : std::nullopt});
    style.measurements.push_back({-15, 1e300, std::nullopt}); // far above the area
    style.measurements.push_back({200, 1, 0.5});              // beyond the right edge
    DrawingArea area;
    DrawFieldStrength(area, sliders.distance, sliders.probe, Black, LoopField, style);
    const QRgb red = StrengthAdditionColorsFor(Background::White).measured;

    const StrengthCurves curves =
        ComputeStrengthCurves(sliders.distance, sliders.probe, LoopField, scale.pixelsPerSum);
    const std::vector<VectorMark> marks = Marks(area);
    ASSERT_EQ(marks.size(), style.measurements.size());
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        const int column = columns[i];
        EXPECT_NEAR(marks[i].centre.x(), curves.exactCombined[column].x(), 1e-9) << column;
        EXPECT_NEAR(marks[i].centre.y(), curves.exactCombined[column].y(), 1e-9) << column;
        const int row = curves.combined[column].y();
        for (const auto &[dx, dy] :
             std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {0, -2}, {-1, 1}})
            EXPECT_TRUE(Is(area, column + dx, row + dy, red)) << column;
        EXPECT_FALSE(Is(area, column + 3, row + 1, red)) << column;
    }
    // dB = 4 mT at 5 px per mT: bar and caps 20 pixels above and below.
    const int row = curves.combined[180].y();
    for (const int dy : {-20, -12, 12, 20})
        EXPECT_TRUE(Is(area, 180, row + dy, red)) << dy;
    for (const int dx : {-3, 3})
        for (const int dy : {-20, 20})
            EXPECT_TRUE(Is(area, 180 + dx, row + dy, red)) << dx << ", " << dy;
    EXPECT_FALSE(Is(area, 180, row - 22, red));
    // The value far above: an arrow at the top edge of its column, -1 R.
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(Is(area, 200 - r, r, red)) << r;
        EXPECT_TRUE(Is(area, 200 + r, r, red)) << r;
        EXPECT_FALSE(Is(area, 200 + r + 1, r, red)) << r;
    }
    EXPECT_FALSE(Is(area, 200, 4, red));
}

// With no measured values, components or compared distances the view is
// the one drawn without the additions, pixel for pixel and in its record.
TEST(StrengthAdditions, OffOrEmptyChangeNothing)
{
    StrengthStyle empty;
    empty.pixelsPerMillitesla = 5;
    empty.comparedDistances = {100};
    DrawingArea before, after;
    DrawFieldStrength(before, 100, 80, Black, LoopField, StrengthStyle{});
    DrawFieldStrength(after, 100, 80, Black, LoopField, empty);
    EXPECT_EQ(before.image(), after.image());
    EXPECT_EQ(Strokes(before).size(), Strokes(after).size());
    EXPECT_TRUE(Marks(after).empty());
}

// The labels: negative numbers at the ticks below the probe line, down to the
// legend; the legend's lines for the compared distances and for the
// components and the measured values above the three curves.
TEST(StrengthAdditionLabels, ScaleBelowAndLegend)
{
    StrengthLabelSettings settings;
    settings.components = true;
    settings.measurements = true;
    settings.comparedDistances = {50, 200};
    const StrengthLabels labels = MakeStrengthLabels(settings);
    ASSERT_EQ(labels.ticks.size(), 5u);
    ASSERT_EQ(labels.ticksBelow.size(), 4u);
    for (std::size_t k = 0; k < labels.ticksBelow.size(); ++k) {
        EXPECT_EQ(labels.ticksBelow[k].row, 303 - 3 + 50 * static_cast<int>(k + 1));
        EXPECT_EQ(labels.ticksBelow[k].height, -labels.ticks[k].height);
        EXPECT_EQ(labels.ticksBelow[k].text, QStringLiteral("\u2212") + labels.ticks[k].text);
    }
    EXPECT_EQ(labels.ticksBelow[0].text, QStringLiteral("\u22120,162"));

    struct Expected {
        const char *text;
        int line, slot;
        PenStyle style;
        bool mark;
    };
    const Expected expected[] = {
        {"linke Spule", 0, 0, PenStyle::Solid, false},
        {"beide, d = 1,00 R", 0, 1, PenStyle::Solid, false},
        {"rechte Spule", 0, 2, PenStyle::Solid, false},
        {"beide, d = 0,50 R", 1, 0, PenStyle::Dashed, false},
        {"beide, d = 2,00 R", 1, 1, PenStyle::DashDotted, false},
        {"B axial", 2, 0, PenStyle::Solid, false},
        {"B radial", 2, 1, PenStyle::Dashed, false},
        {"Messwerte", 2, 2, PenStyle::Solid, true},
    };
    ASSERT_EQ(labels.legend.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const LegendEntry &entry = labels.legend[i];
        EXPECT_EQ(entry.text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(entry.line, expected[i].line) << expected[i].text;
        EXPECT_EQ(entry.slot, expected[i].slot) << expected[i].text;
        EXPECT_EQ(entry.style, expected[i].style) << expected[i].text;
        EXPECT_EQ(entry.mark, expected[i].mark) << expected[i].text;
    }

    settings.comparedDistances.clear();
    settings.components = false;
    const StrengthLabels measuredOnly = MakeStrengthLabels(settings);
    ASSERT_EQ(measuredOnly.legend.size(), 4u);
    EXPECT_EQ(measuredOnly.legend[1].text, QStringLiteral("beide Spulen"));
    EXPECT_EQ(measuredOnly.legend[3].line, 1);
    EXPECT_EQ(measuredOnly.legend[3].slot, 0);
    EXPECT_TRUE(measuredOnly.ticksBelow.empty());
}

// The vector picture paints a measured value's mark as a disc of its colour
// at its place, and a dashed curve with gaps.
TEST(StrengthAdditionVectors, MarksAndDashesInTheVectorPicture)
{
    StrengthStyle style;
    style.pixelsPerMillitesla = 100;
    style.radiusCm = 20;
    style.measurements = {{15, 1, std::nullopt}}; // 0.75 R: column 375, 100 px above the probe line
    style.comparedDistances = {400};
    DrawingArea area;
    DrawFieldStrength(area, 100, 102, Black, LoopField, style);
    QImage picture(2 * AreaSize, 2 * AreaSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.scale(2, 2);
    PaintVectorPicture(painter, area, {});
    painter.end();
    const QRgb red = StrengthAdditionColorsFor(Background::White).measured;
    // Pixel (375, 203) is the square (375, 203) ... (376, 204) in area units.
    // The disc has the mark's radius plus half a pixel, 3 area units: 6 here.
    for (const auto &[dx, dy] : std::vector<std::pair<int, int>>{{0, 0}, {4, 0}, {0, -4}, {-3, 3}})
        EXPECT_EQ(picture.pixel(751 + dx, 407 + dy) & 0xffffff, red & 0xffffff) << dx << ", " << dy;
    EXPECT_NE(picture.pixel(751 + 9, 407) & 0xffffff, red & 0xffffff);
    const std::vector<VectorStroke> strokes = Strokes(area);
    ASSERT_TRUE(CurveStroke(strokes, Black, PenStyle::Dashed));
}

} // namespace
} // namespace koax
