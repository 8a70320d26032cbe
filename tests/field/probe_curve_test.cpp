// SPDX-License-Identifier: MIT
#include "field/probe_curve.h"
#include "tests/field/field_test_values.h"
#include "tests/oracle/elliptic_loop.h"

#include "field/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace koax {
namespace {

using test::With;

// The mid-plane column carries the readout's number, for the readout's own
// table of settings and texts.
struct MidPlaneCase {
    const char *name;
    SliderPositions sliders;
    // The text has a decimal comma and three decimals, but the value is rounded to five
    // significant digits first, so 200.707 becomes 200.71 and reads 200,710.
    const char *edit5;
};

class ProbeCurveMidPlane : public testing::TestWithParam<MidPlaneCase>
{};

TEST_P(ProbeCurveMidPlane, IsTheReadout)
{
    const MidPlaneCase c = GetParam();
    const std::vector<ProbeCurveSample> samples = ProbeCurve(c.sliders);
    // ASSERT ends the test on a wrong size, before samples[300] could read past the end.
    ASSERT_EQ(samples.size(), 600u);
    const ProbeCurveSample &middle = samples[300];
    EXPECT_EQ(middle.positionRadii, 0.0);
    // Equality to the last bit: the middle column and the readout have to come out of the same
    // arithmetic, since even a rounding difference fails here.
    EXPECT_EQ(middle.pairMillitesla, FluxDensityMillitesla(c.sliders));
    EXPECT_EQ(FormatFixed(middle.pairMillitesla, 5, 3, ","), c.edit5);
}

INSTANTIATE_TEST_SUITE_P(
    ReadoutTable, ProbeCurveMidPlane,
    testing::Values(MidPlaneCase{"Start", {}, "0,692"},
                    MidPlaneCase{"SmallStrongCoil", With(100, 102, 5, 400, 500), "35,967"},
                    MidPlaneCase{"LargeWeakCoil", With(100, 102, 30, 50, 10), "0,015"},
                    MidPlaneCase{"Coincident", With(0, 102, 20, 154, 100), "0,968"},
                    MidPlaneCase{"FarApart", With(400, 102, 20, 154, 100), "0,087"},
                    MidPlaneCase{"ProbeTop", With(100, 10, 20, 154, 100), "0,392"},
                    MidPlaneCase{"ProbeBottom", With(100, 194, 20, 154, 100), "0,392"},
                    MidPlaneCase{"LargestOfAll", With(0, 10, 5, 400, 500), "200,710"},
                    MidPlaneCase{"SmallestOfAll", With(400, 10, 30, 50, 10), "0,001"}),
    [](const auto &info) { return std::string(info.param.name); });

// On the axis the 100-sample sum is exact: each coil gives the textbook
// mu0 n I R^2 / (2 (R^2 + a^2)^(3/2)) at axial distance a from its centre.
TEST(ProbeCurve, OnTheAxisEachCoilIsTheClosedForm)
{
    // Probe position 102 puts the line on the axis, where the closed form holds; the distances are
    // 1.00 R, 2.65 R and zero.
    for (const SliderPositions sliders :
         {With(100, 102, 20, 154, 100), With(265, 102, 5, 400, 500), With(0, 102, 30, 50, 10)}) {
        const double r = sliders.radius / 100.0;
        const double ni = sliders.turns * (sliders.current / 100.0);
        // The distance position counts hundredths of a radius, and h is half the distance in
        // metres: 100 at a radius of 20 cm gives 1.00 * 0.2 / 2 = 0.1 m.
        const double h = sliders.distance / 100.0 * r / 2;
        const auto coil = [&](double a) { return oracle::OnAxis(r, ni, a) * 1000; };
        for (const ProbeCurveSample &s : ProbeCurve(sliders)) {
            const double x = (s.column - 300) / 100.0 * r;
            // The left coil stands at -h and the right one at +h, hence x + h and x - h. Dividing
            // by the closed form makes 1e-12 a relative tolerance, equally strict for strong and
            // weak fields.
            EXPECT_NEAR(s.leftMillitesla / coil(x + h), 1, 1e-12) << s.column;
            EXPECT_NEAR(s.rightMillitesla / coil(x - h), 1, 1e-12) << s.column;
            EXPECT_NEAR(s.pairMillitesla / (oracle::PairOnAxis(r, ni, h, x) * 1000), 1, 1e-12)
                << s.column;
        }
    }
}

TEST(ProbeCurve, PositionsInRadiiAndCentimetres)
{
    const std::vector<ProbeCurveSample> samples = ProbeCurve(With(100, 102, 20, 154, 100));
    EXPECT_EQ(samples.front().column, 0);
    EXPECT_DOUBLE_EQ(samples.front().positionRadii, -3.0);
    EXPECT_DOUBLE_EQ(samples.front().positionCm, -60.0);
    EXPECT_DOUBLE_EQ(samples[350].positionRadii, 0.5);
    EXPECT_DOUBLE_EQ(samples[350].positionCm, 10.0);
    // The last column is 599, so the line ends at (599 - 300) / 100 = 2.99 radii; +3 itself is not
    // sampled.
    EXPECT_DOUBLE_EQ(samples.back().positionRadii, 2.99);
    EXPECT_DOUBLE_EQ(samples.back().positionCm, 59.8);
}

} // namespace
} // namespace koax
