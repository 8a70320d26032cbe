// SPDX-License-Identifier: MIT
// Measured values beside the model: at a column's position the model's value
// is the probe curve's, a point placed on it deviates by 0,0 %, the values
// follow the settings, and the table writes it all in the curve's form.
#include "measurements/measurement_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace koax {
namespace {

TEST(MeasurementComparison, PointsOnTheCurveDeviateByNothing)
{
    const SliderPositions sliders{100, 130, 12, 300, 250};
    const std::vector<ProbeCurveSample> curve = ProbeCurve(sliders);
    MeasurementSeries points;
    for (const int column : {0, 150, 299, 300, 433, 599})
        points.push_back({curve[column].positionCm, curve[column].pairMillitesla, 0.01});
    const std::vector<ComparedPoint> compared = CompareWithModel(points, sliders);
    ASSERT_EQ(compared.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(compared[i].point, points[i]);
        EXPECT_EQ(compared[i].modelMillitesla, points[i].millitesla);
        ASSERT_TRUE(compared[i].deviationPercent);
        EXPECT_EQ(*compared[i].deviationPercent, 0);
    }
    // Twice the current, twice the model: the same points deviate by -50 %.
    SliderPositions doubled = sliders;
    doubled.current *= 2;
    for (const ComparedPoint &c : CompareWithModel(points, doubled))
        EXPECT_NEAR(*c.deviationPercent, -50, 1e-12);
}

TEST(MeasurementComparison, TableInTheCurvesForm)
{
    const SliderPositions sliders; // the start: 0,692 mT at x = 0
    const std::vector<ComparedPoint> compared =
        CompareWithModel({{0, 0.7, 0.01}, {-12.5, 0.5, std::nullopt}}, sliders);
    const double model = ProbeCurve(sliders)[300].pairMillitesla;
    const double deviation = (0.7 - model) / model * 100;
    EXPECT_NEAR(deviation, 1.10, 0.01);
    const std::string table =
        MeasurementComparisonTable(compared, {";", ","}, {"x", "B", "dB", "M", "%"});
    const std::size_t first = table.find('\n') + 1;
    const std::string firstRow = table.substr(first, table.find('\n', first) - first);
    EXPECT_EQ(table.substr(0, table.find('\n')), "x;B;dB;M;%");
    EXPECT_EQ(firstRow, "0;0,7;0,01;0,692366;1,10");
    EXPECT_NE(table.find("\n-12,5;0,5;;"), std::string::npos);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3);
}

} // namespace
} // namespace koax
