// SPDX-License-Identifier: MIT
#include "field/readout.h"
#include "tests/field/field_test_values.h"
#include "tests/oracle/elliptic_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace koax {
namespace {

using test::With;

struct ReadoutCase {
    const char *name;
    SliderPositions sliders;
    double millitesla; // the 100-sample value, to the digits given
    const char *comma; // Edit5 with a comma
    const char *point; // Edit5 with a point
};

class Readout : public testing::TestWithParam<ReadoutCase>
{};

TEST_P(Readout, FluxDensityValueAndText)
{
    const ReadoutCase c = GetParam();
    // Six significant digits are known for most cases; three for the smallest value.
    const double tolerance = c.millitesla < 0.01 ? 5e-3 : 2e-5;
    // The quotient turns the tolerance into a relative one: 2e-5 allows about 0.004 mT at 200.707
    // but only 0.000014 mT at 0.69237.
    EXPECT_NEAR(FluxDensityMillitesla(c.sliders) / c.millitesla, 1.0, tolerance);
    EXPECT_EQ(ReadoutTexts(c.sliders, ",").fluxDensity, c.comma);
    EXPECT_EQ(ReadoutTexts(c.sliders, ".").fluxDensity, c.point);
}

// Empty braces take the default slider positions. LargestOnAxis can be worked by hand: with h = 0
// the field is mu0 n I / R = 4e-7 pi * 400 * 5 / 0.05 T, or 50.2655 mT. The text keeps five
// significant digits and pads to three decimals, so 200.707 shows as 200,710.
INSTANTIATE_TEST_SUITE_P(
    Cases, Readout,
    testing::Values(
        ReadoutCase{"Start", {}, 0.69237, "0,692", "0.692"},
        ReadoutCase{"SmallStrongCoil", With(100, 102, 5, 400, 500), 35.9671, "35,967", "35.967"},
        ReadoutCase{"LargeWeakCoil", With(100, 102, 30, 50, 10), 0.0149863, "0,015", "0.015"},
        ReadoutCase{"Coincident", With(0, 102, 20, 154, 100), 0.967611, "0,968", "0.968"},
        ReadoutCase{"FarApart", With(400, 102, 20, 154, 100), 0.0865457, "0,087", "0.087"},
        ReadoutCase{"ProbeTop", With(100, 10, 20, 154, 100), 0.392108, "0,392", "0.392"},
        ReadoutCase{"ProbeBottom", With(100, 194, 20, 154, 100), 0.392108, "0,392", "0.392"},
        ReadoutCase{"LargestOnAxis", With(0, 102, 5, 400, 500), 50.2655, "50,265", "50.265"},
        ReadoutCase{"LargestOfAll", With(0, 10, 5, 400, 500), 200.707, "200,710", "200.710"},
        ReadoutCase{"LargestOfAllBelow", With(0, 194, 5, 400, 500), 200.707, "200,710", "200.710"},
        ReadoutCase{"SmallestOfAll", With(400, 10, 30, 50, 10), 0.00129, "0,001", "0.001"},
        // Near the wire the sum gives 3,864 where the exact field would give 3,863.
        ReadoutCase{"NearWire", With(0, 10, 20, 154, 100), 3.86360, "3,864", "3.864"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Readout, StartTexts)
{
    const ReadoutFields texts = ReadoutTexts({}, ",");
    EXPECT_EQ(texts.radius, "20");
    EXPECT_EQ(texts.turns, "154");
    EXPECT_EQ(texts.current, "1");
    EXPECT_EQ(texts.fluxDensity, "0,692");
}

TEST(Readout, CurrentInGeneralFormat)
{
    struct Case {
        int current;
        const char *comma;
        const char *point;
    };
    // The position counts hundredths of an ampere, and the text drops trailing zeros and a
    // separator left with nothing after it: 10 gives 0,1, 154 gives 1,54 and 500 gives just 5.
    for (const Case c : {Case{100, "1", "1"}, Case{10, "0,1", "0.1"}, Case{154, "1,54", "1.54"},
                         Case{500, "5", "5"}, Case{333, "3,33", "3.33"}}) {
        EXPECT_EQ(ReadoutTexts(With(100, 102, 20, 154, c.current), ",").current, c.comma);
        EXPECT_EQ(ReadoutTexts(With(100, 102, 20, 154, c.current), ".").current, c.point);
    }
}

TEST(Readout, OnlyTheProbeOffsetFromTheAxisCounts)
{
    // k stops at 92 because 102 - 92 = 10 and 102 + 92 = 194 are the outermost probe positions
    // these tests use.
    for (int pd : {0, 100, 400})
        for (int k = 1; k <= 92; ++k) {
            SliderPositions above = With(pd, 102 - k, 20, 154, 100);
            SliderPositions below = With(pd, 102 + k, 20, 154, 100);
            ASSERT_EQ(ReadoutTexts(above, ",").fluxDensity, ReadoutTexts(below, ",").fluxDensity)
                << pd << ' ' << k;
        }
}

// On the axis the sum agrees with the closed form mu0 n I R^2 / (R^2 + h^2)^(3/2)
// for both coils together, far better than the three decimals shown.
TEST(Readout, OnAxisClosedForm)
{
    const double mu0 = 4e-7 * std::numbers::pi;
    for (int pd : {0, 37, 100, 250, 400})
        for (int radius : {5, 20, 30}) {
            const SliderPositions s = With(pd, 102, radius, 154, 100);
            const double r = radius / 100.0;
            // Half the coil distance in metres: pd = 250 at 30 cm gives 2.5 * 0.3 / 2 = 0.375 m.
            const double h = pd / 100.0 * r / 2;
            const double exact = oracle::PairCentre(r, 154 * 1.0, h) * 1000;
            EXPECT_NEAR(FluxDensityMillitesla(s) / exact, 1.0, 1e-12) << pd << ' ' << radius;
        }
    // Coincident coils: mu0 n I / R.
    EXPECT_NEAR(FluxDensityMillitesla(With(0, 102, 20, 154, 100)), mu0 * 154 / 0.2 * 1000, 1e-12);
}

TEST(Readout, NoSettingShowsZero)
{
    // Three decimals would read 0,000 once the field fell below 0.0005 mT. The weakest corner,
    // coils of 30 cm four radii apart with the probe far off the axis, has about 0.00129 mT and
    // still reads 0,001.
    for (int pd : {0, 400})
        for (int ps : {10, 102, 194})
            for (int radius : {5, 30})
                EXPECT_NE(ReadoutTexts(With(pd, ps, radius, 50, 10), ",").fluxDensity, "0,000");
}

// Shared by two tests: position is a distance position in DistanceLabel and a probe position in
// ProbeLabel.
struct LabelCase {
    int position;
    const char *comma;
    const char *point;
};

TEST(DistanceLabel, ShowsTheDistanceInUseBetweenSpaces)
{
    for (const LabelCase c :
         {LabelCase{100, " 1,00 ", " 1.00 "}, LabelCase{0, " 0,00 ", " 0.00 "},
          LabelCase{1, " 0,01 ", " 0.01 "}, LabelCase{3, " 0,03 ", " 0.03 "},
          LabelCase{99, " 0,99 ", " 0.99 "}, LabelCase{101, " 1,01 ", " 1.01 "},
          LabelCase{265, " 2,65 ", " 2.65 "}, LabelCase{287, " 2,87 ", " 2.87 "},
          LabelCase{400, " 4,00 ", " 4.00 "}}) {
        EXPECT_EQ(DistanceLabelText(c.position, ","), c.comma) << c.position;
        EXPECT_EQ(DistanceLabelText(c.position, "."), c.point) << c.position;
    }
}

// Every position shows P_d / 100, the distance the readout computes with,
// written here by integer arithmetic: two students who both read "2,00" have
// the same setting.
TEST(DistanceLabel, EveryPositionShowsItsHundredths)
{
    for (int pd = DistanceSlider.minimum; pd <= DistanceSlider.maximum; ++pd) {
        // Evaluated left to right, pd % 100 / 10 is the tens digit and pd % 10 the units digit:
        // 265 gives '6' and '5', with pd / 100 = 2 before the comma. The char casts are needed
        // because a braced list rejects the narrowing from int.
        const std::string hundredths = {char('0' + pd % 100 / 10), char('0' + pd % 10)};
        EXPECT_EQ(DistanceLabelText(pd, ","),
                  " " + std::to_string(pd / 100) + "," + hundredths + " ")
            << pd;
    }
}

TEST(ProbeLabel, ShowsTheOffsetInRadii)
{
    // The offset is the distance from 102, with 102 steps to a radius and no sign: 153 gives 51 /
    // 102 = 0.50, while 10 and 194 both give 92 / 102 = 0.902, shown as 0,90.
    for (const LabelCase c :
         {LabelCase{102, "0,00 R", "0.00 R"}, LabelCase{10, "0,90 R", "0.90 R"},
          LabelCase{194, "0,90 R", "0.90 R"}, LabelCase{153, "0,50 R", "0.50 R"}}) {
        EXPECT_EQ(ProbeLabelText(c.position, ","), c.comma) << c.position;
        EXPECT_EQ(ProbeLabelText(c.position, "."), c.point) << c.position;
    }
}

} // namespace
} // namespace koax
