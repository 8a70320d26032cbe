// SPDX-License-Identifier: MIT
// The millitesla scale of the strength curves against the closed form on the
// axis, the fixed scale's choice, and the texts of the labelled view.

#include "field/coil_pair.h"
#include "field/loop_field.h"
#include "field/strength_scale.h"
#include "tests/field/field_test_values.h"
#include "tests/oracle/elliptic_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace koax {
namespace {

// Both coils of radius r (m), n turns, current i (A), centres at +-h (m), on
// the axis at their midpoint: mu0 n i r^2 / (r^2 + h^2)^(3/2), in mT.
double CentreMillitesla(double r, double n, double i, double h)
{
    return oracle::PairCentre(r, n * i, h) * 1000;
}

struct ScaleCase {
    const char *name;
    SliderPositions sliders;
};

// Named in the test's name, not as bytes.
void PrintTo(const ScaleCase &c, std::ostream *os)
{
    *os << c.name;
}

class MilliteslaPerSumTest : public ::testing::TestWithParam<ScaleCase>
{};

// The drawn loops have the radius 0.05 m; their sum at the picture's centre,
// times the factor, is the flux density of the set coils at theirs.
TEST_P(MilliteslaPerSumTest, TurnsTheDrawnSumIntoTheSetCoilsField)
{
    const SliderPositions &s = GetParam().sliders;
    const long double h = HalfDistance(s.distance);
    // The curves plot magnitudes; the sign of the sum is the field's direction.
    const long double sum =
        std::fabs(LoopField(0 + h, 0, 0, 0.05L).AxialSum + LoopField(0 - h, 0, 0, 0.05L).AxialSum);
    const double r = s.radius / 100.0;
    const double expected =
        CentreMillitesla(r, s.turns, s.current / 100.0, s.distance / 100.0 * r / 2);
    EXPECT_NEAR(static_cast<double>(sum * MilliteslaPerSum(s)), expected, expected * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Settings, MilliteslaPerSumTest,
                         ::testing::Values(ScaleCase{"start", {100, 102, 20, 154, 100}},
                                           ScaleCase{"strongest", {0, 102, 5, 400, 500}},
                                           ScaleCase{"weakest", {400, 102, 30, 50, 10}},
                                           ScaleCase{"helmholtz_small", {100, 102, 7, 311, 37}},
                                           ScaleCase{"apart", {250, 102, 13, 50, 500}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Settings with the same n I / R have the same factor, bit for bit, so a fixed
// scale keeps every pixel of the curves.
TEST(MilliteslaPerSum, ProportionalSettingsAlike)
{
    const SliderPositions base{100, 102, 10, 100, 100};
    for (const SliderPositions &s :
         {SliderPositions{100, 102, 20, 200, 100}, SliderPositions{100, 102, 20, 100, 200},
          SliderPositions{100, 102, 30, 150, 200}, SliderPositions{100, 102, 5, 50, 100},
          SliderPositions{100, 102, 5, 100, 50}})
        EXPECT_EQ(MilliteslaPerSum(s), MilliteslaPerSum(base))
            << s.radius << " cm, " << s.turns << ", " << s.current;
}

// The view's own scale: 0.056 pixels per unit of the sum whatever the settings;
// the fixed one: 5 pixels per mT, so that the largest value on the axis of any
// setting (50.2655 mT) stays inside the 303 pixels above the axis.
TEST(StrengthScale, OwnAndFixed)
{
    const SliderPositions start;
    const StrengthScale own = StrengthScaleFor(start, false);
    EXPECT_EQ(own.pixelsPerSum, 0.056L);
    // At the start values 0.69237 mT rise 201 pixels (the curve's flat top).
    EXPECT_NEAR(0.69237 * own.pixelsPerMillitesla, 201.4, 0.1);

    const SliderPositions strongest{0, 102, 5, 400, 500};
    const StrengthScale fixed = StrengthScaleFor(strongest, true);
    EXPECT_EQ(fixed.pixelsPerMillitesla, 5);
    const long double centre = std::fabs(2 * LoopField(0, 0, 0, 0.05L).AxialSum);
    const long double pixels = centre * fixed.pixelsPerSum;
    EXPECT_NEAR(static_cast<double>(pixels), 50.2655 * 5, 0.01);
    EXPECT_LT(pixels, 303);
    // Twice the current, twice the pixels per unit of the sum.
    EXPECT_EQ(StrengthScaleFor({100, 102, 20, 154, 200}, true).pixelsPerSum,
              2 * StrengthScaleFor({100, 102, 20, 154, 100}, true).pixelsPerSum);
}

struct TextCase {
    double value;
    const char *comma;
    const char *point;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.value;
}

class TickNumberTextTest : public ::testing::TestWithParam<TextCase>
{};

TEST_P(TickNumberTextTest, ThreeSignificantDigits)
{
    EXPECT_EQ(TickNumberText(GetParam().value, ","), GetParam().comma);
    EXPECT_EQ(TickNumberText(GetParam().value, "."), GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TickNumberTextTest,
    ::testing::Values(TextCase{0.16159, "0,162", "0.162"}, TextCase{19.4, "19,4", "19.4"},
                      TextCase{9.996, "10,0", "10.0"}, TextCase{247.0, "247", "247"},
                      TextCase{1234.4, "1234", "1234"}, TextCase{0.0183, "0,0183", "0.0183"},
                      TextCase{0.000741, "0,0007", "0.0007"}, TextCase{0, "0", "0"}));

struct ProbeCase {
    int probe;
    const char *text;
};

void PrintTo(const ProbeCase &c, std::ostream *os)
{
    *os << "P_s = " << c.probe;
}

class SignedProbeLabelTest : public ::testing::TestWithParam<ProbeCase>
{};

TEST_P(SignedProbeLabelTest, SideOfTheAxis)
{
    EXPECT_EQ(SignedProbeLabelText(GetParam().probe, ","), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Positions, SignedProbeLabelTest,
                         ::testing::Values(ProbeCase{10, "+0,90 R"}, ProbeCase{194, "\u22120,90 R"},
                                           ProbeCase{102, "0,00 R"}, ProbeCase{101, "+0,01 R"},
                                           ProbeCase{103, "\u22120,01 R"},
                                           ProbeCase{51, "+0,50 R"}));

// Round ticks: the major step the smallest of 1, 2, 5 x 10^k mT at least 40
// pixels long, minors a fifth of it (a quarter of a 2), up to the reach.
struct RoundTickCase {
    const char *name;
    double pixelsPerMillitesla;
    double reach;
    double step;
    double minorStep;
    std::vector<double> major;
    std::size_t minorCount;
};

class RoundTicksTest : public ::testing::TestWithParam<RoundTickCase>
{};

TEST_P(RoundTicksTest, StepsOfOneTwoOrFive)
{
    const RoundTickCase &c = GetParam();
    const RoundTicks ticks = RoundTicksFor(c.pixelsPerMillitesla, c.reach);
    EXPECT_DOUBLE_EQ(ticks.step, c.step);
    EXPECT_DOUBLE_EQ(ticks.minorStep, c.minorStep);
    ASSERT_EQ(ticks.major.size(), c.major.size());
    for (std::size_t i = 0; i < c.major.size(); ++i)
        EXPECT_NEAR(ticks.major[i], c.major[i], 1e-12 * c.major[i]);
    EXPECT_EQ(ticks.minor.size(), c.minorCount);
    for (const double value : ticks.minor)
        EXPECT_GT(std::fabs(std::remainder(value, ticks.step)), ticks.minorStep / 2) << value;
}

INSTANTIATE_TEST_SUITE_P(
    Scales, RoundTicksTest,
    ::testing::Values(
        // The fixed scale: 5 pixels per mT over the 288 pixels of the scale line.
        RoundTickCase{"FixedScale", 5, 288, 10, 2, {10, 20, 30, 40, 50}, 28 - 5},
        // 40 pixels exactly are enough.
        RoundTickCase{"ExactlyForty", 4, 200, 10, 2, {10, 20, 30, 40, 50}, 25 - 5},
        RoundTickCase{"Twos", 30, 288, 2, 0.5, {2, 4, 6, 8}, 19 - 4},
        RoundTickCase{"Fives", 10, 288, 5, 1, {5, 10, 15, 20, 25}, 28 - 5},
        RoundTickCase{"Hundreds", 0.5, 288, 100, 20, {100, 200, 300, 400, 500}, 28 - 5},
        RoundTickCase{"Hundredths", 1000, 288, 0.05, 0.01, {0.05, 0.1, 0.15, 0.2, 0.25}, 28 - 5}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoundTickText, AsManyDecimalsAsTheStep)
{
    EXPECT_EQ(RoundTickText(20, 10, ","), "20");
    EXPECT_EQ(RoundTickText(2.5, 0.5, ","), "2,5");
    EXPECT_EQ(RoundTickText(0.15, 0.05, "."), "0.15");
    EXPECT_EQ(RoundTickText(400, 100, ","), "400");
}

} // namespace
} // namespace koax
