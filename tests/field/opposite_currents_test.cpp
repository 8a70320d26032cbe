// SPDX-License-Identifier: MIT
// The pair with opposite currents in the field model: the gradient on the axis
// against its closed form, the field's antisymmetry, the readout, the field
// meter and the probe curve for the reversed current, and the homogeneity of
// the gradient. The oracles are the closed forms of the loop field (on the
// axis, and off it with the complete elliptic integrals), which share nothing
// with the 100-sample sum.
#include "field/axial_gradient.h"
#include "field/centre_field.h"
#include "field/centre_gradient.h"
#include "field/field_meter.h"
#include "field/homogeneity.h"
#include "field/line_density.h"
#include "field/pixel_scale.h"
#include "field/probe_curve.h"
#include "tests/oracle/elliptic_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace koax {
namespace {

constexpr CurrentSense Opposite = CurrentSense::Reverse;
constexpr CurrentSense Same = CurrentSense::Forward;

SliderPositions Sliders(int distance, int radius, int turns, int current,
                        CurrentSense rightCoil = Opposite, int probe = ProbeSlider.start)
{
    return {distance, probe, radius, turns, current, rightCoil};
}

// dB_x/dx on the axis in T/m from the program's sum, as the pictures present
// the field, for the readout's coils.
double ProgramGradient(const SliderPositions &s, double xRadii)
{
    const BasicCoilPair<double> coils = ReadoutCoilPair(s);
    return PresentedFieldSign * TeslaPerSum(s) *
           AxialSumGradient(coils, xRadii * coils.radius, 0.0);
}

// The same from the closed form of the on-axis field: the left coil's field
// points along +x at its centre, the right coil's as its sense says.
double ClosedFormGradient(const SliderPositions &s, double xRadii)
{
    const double radius = s.radius / 100.0;
    const double ampereTurns = s.turns * (s.current / 100.0);
    const double h = s.distance / 100.0 * radius / 2;
    const double x = xRadii * radius;
    const double sign = s.rightCoil == Same ? 1 : -1;
    return oracle::OnAxisDerivative(radius, ampereTurns, x + h) +
           sign * oracle::OnAxisDerivative(radius, ampereTurns, x - h);
}

struct GradientCase {
    const char *name;
    int distance, radius, turns, current;
};

class ClosedFormGradientOnTheAxis : public testing::TestWithParam<GradientCase>
{};

// On the axis there is no wire anywhere: the program's gradient agrees with
// the closed form to far more than five significant digits, at the centre and
// along the axis, for either sense; at the centre it is the textbook value.
TEST_P(ClosedFormGradientOnTheAxis, AgreesToFiveSignificantDigits)
{
    const GradientCase &c = GetParam();
    for (const CurrentSense sense : {Opposite, Same}) {
        const SliderPositions s = Sliders(c.distance, c.radius, c.turns, c.current, sense);
        for (const double x : {0.0, 0.13, -0.4, 0.8, 1.7, -2.5}) {
            const double program = ProgramGradient(s, x);
            const double exact = ClosedFormGradient(s, x);
            if (exact == 0) { // the same sense at the centre
                EXPECT_EQ(program, 0) << "x = " << x;
                continue;
            }
            EXPECT_LT(std::fabs(program / exact - 1), 5e-6) << "x = " << x << " R";
            // The derivation's own claim (field/axial_gradient.h).
            EXPECT_LT(std::fabs(program / exact - 1), 1e-9) << "x = " << x << " R";
        }
    }
    const SliderPositions s = Sliders(c.distance, c.radius, c.turns, c.current);
    const CentreGradient g = CentreGradientOf(s);
    const double exact = -ClosedFormGradient(s, 0) * 1000; // mT/m, a magnitude
    EXPECT_GT(exact, 0);
    EXPECT_LT(std::fabs(g.programMilliteslaPerMetre / exact - 1), 1e-9);
    EXPECT_LT(std::fabs(g.textbookMilliteslaPerMetre / exact - 1), 1e-13);
    EXPECT_LT(std::fabs(g.differencePercent), 1e-7);
    EXPECT_TRUE(g.textbookApplies);
    EXPECT_EQ(g.mostUniform, c.distance == 173);
}

// R, n, I and d over their ranges; the coils close together, where the two
// fields nearly cancel, and far apart.
INSTANTIATE_TEST_SUITE_P(Table, ClosedFormGradientOnTheAxis,
                         testing::Values(GradientCase{"Start", 100, 20, 154, 100},
                                         GradientCase{"MostUniform", 173, 20, 154, 100},
                                         GradientCase{"SmallStrong", 173, 5, 400, 500},
                                         GradientCase{"LargeWeak", 250, 30, 50, 10},
                                         GradientCase{"AlmostTogether", 1, 20, 154, 100},
                                         GradientCase{"Close", 7, 13, 333, 271},
                                         GradientCase{"Apart", 400, 5, 400, 500},
                                         GradientCase{"Odd", 137, 17, 77, 333}),
                         [](const auto &info) { return std::string(info.param.name); });

// Worked by hand for the start values: R = 0.2 m, n = 154, I = 1 A, h = 0.1 m:
// 3 * 4 pi 1e-7 * 154 * 0.04 * 0.1 / 0.05^(5/2) = 4.15419 mT/m.
TEST(CentreGradient, StartValuesWithOppositeCurrents)
{
    const CentreGradient g = CentreGradientOf(Sliders(100, 20, 154, 100));
    EXPECT_NEAR(g.textbookMilliteslaPerMetre, 4.15419, 1e-5);
    EXPECT_NEAR(g.programMilliteslaPerMetre, 4.15419, 1e-5);
    EXPECT_FALSE(g.mostUniform);
    EXPECT_EQ(MostUniformGradientDistance, static_cast<int>(std::round(std::sqrt(3.0) * 100)));
}

// With equal senses there is no gradient at the centre, and the formula (for
// opposite currents) is said not to apply; the Helmholtz formula is for equal
// senses only.
TEST(CentreGradient, EqualSensesHaveNone)
{
    for (int d : {0, 100, 173, 400}) {
        const CentreGradient g = CentreGradientOf(Sliders(d, 20, 154, 100, Same));
        EXPECT_EQ(g.programMilliteslaPerMetre, 0) << d;
        EXPECT_FALSE(g.textbookApplies);
    }
    EXPECT_TRUE(CentreFieldOf(Sliders(100, 20, 154, 100, Same)).textbookApplies);
    EXPECT_FALSE(CentreFieldOf(Sliders(100, 20, 154, 100, Opposite)).textbookApplies);
    EXPECT_LT(CentreFieldOf(Sliders(100, 20, 154, 100, Opposite)).programMillitesla, 1e-12);
}

// The coils together with opposite currents cancel everywhere: no field, no
// gradient, no homogeneity region, and no division by zero on the way.
TEST(OppositeCurrents, CoilsTogetherHaveNoField)
{
    const SliderPositions s = Sliders(0, 20, 154, 100);
    EXPECT_EQ(CentreGradientMilliteslaPerMetre(s), 0);
    const CentreGradient g = CentreGradientOf(s);
    EXPECT_EQ(g.textbookMilliteslaPerMetre, 0);
    EXPECT_EQ(g.differencePercent, 0);
    for (int probe : {10, 60, 102, 194})
        EXPECT_EQ(FluxDensityMillitesla(Sliders(0, 20, 154, 100, Opposite, probe)), 0);
    const HomogeneityExtent extent = HomogeneityExtentOf(DrawnCoilPair(0, Opposite), 0.01);
    EXPECT_FALSE(extent.defined);
    constexpr double levels[] = {0.01, 0.05, 0.10};
    for (const HomogeneityLevel &level : HomogeneityContours(DrawnCoilPair(0, Opposite), levels))
        EXPECT_TRUE(level.contours.empty());
    EXPECT_TRUE(HomogeneityExtentOf(DrawnCoilPair(0, Same), 0.01).defined);
}

// B_x is odd in x on the axis, bit for bit, and zero at the centre; B_y is
// even in x off the axis. For every kernel and distance.
TEST(OppositeCurrents, AxialFieldIsOddAlongTheAxis)
{
    for (LoopFieldKernel kernel : {LoopField, LoopFieldBaseline, LoopFieldExtended})
        for (int pd : {1, 37, 100, 173, 400}) {
            const CoilPair coils = DrawnCoilPair(pd, Opposite);
            const PairComponents<long double> centre =
                PairSum<long double>(CoilFieldsAt(coils, 0.0L, 0.0L, 0.0L, kernel));
            EXPECT_EQ(centre.axial, 0) << pd;
            for (const long double x : {0.0001L, 0.013L, 0.05L, 0.1234L}) {
                const auto at = [&](long double px, long double py) {
                    return PairSum<long double>(CoilFieldsAt(coils, px, py, 0.0L, kernel));
                };
                EXPECT_EQ(at(x, 0).axial, -at(-x, 0).axial) << pd << ' ' << x;
                EXPECT_NE(at(x, 0).axial, 0);
                EXPECT_EQ(at(x, 0.02L).axial, -at(-x, 0.02L).axial) << pd << ' ' << x;
                EXPECT_EQ(at(x, 0.02L).across, at(-x, 0.02L).across) << pd << ' ' << x;
            }
            // On the mid-plane the field is purely radial.
            for (const long double y : {0.01L, 0.04L, 0.07L, 0.14L}) {
                const PairComponents<long double> mid =
                    PairSum<long double>(CoilFieldsAt(coils, 0.0L, y, 0.0L, kernel));
                EXPECT_EQ(mid.axial, 0) << pd << ' ' << y;
                EXPECT_NE(mid.across, 0) << pd << ' ' << y;
            }
        }
}

// Near the centre the field on the axis points towards the centre from both
// sides, as the field meter shows it: B_x = -G x, and 0 at the centre.
TEST(OppositeCurrents, FieldMeterOnTheAxis)
{
    const SliderPositions s = Sliders(100, 20, 154, 100);
    const double g = CentreGradientMilliteslaPerMetre(s);
    const FieldMeterReading centre = FieldMeterAt(s, {0, 0});
    EXPECT_EQ(centre.axial, 0);
    EXPECT_LT(centre.magnitude, 1e-12); // the sum's rounding across the axis
    for (const double along : {1.0, 2.0, -2.0}) {
        const FieldMeterReading r = FieldMeterAt(s, {along, 0});
        const double x = along / 100 * 0.2; // metres
        EXPECT_NEAR(r.axial, -g * x, 2e-3 * g * std::fabs(x)) << along;
        EXPECT_EQ(r.axial, -FieldMeterAt(s, {-along, 0}).axial);
    }
    // At the coils' centres the field points towards the centre of the pair:
    // the left coil's keeps the sense of equal currents, the right one's is
    // turned round.
    EXPECT_GT(FieldMeterAt(s, {-50, 0}).axial, 0);
    EXPECT_LT(FieldMeterAt(s, {50, 0}).axial, 0);
    EXPECT_GT(FieldMeterAt(Sliders(100, 20, 154, 100, Same), {50, 0}).axial, 0);
    // On the mid-plane it points away from the axis, on either side.
    const FieldMeterReading above = FieldMeterAt(s, {0, 30});
    EXPECT_GT(above.radial, 0);
    EXPECT_NEAR(above.directionDegrees, 90, 1e-9);
    EXPECT_NEAR(FieldMeterAt(s, {0, -30}).directionDegrees, -90, 1e-9);
}

// The readout for opposite currents: |B| on the mid-plane at the probe line's
// distance, the meter's value there to the bit and the probe curve's at the
// mid-plane column, 0 on the axis, and the exact field away from the wires.
TEST(OppositeCurrents, ReadoutMeterAndProbeCurveAgree)
{
    for (int probe : {10, 40, 70, 101, 102, 103, 150, 194})
        for (int radius : {5, 20, 30})
            for (int distance : {1, 100, 173, 400}) {
                const SliderPositions s = Sliders(distance, radius, 154, 100, Opposite, probe);
                const double readout = FluxDensityMillitesla(s);
                const MeterPoint point{0, static_cast<double>(ProbeAxisPosition - probe),
                                       ProbePositionsPerRadius};
                EXPECT_EQ(FieldMeterAt(s, point).magnitude, readout) << probe;
                EXPECT_EQ(ProbeCurve(s)[CentreColumn].pairMillitesla, readout) << probe;
                if (probe == ProbeAxisPosition) {
                    EXPECT_LT(readout, 1e-12);
                    EXPECT_EQ(ReadoutTexts(s, ",").fluxDensity, "0,000");
                    continue;
                }
                // The exact field on the mid-plane, B_y of the two loops.
                const double rm = radius / 100.0;
                const double rho = std::fabs((probe - 102) * rm / 102);
                const oracle::PlaneField exact =
                    oracle::PairField(rm, 154 * 1.0, distance / 100.0 * rm / 2, false, 0, rho);
                EXPECT_EQ(exact.x, 0);
                // Away from the wires (0.9 R off the axis at distance 1 is
                // 0.1 R from them) the sum is the field to 1e-5.
                const double wire = std::hypot(distance / 200.0, 1 - rho / rm);
                if (wire > 0.15) {
                    EXPECT_NEAR(readout, std::fabs(exact.y) * 1000, 1e-5 * readout)
                        << probe << ' ' << radius << ' ' << distance;
                }
            }
}

// The probe curve follows the sense: the single coils' curves are the same
// magnitudes, the pair's is the magnitude of the vector sum (against the
// elliptic closed form away from the wires).
TEST(OppositeCurrents, ProbeCurveIsTheMagnitudeOfTheVectorSum)
{
    const SliderPositions same = Sliders(100, 20, 154, 100, Same, 60);
    const SliderPositions opposite = Sliders(100, 20, 154, 100, Opposite, 60);
    const std::vector<ProbeCurveSample> a = ProbeCurve(same);
    const std::vector<ProbeCurveSample> b = ProbeCurve(opposite);
    const double rho = (102 - 60) * 0.2 / 102;
    int compared = 0;
    for (int column = 0; column < ProbeCurveSamples; ++column) {
        EXPECT_EQ(a[column].leftMillitesla, b[column].leftMillitesla);
        EXPECT_EQ(a[column].rightMillitesla, b[column].rightMillitesla);
        const double x = (column - 300) / 100.0 * 0.2;
        const oracle::PlaneField exact = oracle::PairField(0.2, 154, 0.1, false, x, rho);
        const double wire = std::min(std::hypot(x / 0.2 - 0.5, 1 - rho / 0.2),
                                     std::hypot(x / 0.2 + 0.5, 1 - rho / 0.2));
        if (wire > 0.15) {
            EXPECT_NEAR(b[column].pairMillitesla, std::hypot(exact.x, exact.y) * 1000,
                        1e-5 * b[column].pairMillitesla + 1e-12)
                << column;
            ++compared;
        }
    }
    EXPECT_GT(compared, 500);
    // The curve is symmetric about the mid-plane, column 300 against 300 - k.
    for (int k = 1; k < 300; ++k)
        EXPECT_NEAR(b[300 + k].pairMillitesla, b[300 - k].pairMillitesla,
                    1e-12 * b[300 + k].pairMillitesla);
}

// The start rule of the lines with opposite currents.
TEST(OppositeCurrents, LineDensityStartsBetweenTheAxisAndTheWire)
{
    for (int pd : {0, 100, 400}) {
        EXPECT_EQ(DensityFor(LineDensity::Low, pd, Opposite).lastLine, 5);
        EXPECT_EQ(DensityFor(LineDensity::Medium, pd, Opposite).lastLine, 10);
        EXPECT_EQ(DensityFor(LineDensity::High, pd, Opposite).lastLine, 20);
        for (LineDensity d : {LineDensity::Low, LineDensity::Medium, LineDensity::High}) {
            EXPECT_EQ(DensityFor(d, pd, Opposite).divisor, DensityFor(d, pd).divisor);
            EXPECT_EQ(DensityFor(d, pd, Same).lastLine, DensityFor(d, pd).lastLine);
        }
    }
}

// The quantity the homogeneity measures follows the senses.
TEST(GradientHomogeneity, QuantityFollowsTheSenses)
{
    EXPECT_EQ(HomogeneityQuantityOf(DrawnCoilPair(100)), HomogeneityQuantity::FieldMagnitude);
    EXPECT_EQ(HomogeneityQuantityOf(DrawnCoilPair(100, Same)), HomogeneityQuantity::FieldMagnitude);
    EXPECT_EQ(HomogeneityQuantityOf(DrawnCoilPair(100, Opposite)),
              HomogeneityQuantity::AxialGradient);
}

// The deviation of dB_x/dx from its centre value, on the axis against the
// closed form and off it against the elliptic field's derivative (by
// differences of the exact field, which share nothing with the sum).
TEST(GradientHomogeneity, DeviationAgainstTheClosedForms)
{
    for (int pd : {100, 150, 173, 250}) {
        const CoilPair coils = DrawnCoilPair(pd, Opposite);
        EXPECT_EQ(HomogeneityDeviation(coils, {0, 0}), 0);
        const SliderPositions s = Sliders(pd, 5, 1, 100); // R = 0.05 m, the drawn coils
        const double centre = ClosedFormGradient(s, 0);
        for (const double x : {0.1, 0.3, 0.6, 1.2}) {
            const double exact = std::fabs(ClosedFormGradient(s, x) - centre) / std::fabs(centre);
            EXPECT_NEAR(HomogeneityDeviation(coils, {x, 0}), exact, 1e-8) << pd << ' ' << x;
        }
        const double h = pd / 100.0 * 0.025;
        const auto exactGradient = [h](double x, double y) {
            constexpr double delta = 1e-6;
            return (oracle::PairField(0.05, 1, h, false, x + delta, y).x -
                    oracle::PairField(0.05, 1, h, false, x - delta, y).x) /
                   (2 * delta);
        };
        const double g0 = exactGradient(0, 0);
        EXPECT_NEAR(g0, centre, 1e-7 * std::fabs(centre));
        for (const PlanePoint p : {PlanePoint{0, 0.2}, PlanePoint{0, 0.5}, PlanePoint{0.2, 0.3},
                                   PlanePoint{0.4, 0.1}, PlanePoint{1.5, 1.5}}) {
            const double exact =
                std::fabs(exactGradient(p.x * 0.05, p.y * 0.05) - g0) / std::fabs(g0);
            EXPECT_NEAR(HomogeneityDeviation(coils, p), exact, 1e-6)
                << pd << " at " << p.x << ", " << p.y;
        }
    }
}

// The 1 % region's extent along the axis, against the closed form bisected
// independently; across the axis against the elliptic field.
TEST(GradientHomogeneity, ExtentOfTheOnePercentRegion)
{
    for (int pd : {100, 150, 173, 180, 250}) {
        const SliderPositions s = Sliders(pd, 5, 1, 100);
        const double centre = ClosedFormGradient(s, 0);
        const auto deviation = [&](double x) {
            return std::fabs(ClosedFormGradient(s, x) - centre) / std::fabs(centre);
        };
        double inside = 0, outside = 0.005;
        while (deviation(outside) < 0.01 && outside < 3)
            inside = outside, outside += 0.005;
        while (outside - inside > 1e-9) {
            const double middle = (inside + outside) / 2;
            (deviation(middle) < 0.01 ? inside : outside) = middle;
        }
        const HomogeneityExtent extent = HomogeneityExtentOf(DrawnCoilPair(pd, Opposite), 0.01);
        EXPECT_TRUE(extent.defined);
        EXPECT_NEAR(extent.alongAxis, inside, 1e-5) << pd;

        const double h = pd / 100.0 * 0.025;
        const auto across = [h](double yRadii) {
            constexpr double delta = 1e-6;
            const double y = yRadii * 0.05;
            return (oracle::PairField(0.05, 1, h, false, delta, y).x -
                    oracle::PairField(0.05, 1, h, false, -delta, y).x) /
                   (2 * delta);
        };
        const double g0 = across(0);
        const auto acrossDeviation = [&](double y) {
            return std::fabs(across(y) - g0) / std::fabs(g0);
        };
        inside = 0, outside = 0.005;
        while (acrossDeviation(outside) < 0.01 && outside < 3)
            inside = outside, outside += 0.005;
        while (outside - inside > 1e-9) {
            const double middle = (inside + outside) / 2;
            (acrossDeviation(middle) < 0.01 ? inside : outside) = middle;
        }
        EXPECT_NEAR(extent.acrossAxis, inside, 1e-4) << pd;
    }
}

// Most uniform at d = sqrt 3 R: there the second derivative of the gradient
// along the axis vanishes, so a small step from the centre changes it by
// far less than at distances either side.
TEST(GradientHomogeneity, MostUniformAtSqrt3Radii)
{
    const auto near = [](int pd) {
        return HomogeneityDeviation(DrawnCoilPair(pd, Opposite), {0.05, 0});
    };
    const double best = near(MostUniformGradientDistance);
    EXPECT_LT(best * 20, near(150));
    EXPECT_LT(best * 20, near(200));
    // What is left at 1.73 radii is the 0.0002 radii to sqrt 3.
    EXPECT_LT(best, 5e-5);
}

// The contour lines of the gradient: mirror images in the four quadrants,
// and the 1 % line crosses the axis where the extent says.
TEST(GradientHomogeneity, ContoursAreSymmetricAndMeetTheExtent)
{
    constexpr double levels[] = {0.01, 0.05, 0.10};
    const CoilPair coils = DrawnCoilPair(173, Opposite);
    const std::vector<HomogeneityLevel> result = HomogeneityContours(coils, levels);
    ASSERT_EQ(result.size(), 3u);
    const HomogeneityExtent extent = HomogeneityExtentOf(coils, 0.01);
    int onAxis = 0;
    for (const Contour &contour : result[0].contours)
        for (std::size_t k = 1; k < contour.size(); ++k) {
            const PlanePoint a = contour[k - 1], b = contour[k];
            if ((a.y > 0) != (b.y > 0) && std::fabs(a.x) < 1) {
                const double x = a.x + (b.x - a.x) * (0 - a.y) / (b.y - a.y);
                EXPECT_NEAR(std::fabs(x), extent.alongAxis, 0.01);
                ++onAxis;
            }
        }
    EXPECT_GE(onAxis, 2);
    // Every point of a level's lines has its mirror images among them.
    const auto key = [](double x, double y) {
        return std::pair{std::llround(x * 1e6), std::llround(y * 1e6)};
    };
    for (const HomogeneityLevel &level : result) {
        ASSERT_FALSE(level.contours.empty());
        std::set<std::pair<long long, long long>> points;
        for (const Contour &contour : level.contours)
            for (const PlanePoint &p : contour)
                points.insert(key(p.x, p.y));
        for (const Contour &contour : level.contours)
            for (const PlanePoint &p : contour) {
                ASSERT_TRUE(points.count(key(-p.x, p.y))) << p.x << ", " << p.y;
                ASSERT_TRUE(points.count(key(p.x, -p.y))) << p.x << ", " << p.y;
            }
    }
}

} // namespace
} // namespace koax
