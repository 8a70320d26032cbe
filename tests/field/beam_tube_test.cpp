// SPDX-License-Identifier: MIT
// The fine-beam tube: the electron's constants and speed, the mid-plane field
// against the field meter and the elliptic closed form, the beam in a
// homogeneous field against the exact circle, its sense against the Lorentz
// force, its ends, the traced diameter between Helmholtz coils against the
// homogeneous formula, and e / m_e from a diameter.
#include "field/beam_tube.h"
#include "field/field_meter.h"
#include "field/physical_constants.h"
#include "field/readout.h"
#include "tests/field/field_test_values.h"
#include "tests/oracle/elliptic_loop.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace koax {
namespace {

using test::Mu0;

// The CODATA 2018 values, written out again so that a mistyped digit in the
// program's constants shows.
constexpr double CodataCharge = 1.602176634e-19;          // C
constexpr double CodataMass = 9.1093837015e-31;           // kg
constexpr double CodataRestEnergyVolts = 0.51099895000e6; // m_e c^2 / e in V

// r = m_e v / (e B) = sqrt(2 U m_e / e) / B.
double CircleRadius(double voltage, double tesla)
{
    return std::sqrt(2 * voltage * CodataMass / CodataCharge) / tesla;
}

// Twice the area the closed polyline encloses, counter-clockwise positive.
double SignedArea(const std::vector<TubePoint> &points)
{
    double twice = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const TubePoint &a = points[k];
        const TubePoint &b = points[(k + 1) % points.size()];
        twice += a.right * b.up - b.right * a.up;
    }
    return twice / 2;
}

TubeField Constant(double tesla)
{
    return [tesla](double) { return tesla; };
}

TEST(ElectronConstants, AgreeWithEachOtherAndWithTheRestEnergy)
{
    EXPECT_EQ(ElementaryCharge, CodataCharge);
    EXPECT_EQ(ElectronMass, CodataMass);
    EXPECT_NEAR(ElectronChargeToMass / (CodataCharge / CodataMass), 1, 1e-10);
    EXPECT_NEAR(ElectronMass * SpeedOfLight * SpeedOfLight / ElementaryCharge /
                    CodataRestEnergyVolts,
                1, 1e-10);
}

// v = sqrt(2 U e / m_e), and its relativistic excess below 300 V as the
// header states it.
TEST(ElectronSpeed, FromTheVoltage)
{
    EXPECT_NEAR(ElectronSpeed(50) / 4193828.812386, 1, 1e-12);
    EXPECT_NEAR(ElectronSpeed(100) / 5930969.584748, 1, 1e-12);
    EXPECT_NEAR(ElectronSpeed(300) / 10272740.658928, 1, 1e-12);
    const double gamma = 1 + 300 / CodataRestEnergyVolts;
    const double relativistic = SpeedOfLight * std::sqrt(1 - 1 / (gamma * gamma));
    EXPECT_NEAR(ElectronSpeed(300) / relativistic - 1, 4.4e-4, 0.05e-4);
}

struct CircleCase {
    const char *name;
    double voltage;
    double tesla;
};

class HomogeneousCircle : public testing::TestWithParam<CircleCase>
{};

// In a constant field the beam closes on itself as the circle of radius
// sqrt(2 U m_e / e) / B tangent to the gun, counter-clockwise, once round.
TEST_P(HomogeneousCircle, ClosesAsTheExactCircle)
{
    const CircleCase c = GetParam();
    const double r = CircleRadius(c.voltage, c.tesla);
    const BeamPath path = TraceBeam(c.voltage, Constant(c.tesla));
    ASSERT_EQ(path.end, BeamEnd::Closed);
    ASSERT_GE(path.points.size(), 720u);
    for (const TubePoint &p : path.points)
        ASSERT_NEAR(std::hypot(p.right, p.up - (GunUp + r)) / r, 1, 1e-3);
    const TubePoint &last = path.points.back();
    EXPECT_LT(std::hypot(last.right, last.up - GunUp), 1e-3 * r);
    EXPECT_NEAR(path.tracedDiameter / (2 * r), 1, 1e-3);
    EXPECT_NEAR(SignedArea(path.points) / (std::numbers::pi * r * r), 1, 1e-3);
    EXPECT_NEAR(HomogeneousRadius(c.voltage, c.tesla) / r, 1, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Cases, HomogeneousCircle,
                         testing::Values(CircleCase{"Start100V", 100, 0.692e-3},
                                         CircleCase{"Widest300V", 300, 0.974e-3},
                                         CircleCase{"Small50V", 50, 3e-3},
                                         CircleCase{"Tiny50VStrongestField", 50, 36e-3}),
                         [](const auto &info) { return std::string(info.param.name); });

// F = -e v x B at the gun, in the view's right-handed frame (right, up,
// towards the viewer), with the beam leaving to the right: its first step
// bends the way F points, and the path turns that way round.
TEST(BeamSense, TurnsAsTheLorentzForceSays)
{
    for (const double tesla : {0.692e-3, -0.692e-3}) {
        const std::array<double, 3> v{1, 0, 0};
        const std::array<double, 3> b{0, 0, tesla};
        const double forceUp = -CodataCharge * (v[2] * b[0] - v[0] * b[2]);
        const BeamPath path = TraceBeam(100, Constant(tesla));
        ASSERT_GE(path.points.size(), 3u);
        EXPECT_GT((path.points[2].up - GunUp) * forceUp, 0) << tesla;
        if (tesla > 0)
            EXPECT_GT(SignedArea(path.points), 0);
        else
            EXPECT_EQ(path.tracedDiameter, 0);
    }
    // The coils in the field meter's sense: B along +x, at the viewer, so
    // upwards; both currents turned round, downwards.
    BeamTubeSettings same;
    const BeamTube up = ComputeBeamTube(same);
    EXPECT_GT(FieldMeterAt(same.sliders, {0, 0, 100}).axial, 0);
    EXPECT_GT(up.path.points[2].up, GunUp);
    BeamTubeSettings reversed;
    reversed.left = reversed.right = CurrentSense::Reverse;
    const BeamTube down = ComputeBeamTube(reversed);
    EXPECT_EQ(down.field, MidPlaneField::Axial);
    EXPECT_LT(down.path.points[2].up, GunUp);
    EXPECT_EQ(down.path.end, BeamEnd::Glass);
}

struct EndCase {
    const char *name;
    double voltage;
    double tesla;
    int maxCount;
    BeamEnd end;
    std::size_t points; // 0: not checked
};

class BeamEnds : public testing::TestWithParam<EndCase>
{};

// A beam that does not close ends on the glass, on the circle it runs on;
// one in a field that is not finite ends where it stands.
TEST_P(BeamEnds, WhereAndWhy)
{
    const EndCase c = GetParam();
    BeamSteps steps;
    steps.maxCount = c.maxCount;
    const BeamPath path = TraceBeam(c.voltage, Constant(c.tesla), steps);
    EXPECT_EQ(path.end, c.end);
    if (c.points) {
        EXPECT_EQ(path.points.size(), c.points);
    }
    const TubePoint &last = path.points.back();
    for (const TubePoint &p : path.points) {
        ASSERT_TRUE(std::isfinite(p.right) && std::isfinite(p.up));
        ASSERT_LE(std::hypot(p.right, p.up), BulbRadius * (1 + 1e-12));
    }
    if (c.end != BeamEnd::Glass)
        return;
    EXPECT_NEAR(std::hypot(last.right, last.up), BulbRadius, 1e-12);
    if (c.tesla == 0) {
        EXPECT_NEAR(last.right, std::sqrt(0.08 * 0.08 - 0.05 * 0.05), 1e-12);
        EXPECT_NEAR(last.up, GunUp, 1e-12);
    } else {
        const double r = std::copysign(CircleRadius(c.voltage, std::fabs(c.tesla)), c.tesla);
        EXPECT_NEAR(std::hypot(last.right, last.up - (GunUp + r)), std::fabs(r), 1e-6);
    }
}

constexpr double Infinite = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamEnds,
    testing::Values(EndCase{"NoFieldStraightToTheGlass", 100, 0, 20000, BeamEnd::Glass, 0},
                    EndCase{"WeakFieldWideArc", 300, 0.3e-3, 20000, BeamEnd::Glass, 0},
                    EndCase{"ReversedFieldDownwards", 100, -0.692e-3, 20000, BeamEnd::Glass, 0},
                    EndCase{"FieldNotFinite", 100, Infinite, 20000, BeamEnd::OnWire, 1},
                    EndCase{"StepLimit", 100, 0.692e-3, 10, BeamEnd::StepLimit, 11}),
    [](const auto &info) { return std::string(info.param.name); });

// The field of one n-turn loop of radius a along its axis at (rho, z), from
// the complete elliptic integrals (Smythe, Static and Dynamic Electricity):
// B_z = mu0 n I / (2 pi) / sqrt((a + rho)^2 + z^2)
//       [K(k) + (a^2 - rho^2 - z^2) / ((a - rho)^2 + z^2) E(k)],
// k^2 = 4 a rho / ((a + rho)^2 + z^2).
double LoopAxialTesla(double a, double nI, double rho, double z)
{
    const double sum = (a + rho) * (a + rho) + z * z;
    const double k = std::sqrt(4 * a * rho / sum);
    return Mu0 * nI / (2 * std::numbers::pi) / std::sqrt(sum) *
           (std::comp_ellint_1(k) +
            (a * a - rho * rho - z * z) / ((a - rho) * (a - rho) + z * z) * std::comp_ellint_2(k));
}

// B_x on the mid-plane: the field meter's axial reading to the bit, the
// readout's value at the centre, and the elliptic closed form across the bulb;
// zero for opposite currents.
TEST(MidPlaneField, IsTheMetersAndTheClosedForm)
{
    for (const SliderPositions s :
         {SliderPositions{100, 102, 20, 154, 100}, SliderPositions{300, 102, 20, 154, 420},
          SliderPositions{0, 102, 30, 400, 500}, SliderPositions{250, 102, 12, 77, 333}}) {
        SCOPED_TRACE(s.distance);
        const BasicCoilPair<double> coils = ReadoutCoilPair(s);
        const double perSum = TeslaPerSum(s);
        const double rm = s.radius / 100.0;
        EXPECT_EQ(std::fabs(MidPlaneAxialTesla(coils, perSum, 0)) * 1000, FluxDensityMillitesla(s));
        for (const double across : {0.0, 7.0, 25.0, 40.0}) {
            const double rho = std::fabs(across * rm / 100);
            EXPECT_EQ(MidPlaneAxialTesla(coils, perSum, rho) * 1000,
                      FieldMeterAt(s, {0, across, 100}).axial);
        }
        const double h = s.distance / 100.0 * rm / 2;
        const double nI = s.turns * s.current / 100.0;
        for (const double rho : {0.0, 0.02, 0.05, 0.08}) {
            const double exact = 2 * LoopAxialTesla(rm, nI, rho, h);
            EXPECT_NEAR(MidPlaneAxialTesla(coils, perSum, rho) / exact, 1, 1e-9) << rho;
        }
        BasicCoilPair<double> opposite = coils;
        opposite.right = CurrentSense::Reverse;
        EXPECT_EQ(MidPlaneFieldOf(coils), MidPlaneField::Axial);
        EXPECT_EQ(MidPlaneFieldOf(opposite), MidPlaneField::Radial);
        EXPECT_EQ(MidPlaneAxialTesla(opposite, perSum, 0.03), 0);
    }
}

struct HelmholtzCase {
    const char *name;
    int voltage;
    int current; // P_I
};

class HelmholtzBeam : public testing::TestWithParam<HelmholtzCase>
{};

// At d = R, R = 20 cm, n = 154 the traced beam's diameter is the homogeneous
// formula's to 1 %, with B0 = (4/5)^(3/2) mu0 n I / R, for diameters from 2
// to 10 cm; the readout shows the readout's centre field.
TEST_P(HelmholtzBeam, DiameterIsTheHomogeneousOne)
{
    const HelmholtzCase c = GetParam();
    BeamTubeSettings settings;
    settings.sliders = {100, 102, 20, 154, c.current};
    settings.voltage = c.voltage;
    const double b0 = oracle::PairCentre(0.2, 154 * (c.current / 100.0), 0.1);
    const double diameter = 2 * CircleRadius(c.voltage, b0);
    ASSERT_GE(diameter, 0.0199);
    ASSERT_LE(diameter, 0.1001);

    const BeamTube tube = ComputeBeamTube(settings);
    EXPECT_EQ(tube.field, MidPlaneField::Axial);
    EXPECT_EQ(tube.voltage, c.voltage);
    EXPECT_EQ(tube.centreTesla * 1000, FluxDensityMillitesla(settings.sliders));
    EXPECT_NEAR(*tube.homogeneousDiameter / diameter, 1, 1e-9);
    EXPECT_EQ(*tube.homogeneousDiameter, 2 * *tube.homogeneousRadius);
    EXPECT_EQ(tube.path.end, BeamEnd::Closed);
    EXPECT_EQ(*tube.tracedDiameter, tube.path.tracedDiameter);
    EXPECT_NEAR(*tube.tracedDiameter / diameter, 1, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelmholtzBeam,
    testing::Values(HelmholtzCase{"D2cm", 50, 344}, HelmholtzCase{"D4cm", 50, 172},
                    HelmholtzCase{"D6cm", 100, 162}, HelmholtzCase{"D8cm", 200, 172},
                    HelmholtzCase{"D9_7cmStart", 100, 100}, HelmholtzCase{"D10cm", 300, 169}),
    [](const auto &info) { return std::string(info.param.name); });

// At d = 3 R the field falls off the axis (by 3.5 % at 5 cm and 9 % at the
// glass, the closed form above), so the beam bends less than the centre field says:
// its circle is wider than the homogeneous one and no longer closes at the
// gun. The step is fine enough that a quarter of it changes the diameter and
// the end by far less than the picture shows.
TEST(InhomogeneousBeam, WiderThanTheHomogeneousCircleAndConverged)
{
    BeamTubeSettings settings;
    settings.sliders = {300, 102, 20, 154, 420};
    settings.voltage = 50;
    const double rm = 0.2, h = 0.3, nI = 154 * 4.2;
    ASSERT_LT(LoopAxialTesla(rm, nI, 0.05, h), 0.97 * LoopAxialTesla(rm, nI, 0, h));

    const BeamTube tube = ComputeBeamTube(settings);
    ASSERT_EQ(tube.path.end, BeamEnd::Closed);
    EXPECT_GT(*tube.tracedDiameter / *tube.homogeneousDiameter, 1.015);
    const TubePoint &last = tube.path.points.back();
    EXPECT_GT(std::hypot(last.right, last.up - GunUp), 1e-3);

    BeamSteps quarter;
    quarter.maxTurn /= 4;
    quarter.maxLength /= 4;
    const BeamTube fine = ComputeBeamTube(settings, LoopField, quarter);
    EXPECT_NEAR(*fine.tracedDiameter / *tube.tracedDiameter, 1, 1e-5);
    const TubePoint &fineLast = fine.path.points.back();
    EXPECT_LT(std::hypot(fineLast.right - last.right, fineLast.up - last.up), 1e-6);
}

// Coils whose rings pass through the glass (R^2 + h^2 < 8^2 cm^2), and a gun
// just beside their wire (d = 0.10 R, R = 5 cm: 2.5 mm from it along the
// axis): the beam's steps stay short where the field grows by orders of
// magnitude, and the trace ends.
TEST(CoilsThroughTheBulb, FlaggedAndTracedWithShortSteps)
{
    struct Case {
        int distance, radius;
        bool through;
    };
    for (const Case c : {Case{0, 5, true}, Case{100, 7, true}, Case{0, 8, false},
                         Case{200, 6, false}, Case{100, 20, false}}) {
        BeamTubeSettings settings;
        settings.sliders.distance = c.distance;
        settings.sliders.radius = c.radius;
        const BeamTube tube = ComputeBeamTube(settings);
        EXPECT_EQ(tube.coilsThroughBulb, c.through) << c.distance << ' ' << c.radius;
        EXPECT_EQ(tube.coilRadius, c.radius / 100.0);
    }

    BeamTubeSettings besideWire;
    besideWire.sliders = {10, 102, 5, 400, 500};
    besideWire.voltage = 50;
    const BeamSteps steps;
    const BeamTube tube = ComputeBeamTube(besideWire);
    ASSERT_GE(tube.path.points.size(), 3u);
    EXPECT_LE(tube.path.points.size(), static_cast<std::size_t>(steps.maxCount) + 1);
    double largestTurn = 0;
    for (std::size_t k = 2; k < tube.path.points.size(); ++k) {
        const TubePoint &a = tube.path.points[k - 2];
        const TubePoint &b = tube.path.points[k - 1];
        const TubePoint &c = tube.path.points[k];
        ASSERT_TRUE(std::isfinite(c.right) && std::isfinite(c.up)) << k;
        const double turn = std::remainder(std::atan2(c.up - b.up, c.right - b.right) -
                                               std::atan2(b.up - a.up, b.right - a.right),
                                           2 * std::numbers::pi);
        largestTurn = std::max(largestTurn, std::fabs(turn));
    }
    EXPECT_LE(largestTurn, 3 * steps.maxTurn);
}

struct WindingCase {
    const char *name;
    int distance; // P_d
    int radius;   // cm
    bool inWinding;
};

class GunInTheWinding : public testing::TestWithParam<WindingCase>
{};

// The winding's cross-section as the side views draw it, 9 columns along the
// axis by 7 rows across it at 100 pixels per R, round the loop at h = d R / 2
// and R from the axis; the muzzle on the mid-plane 5 cm from the axis. In it
// no beam is traced and none of its figures is given; the homogeneous circle
// of the centre field still is. Beside it the beam leaves the gun.
TEST_P(GunInTheWinding, NoBeamFromIt)
{
    const WindingCase c = GetParam();
    // In side-view pixels, 100 to R: h = (P_d / 100) R / 2 is P_d / 2.
    const double h = c.distance / 2.0;
    const double across = std::fabs(500.0 / c.radius - 100);
    EXPECT_EQ(h <= 4.5 && across <= 3.5, c.inWinding);
    EXPECT_EQ(GunInWinding(c.distance, c.radius), c.inWinding);

    BeamTubeSettings settings;
    settings.sliders.distance = c.distance;
    settings.sliders.radius = c.radius;
    const BeamTube tube = ComputeBeamTube(settings);
    EXPECT_TRUE(tube.coilsThroughBulb);
    EXPECT_TRUE(tube.homogeneousDiameter);
    if (c.inWinding) {
        EXPECT_EQ(tube.path.end, BeamEnd::GunInWinding);
        EXPECT_TRUE(tube.path.points.empty());
        EXPECT_FALSE(tube.tracedDiameter);
    } else {
        EXPECT_EQ(tube.path.end, BeamEnd::Closed);
        EXPECT_GT(*tube.tracedDiameter, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GunInTheWinding,
                         testing::Values(WindingCase{"OnTheWire", 0, 5, true},
                                         WindingCase{"NineHundredthsApart", 9, 5, true},
                                         WindingCase{"TenHundredthsApart", 10, 5, false},
                                         WindingCase{"RadiusOneCentimetreMore", 0, 6, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Opposite currents: the field on the mid-plane is radial, no beam circles.
TEST(OppositeCurrents, NoCircle)
{
    BeamTubeSettings settings;
    settings.right = CurrentSense::Reverse;
    const BeamTube tube = ComputeBeamTube(settings);
    EXPECT_EQ(tube.field, MidPlaneField::Radial);
    EXPECT_EQ(tube.centreTesla, 0);
    EXPECT_FALSE(tube.homogeneousRadius);
    EXPECT_FALSE(tube.homogeneousDiameter);
    EXPECT_FALSE(tube.tracedDiameter);
    EXPECT_TRUE(tube.path.points.empty());
}

// e / m_e = 8 U / (B^2 D^2): the formula's own diameter gives the accepted
// value, a round case its literal, and a diameter or field that cannot be
// measured none.
TEST(ChargeToMass, FromATypedDiameter)
{
    for (const double voltage : {50.0, 173.0, 300.0})
        for (const double tesla : {0.4e-3, 0.692366e-3, 2e-3}) {
            const double diameter = 2 * CircleRadius(voltage, tesla);
            const std::optional<double> q = ChargeToMassFromDiameter(voltage, tesla, diameter);
            ASSERT_TRUE(q);
            EXPECT_NEAR(*q / (CodataCharge / CodataMass), 1, 1e-10);
            EXPECT_NEAR(ChargeToMassDeviationPercent(*q), 0, 1e-8);
        }
    const std::optional<double> round = ChargeToMassFromDiameter(250, 1e-3, 0.1);
    ASSERT_TRUE(round);
    EXPECT_NEAR(*round / 2e11, 1, 1e-15);
    EXPECT_NEAR(ChargeToMassDeviationPercent(*round), 13.7126020721, 1e-9);
    EXPECT_NEAR(ChargeToMassDeviationPercent(1.6e11), -9.0299183423, 1e-9);
    for (const double bad : {0.0, -0.05, Infinite, std::nan("")})
        EXPECT_FALSE(ChargeToMassFromDiameter(100, 0.692e-3, bad)) << bad;
    EXPECT_FALSE(ChargeToMassFromDiameter(100, 0, 0.08));
    EXPECT_FALSE(ChargeToMassFromDiameter(100, 0.692e-3, 1e-200));
}

} // namespace
} // namespace koax
