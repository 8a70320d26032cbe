// SPDX-License-Identifier: MIT
#include "pictures/field_strength_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace koax {
namespace {

using Curve = std::array<QPoint, AreaSize>;

int HighestRow(const Curve &curve)
{
    return std::min_element(curve.begin(), curve.end(),
                            [](QPoint a, QPoint b) { return a.y() < b.y(); })
        ->y();
}

// The columns where the curve lies on the given row.
std::vector<int> ColumnsAtRow(const Curve &curve, int row)
{
    std::vector<int> columns;
    for (const QPoint &point : curve)
        if (point.y() == row)
            columns.push_back(point.x());
    return columns;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> columns;
    for (int column = first; column <= last; ++column)
        columns.push_back(column);
    return columns;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(StrengthCurves, OnePointPerColumnAboveTheProbeLine)
{
    for (int ps : {10, 102, 194}) {
        const StrengthCurves curves = ComputeStrengthCurves(100, ps);
        for (int k = 0; k < AreaSize; ++k) {
            ASSERT_EQ(curves.left[k].x(), k);
            ASSERT_EQ(curves.right[k].x(), k);
            ASSERT_EQ(curves.combined[k].x(), k);
            // Magnitudes: never below the probe line.
            ASSERT_LE(curves.left[k].y(), ps + 201);
            ASSERT_LE(curves.combined[k].y(), ps + 201);
        }
    }
}

TEST(StrengthCurves, StartDistanceOnTheAxis)
{
    const StrengthCurves curves = ComputeStrengthCurves(100, 102);
    // Distance = radius: the combined field is flat between the coils.
    EXPECT_EQ(HighestRow(curves.combined), 102);
    EXPECT_EQ(ColumnsAtRow(curves.combined, 102), Range(275, 325));
    // Each coil peaks at its centre (columns 250 and 350), 141 pixels high.
    EXPECT_EQ(HighestRow(curves.left), 162);
    EXPECT_EQ(ColumnsAtRow(curves.left, 162), Range(247, 253));
    EXPECT_EQ(HighestRow(curves.right), 162);
    EXPECT_EQ(ColumnsAtRow(curves.right, 162), Range(347, 353));
    EXPECT_EQ(curves.left[300], QPoint(300, 202));
    EXPECT_EQ(curves.right[300], QPoint(300, 202));
}

TEST(StrengthCurves, CoincidentCoilsGiveTwiceTheField)
{
    const StrengthCurves curves = ComputeStrengthCurves(0, 102);
    EXPECT_EQ(curves.left, curves.right);
    EXPECT_EQ(HighestRow(curves.combined), 22);
    EXPECT_EQ(curves.combined[300], QPoint(300, 22));
}

TEST(StrengthCurves, FarApartCoilsGiveTwoHumpsAndADip)
{
    const StrengthCurves curves = ComputeStrengthCurves(400, 102);
    EXPECT_EQ(HighestRow(curves.combined), 160);
    EXPECT_EQ(ColumnsAtRow(curves.combined, 160), Join(Range(97, 103), Range(497, 503)));
    EXPECT_EQ(curves.combined[300], QPoint(300, 278));
    const auto between =
        std::max_element(curves.combined.begin() + 100, curves.combined.begin() + 501,
                         [](QPoint a, QPoint b) { return a.y() < b.y(); });
    EXPECT_EQ(between->y(), 278);
}

TEST(StrengthCurves, OffTheAxisTheCurvesLeaveTheAreaAtTheTop)
{
    const StrengthCurves curves = ComputeStrengthCurves(0, 10);
    EXPECT_EQ(curves.combined[300], QPoint(300, -1128));
    EXPECT_LT(HighestRow(curves.left), 0);
}

// Pixels of DrawStrengthAxes: gray on a fresh area, everything else as it was.
QRgb ExpectedAxesPixel(const QImage &blank, int column, int row, int ps, QRgb background)
{
    const int probe = ps + 201;
    const bool probeLine = (row == probe || row == probe + 1) && column >= 1;
    const bool scaleLine = (column == 300 || column == 301) && row >= ps - 89 && row <= ps + 204;
    bool tick = false;
    for (int k = 1; k <= 5; ++k)
        tick = tick || (row == ps + 204 - 50 * k && column >= 296 && column <= 303);
    if (probeLine || scaleLine || tick)
        return Gray;
    if (row == 303 && column >= 1)
        return column % 2 == 1 ? Gray : background;
    return blank.pixel(column, row);
}

struct AxesCase {
    int ps;
    Background background;
};

class Axes : public testing::TestWithParam<AxesCase>
{};

TEST_P(Axes, DottedAxisProbeLineScaleLineAndTicks)
{
    const AxesCase &c = GetParam();
    const QRgb background = c.background == Background::White ? White : Black;
    DrawingArea area;
    area.setBackground(c.background);
    const QImage blank = area.image();
    area.setPenColor(0xffff0000);
    area.setPenStyle(PenStyle::Dotted);
    area.setPenWidth(2);
    area.setBrushColor(0xff00ff00);

    EXPECT_EQ(DrawStrengthAxes(area, 100, c.ps), HalfDistance(100));
    for (int row = 0; row < 600; ++row)
        for (int column = 0; column < 600; ++column)
            ASSERT_EQ(area.pixel(column, row),
                      ExpectedAxesPixel(blank, column, row, c.ps, background))
                << column << ", " << row;
    EXPECT_EQ(area.penStyle(), PenStyle::Solid);
    EXPECT_EQ(area.penWidth(), 1);
    EXPECT_EQ(area.penColor(), Gray);
    EXPECT_EQ(area.brushColor(), background);
}

// P_s = 102 lays the probe line over the dotted axis; P_s = 10 clips the top of
// the scale line and the fifth tick.
INSTANTIATE_TEST_SUITE_P(
    Probes, Axes,
    testing::Values(AxesCase{102, Background::White}, AxesCase{150, Background::White},
                    AxesCase{150, Background::Black}, AxesCase{194, Background::Black},
                    AxesCase{10, Background::White}),
    [](const auto &info) {
        return "Ps" + std::to_string(info.param.ps) +
               (info.param.background == Background::White ? "White" : "Black");
    });

struct ViewCase {
    int pd, ps;
    Background background;
    QRgb curveColor;
};

class StrengthView : public testing::TestWithParam<ViewCase>
{};

TEST_P(StrengthView, DrawsTheCurvesOverTheAxesCombinedLast)
{
    const ViewCase &c = GetParam();
    DrawingArea area;
    area.setBackground(c.background);
    area.placeCoilPictures(CoilPictureLeftEdges(c.pd).left, CoilPictureLeftEdges(c.pd).right);
    area.setPixel(5, 5, 0xff00ff00); // an earlier drawing, erased by the refresh
    DrawFieldStrength(area, c.pd, c.ps, c.curveColor);
    EXPECT_EQ(area.pixel(5, 5), c.background == Background::White ? White : Black);

    const StrengthCurves curves = ComputeStrengthCurves(c.pd, c.ps);
    const auto inArea = [](QPoint p) {
        return p.x() >= 0 && p.x() < 600 && p.y() >= 0 && p.y() < 600;
    };
    // Every point but the last starts a line segment, so it is drawn.
    for (int k = 0; k + 1 < AreaSize; ++k) {
        const QPoint combined = curves.combined[k];
        if (inArea(combined)) {
            ASSERT_EQ(area.pixel(combined.x(), combined.y()), c.curveColor) << k;
        }
        for (const QPoint single : {curves.left[k], curves.right[k]}) {
            if (!inArea(single))
                continue;
            const QRgb pixel = area.pixel(single.x(), single.y());
            ASSERT_TRUE(pixel == Silver || pixel == c.curveColor) << k;
        }
    }
    // The probe line left of every curve's first point, and the axis's first dot.
    EXPECT_EQ(area.pixel(1, c.ps + 202), Gray);
    EXPECT_EQ(area.penColor(), c.curveColor);
}

INSTANTIATE_TEST_SUITE_P(Views, StrengthView,
                         testing::Values(ViewCase{100, 102, Background::White, Black},
                                         ViewCase{400, 102, Background::Black, White},
                                         ViewCase{0, 10, Background::White, Black},
                                         ViewCase{100, 194, Background::Black, White}),
                         [](const auto &info) {
                             return "Pd" + std::to_string(info.param.pd) + "Ps" +
                                    std::to_string(info.param.ps);
                         });

// A made-up loop with a field of 1000 units (56 pixels) where w > 0 and none
// elsewhere: with the coils at x = -/+ 0.025 m the left coil's curve coincides
// with the combined curve between them, and the right coil's curve lies on the
// probe line left of x = 0.025 m.
LoopFieldResult FieldWherePositive(long double w, long double, long double, long double)
{
    return {w > 0 ? 1000.0L : 0.0L, 0, 0};
}

TEST(StrengthView, CombinedCurveIsDrawnLast)
{
    DrawingArea area;
    DrawFieldStrength(area, 100, 102, Black, FieldWherePositive);
    EXPECT_EQ(area.pixel(320, 303 - 56), Black);  // left and combined curve
    EXPECT_EQ(area.pixel(320, 303), Silver);      // right curve over the probe line
    EXPECT_EQ(area.pixel(320, 304), Gray);        // the probe line's second row
    EXPECT_EQ(area.pixel(100, 303), Black);       // all three curves on the probe line
    EXPECT_EQ(area.pixel(400, 303 - 112), Black); // the sum of both coils
    EXPECT_EQ(area.pixel(400, 303 - 56), Silver); // each coil alone
}

TEST(StrengthView, ClippedCurvesCrossTheTopRow)
{
    DrawingArea area;
    DrawFieldStrength(area, 0, 10, Black);
    const StrengthCurves curves = ComputeStrengthCurves(0, 10);
    // Where the combined curve goes from inside the area to far above it, its
    // steep segment is drawn down from row 0.
    int crossings = 0;
    for (int k = 0; k + 1 < AreaSize; ++k) {
        const QPoint a = curves.combined[k];
        const QPoint b = curves.combined[k + 1];
        if ((a.y() >= 0) != (b.y() >= 0)) {
            ++crossings;
            EXPECT_TRUE(area.pixel(a.x(), 0) == Black || area.pixel(b.x(), 0) == Black) << k;
        }
    }
    EXPECT_EQ(crossings, 2);
}

} // namespace
} // namespace koax
