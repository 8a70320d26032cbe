// SPDX-License-Identifier: MIT
#include "field/field_map.h"

#include "field/field_meter.h"
#include "tests/field/field_test_values.h"
#include "tests/oracle/elliptic_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace koax {
namespace {

using test::With;

struct MapCase {
    const char *name;
    SliderPositions sliders;
};

void PrintTo(const MapCase &c, std::ostream *os)
{
    *os << c.name;
}

std::string MapCaseName(const testing::TestParamInfo<MapCase> &info)
{
    return info.param.name;
}

SliderPositions WithOppositeCurrents(SliderPositions s)
{
    s.rightCoil = CurrentSense::Reverse;
    return s;
}

class FieldMapCases : public testing::TestWithParam<MapCase>
{};

// The pixel's distance in pixels from the nearer wire cross-section of the
// coils at P_d, where the sum is coarse and the meter's own value is no
// better than the map's.
double PixelsFromWire(int column, int row, int distance)
{
    const double along = column - CentreColumn;
    const double rho = std::fabs(FieldLineAxisRow - row);
    const double dLeft = std::hypot(along + distance / 2.0, rho - 100);
    const double dRight = std::hypot(along - distance / 2.0, rho - 100);
    return std::min(dLeft, dRight);
}

// The map is the field meter's |B| at the pixel's point: a second path
// through the program, the pair sum for the radius set.
TEST_P(FieldMapCases, IsTheFieldMeterAtEveryPixel)
{
    const SliderPositions s = GetParam().sliders;
    const FieldMap map = ComputeFieldMap(s, 3);
    // A scale for the pixels where the pair's field cancels (the gradient
    // pair's centre): a thousandth of the centre field at distance = radius.
    const double floor = FieldMapReferenceMillitesla(s) / 1000;
    int compared = 0;
    for (int row = 0; row < AreaSize; row += 3)
        for (int column = 1; column < AreaSize; column += 7) {
            if (PixelsFromWire(column, row, s.distance) < 1)
                continue;
            const double meter =
                FieldMeterAt(s, {column - CentreColumn + 0.0, FieldLineAxisRow - row + 0.0, 100})
                    .magnitude;
            ASSERT_NEAR(map.at(column, row), meter, 1e-12 * std::max(meter, floor))
                << column << ", " << row;
            ++compared;
        }
    EXPECT_GT(compared, 15000);
}

// Against the exact field of the pair (elliptic integrals, tests/oracle),
// at least 0.3 radii from the wires, where the 100-sample sum is the
// integral to far better than 1e-9; on the axis against the closed form.
TEST_P(FieldMapCases, IsTheExactFieldAwayFromTheWires)
{
    const SliderPositions s = GetParam().sliders;
    const FieldMap map = ComputeFieldMap(s, 2);
    const double a = s.radius / 100.0;
    const double ampereTurns = s.turns * (s.current / 100.0);
    const double h = s.distance / 100.0 * a / 2;
    const bool same = s.rightCoil == CurrentSense::Forward;
    const double floor = FieldMapReferenceMillitesla(s) * 1e-6;
    for (int row = 0; row < AreaSize; row += 25)
        for (int column = 0; column < AreaSize; column += 25) {
            if (PixelsFromWire(column, row, s.distance) < 30)
                continue;
            const double x = (column - CentreColumn) / 100.0 * a;
            const double y = (FieldLineAxisRow - row) / 100.0 * a;
            const oracle::PlaneField exact = oracle::PairField(a, ampereTurns, h, same, x, y);
            const double expected = std::hypot(exact.x, exact.y) * 1000;
            EXPECT_NEAR(map.at(column, row), expected, 1e-9 * std::max(expected, floor))
                << column << ", " << row;
        }
    const double sign = same ? 1 : -1;
    for (int column = 0; column < AreaSize; column += 10) {
        const double x = (column - CentreColumn) / 100.0 * a;
        const double expected = std::fabs(oracle::OnAxis(a, ampereTurns, x + h) +
                                          sign * oracle::OnAxis(a, ampereTurns, x - h)) *
                                1000;
        // On the axis the across sums cancel to rounding only.
        EXPECT_NEAR(map.at(column, FieldLineAxisRow), expected,
                    1e-12 * std::max(expected, 1000 * floor))
            << column;
    }
}

// The rows are shared among the threads; no value depends on how.
TEST_P(FieldMapCases, IsTheSameOnAnyNumberOfThreads)
{
    const SliderPositions s = GetParam().sliders;
    const FieldMap one = ComputeFieldMap(s, 1);
    EXPECT_EQ(ComputeFieldMap(s, 2).millitesla, one.millitesla);
    EXPECT_EQ(ComputeFieldMap(s, 8).millitesla, one.millitesla);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FieldMapCases,
    testing::Values(MapCase{"Start", With(100, 102, 20, 154, 100)},
                    MapCase{"StartOpposite", WithOppositeCurrents(With(100, 102, 20, 154, 100))},
                    MapCase{"GradientPair", WithOppositeCurrents(With(173, 102, 10, 300, 250))},
                    MapCase{"OddDistance", With(57, 102, 5, 400, 500)},
                    MapCase{"OddDistanceOpposite",
                            WithOppositeCurrents(With(233, 102, 30, 50, 10))},
                    MapCase{"OnEachOther", With(0, 102, 13, 77, 333)},
                    MapCase{"FarApart", WithOppositeCurrents(With(400, 102, 20, 154, 100))}),
    MapCaseName);

// The unit loop's grid is the same on one thread as on eight.
TEST(LoopFieldGrid, IsTheSameOnAnyNumberOfThreads)
{
    const LoopFieldGrid one(1), eight(8);
    for (int rho = 0; rho < LoopFieldGrid::RhoCount; rho += 13)
        for (int k = -1000; k <= 1000; k += 17) {
            EXPECT_EQ(one.axial(rho, k), eight.axial(rho, k));
            EXPECT_EQ(one.across(rho, k), eight.across(rho, k));
        }
    const LoopFieldGrid &shared = SharedLoopFieldGrid();
    EXPECT_EQ(shared.axial(100, 999), one.axial(100, 999));
}

// The scale's reference is the Helmholtz pair's centre field,
// (4/5)^(3/2) mu0 n I / R: 0,692 mT at the start, whatever the distance and
// the right coil's sense.
TEST(FieldMap, ReferenceIsTheHelmholtzCentreField)
{
    for (const SliderPositions s :
         {With(100, 102, 20, 154, 100), WithOppositeCurrents(With(17, 40, 7, 400, 33))}) {
        const double expected = std::pow(0.8, 1.5) * test::Mu0 * s.turns * (s.current / 100.0) /
                                (s.radius / 100.0) * 1000;
        EXPECT_NEAR(FieldMapReferenceMillitesla(s), expected, 1e-12 * expected);
    }
    EXPECT_NEAR(FieldMapReferenceMillitesla(With(100, 102, 20, 154, 100)), 0.692, 5e-4);
}

} // namespace
} // namespace koax
