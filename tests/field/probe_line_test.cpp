// SPDX-License-Identifier: MIT
// The model's field at any position of the probe line and its components:
// the probe curve's columns to the bit, the closed form on the axis, the
// mirror symmetry about the mid-plane, and the deviation of a measurement.
#include "field/probe_line.h"
#include "tests/field/field_test_values.h"
#include "tests/oracle/elliptic_loop.h"

#include "field/probe_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace koax {
namespace {

using test::With;

// Settings with odd radii and distances, on and off the axis, near the wires.
const SliderPositions Settings[] = {With(100, 102, 20, 154, 100), With(265, 153, 7, 400, 500),
                                    With(0, 10, 29, 50, 10), With(37, 194, 13, 77, 333)};

// At each column's own position in cm the value is the curve's sample, bit
// for bit, magnitude and both components.
TEST(ProbeLine, AtEveryColumnIsTheProbeCurve)
{
    for (const SliderPositions &s : Settings)
        for (const ProbeCurveSample &sample : ProbeCurve(s)) {
            const ProbeLineField field = ProbeLineFieldAt(s, sample.positionCm);
            ASSERT_EQ(field.magnitude, sample.pairMillitesla) << sample.column;
            ASSERT_EQ(field.axial, sample.axialMillitesla) << sample.column;
            ASSERT_EQ(field.radial, sample.radialMillitesla) << sample.column;
        }
}

// On the axis the 100-sample sum is the textbook field, along +x:
// B = mu0 n I R^2 / 2 * sum over both coils of 1 / (R^2 + (x -+ h)^2)^(3/2);
// the radial component vanishes. Between the columns too.
TEST(ProbeLine, OnTheAxisTheAxialComponentIsTheClosedFormAndTheRadialVanishes)
{
    for (const SliderPositions s : {With(100, 102, 20, 154, 100), With(265, 102, 5, 400, 500),
                                    With(0, 102, 30, 50, 10), With(400, 102, 11, 200, 250)}) {
        const double r = s.radius / 100.0;
        const double ni = s.turns * (s.current / 100.0);
        const double h = s.distance / 100.0 * r / 2;
        const auto closedForm = [&](double x) { return oracle::PairOnAxis(r, ni, h, x) * 1000; };
        for (const ProbeCurveSample &sample : ProbeCurve(s)) {
            const double x = (sample.column - 300) / 100.0 * r;
            EXPECT_NEAR(sample.axialMillitesla / closedForm(x), 1, 1e-12) << sample.column;
            EXPECT_NEAR(sample.radialMillitesla, 0, 1e-13 * sample.pairMillitesla);
        }
        for (const double xCm :
             {-2.9 * s.radius, -0.123, 0.0, 0.7071 * s.radius, 2.999 * s.radius}) {
            const ProbeLineField field = ProbeLineFieldAt(s, xCm);
            EXPECT_NEAR(field.axial / closedForm(xCm / 100), 1, 1e-12) << xCm;
            EXPECT_NEAR(field.magnitude / closedForm(xCm / 100), 1, 1e-12) << xCm;
            EXPECT_NEAR(field.radial, 0, 1e-13 * field.magnitude) << xCm;
        }
    }
}

// Off the axis the components make up the magnitude; mirrored about the
// mid-plane the axial component stays and the radial one turns round
// exactly; beyond the right coil the field spreads away from the axis, and
// the signs are the field meter's (the field between the coils along +x).
TEST(ProbeLine, ComponentsOffTheAxisAreSignedAndMirrored)
{
    for (const SliderPositions &s : Settings) {
        if (s.probe == 102)
            continue;
        for (const double radii : {0.1, 0.37, 1.5, 2.5}) {
            const double xCm = radii * s.radius;
            const ProbeLineField right = ProbeLineFieldAt(s, xCm);
            const ProbeLineField left = ProbeLineFieldAt(s, -xCm);
            EXPECT_NEAR(std::hypot(right.axial, right.radial), right.magnitude,
                        1e-12 * right.magnitude);
            EXPECT_EQ(left.axial, right.axial) << radii;
            EXPECT_EQ(left.radial, -right.radial) << radii;
            EXPECT_EQ(left.magnitude, right.magnitude) << radii;
        }
        const ProbeLineField beyond = ProbeLineFieldAt(s, 2.5 * s.radius);
        EXPECT_GT(beyond.radial, 0);
        EXPECT_GT(beyond.axial, 0);
    }
    // Between the coils at d = R, half a radius off the axis: along +x.
    const ProbeLineField middle = ProbeLineFieldAt(With(100, 153, 20, 154, 100), 0);
    EXPECT_GT(middle.axial, 0);
    EXPECT_EQ(middle.radial, 0); // the two coils' across sums cancel exactly on the mid-plane
}

// A measurement placed exactly on the model's curve deviates by 0,0 %; the
// sign says on which side of it a measurement lies.
TEST(ProbeLine, DeviationOfAMeasurement)
{
    for (const SliderPositions &s : Settings)
        for (const double xCm : {-1.23, 0.0, 4.56 * s.radius / 10}) {
            const double model = ProbeLineFieldAt(s, xCm).magnitude;
            const std::optional<double> onTheCurve = DeviationPercent(model, model);
            ASSERT_TRUE(onTheCurve);
            EXPECT_EQ(*onTheCurve, 0);
            EXPECT_EQ(DeviationText(*onTheCurve, ","), "0,0 %");
        }
    EXPECT_NEAR(*DeviationPercent(0.7, 0.692), 1.156069, 1e-6);
    EXPECT_EQ(DeviationText(*DeviationPercent(0.7, 0.692), ","), "+1,2 %");
    EXPECT_EQ(DeviationText(*DeviationPercent(0.66, 0.692), "."), "\u22124.6 %");
    EXPECT_EQ(DeviationText(-0.04, ","), "0,0 %");
    EXPECT_EQ(DeviationText(-0.05, ","), "\u22120,1 %");
    EXPECT_EQ(DeviationText(*DeviationPercent(0, 0.692), ","), "\u2212100,0 %");
    EXPECT_FALSE(DeviationPercent(1, 0));
    EXPECT_FALSE(DeviationPercent(std::numeric_limits<double>::max(), 0.001));
}

} // namespace
} // namespace koax
