// SPDX-License-Identifier: MIT
#include "field/field_meter.h"
#include "tests/field/field_test_values.h"
#include "tests/oracle/elliptic_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace koax {
namespace {

using test::Mu0;
using test::With;

// On the strength view's probe line (102 pixels of offset per radius) the
// meter at the mid-plane shows the readout's text, for every probe position.
TEST(FieldMeter, OnTheProbeLineAtTheMidPlaneIsTheReadout)
{
    for (const SliderPositions base : {With(100, 102, 20, 154, 100), With(0, 102, 5, 400, 500),
                                       With(400, 102, 30, 50, 10), With(265, 102, 13, 77, 333)})
        for (int probe = ProbeSlider.minimum; probe <= ProbeSlider.maximum; ++probe) {
            SliderPositions s = base;
            s.probe = probe;
            const FieldMeterReading r = FieldMeterAt(s, {0, 102.0 - probe, 102});
            EXPECT_EQ(r.magnitude, FluxDensityMillitesla(s)) << probe;
        }
}

// On the axis the sum is the exact field: mu0 n I R^2 / (2 (R^2 + a^2)^(3/2))
// from each coil, along +x, direction 0 degrees, no radial component.
TEST(FieldMeter, OnTheAxisIsTheClosedForm)
{
    const SliderPositions s = With(150, 102, 10, 200, 250);
    const double r = 0.10, ni = 200 * 2.5, h = 1.5 * r / 2;
    for (const double along : {-280.0, -150.0, -75.0, 0.0, 33.0, 200.0}) {
        const double x = along / 100 * r;
        const double expected = oracle::PairOnAxis(r, ni, h, x) * 1000;
        const FieldMeterReading m = FieldMeterAt(s, {along, 0, 100});
        EXPECT_NEAR(m.magnitude / expected, 1, 1e-12) << along;
        EXPECT_NEAR(m.axial / expected, 1, 1e-12) << along;
        EXPECT_NEAR(m.radial, 0, 1e-12 * expected) << along;
        EXPECT_NEAR(m.directionDegrees, 0, 1e-9) << along;
        EXPECT_DOUBLE_EQ(m.xCm, along / 100 * 10);
    }
}

// Two coincident loops: at the centre mu0 n I / R (n turns each, two coils).
TEST(FieldMeter, AtTheCentreOfCoincidentCoils)
{
    const FieldMeterReading m = FieldMeterAt(With(0, 102, 20, 154, 100), {0, 0, 100});
    EXPECT_NEAR(m.magnitude, Mu0 * 154 * 1.0 / 0.2 * 1000, 1e-12);
    EXPECT_EQ(m.xRadii, 0);
    EXPECT_EQ(m.yRadii, 0);
}

// Off the axis, outside the coils, the field bends away from the axis above
// it and towards it below: the mirror image, the components and the angle
// agree with each other.
TEST(FieldMeter, AboveAndBelowTheAxisAreMirrorImages)
{
    const SliderPositions s = With(100, 102, 20, 154, 100);
    const FieldMeterReading above = FieldMeterAt(s, {150, 60, 100});
    const FieldMeterReading below = FieldMeterAt(s, {150, -60, 100});
    EXPECT_DOUBLE_EQ(above.yRadii, 0.6);
    EXPECT_DOUBLE_EQ(above.yCm, 12);
    EXPECT_EQ(above.magnitude, below.magnitude);
    EXPECT_GT(above.radial, 0); // outside, beyond the right coil, the lines spread out
    EXPECT_EQ(below.radial, above.radial);
    EXPECT_DOUBLE_EQ(below.directionDegrees, -above.directionDegrees);
    EXPECT_NEAR(std::hypot(above.axial, above.radial), above.magnitude, 1e-12 * above.magnitude);
    EXPECT_NEAR(std::tan(above.directionDegrees * std::numbers::pi / 180),
                above.radial / above.axial, 1e-12);
}

TEST(FieldMeter, UnitSwitchesToMicroteslaBelowATenth)
{
    EXPECT_EQ(FluxDensityWithUnit(0.69237, ","), "0,692 mT");
    EXPECT_EQ(FluxDensityWithUnit(200.707, ","), "200,710 mT");
    EXPECT_EQ(FluxDensityWithUnit(0.1, "."), "0.100 mT");
    EXPECT_EQ(FluxDensityWithUnit(0.0865457, ","), "86,546 µT");
    EXPECT_EQ(FluxDensityWithUnit(0.00129, ","), "1,290 µT");
    EXPECT_EQ(FluxDensityWithUnit(-0.05, ","), "-50,000 µT");
}

} // namespace
} // namespace koax
