// SPDX-License-Identifier: MIT
#include "field/centre_field.h"
#include "tests/field/field_test_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace koax {
namespace {

using test::With;

// At distance = radius the sum on the axis is the exact field, and the exact
// field at the centre is the textbook value: they agree to rounding.
TEST(CentreField, AtDistanceRadiusIsTheTextbookValue)
{
    for (const SliderPositions s : {With(100, 102, 20, 154, 100), With(100, 10, 5, 400, 500),
                                    With(100, 194, 30, 50, 10), With(100, 102, 13, 77, 333)}) {
        const CentreField field = CentreFieldOf(s);
        EXPECT_TRUE(field.textbookApplies);
        EXPECT_LT(std::fabs(field.differencePercent), 1e-10);
        EXPECT_DOUBLE_EQ(field.coilConstant * (s.current / 100.0), field.programMillitesla);
    }
}

// The start values: 0.69237 mT, the readout's 0,692, and k = 0.69237 mT/A for
// 1 A; (4/5)^(3/2) 4 pi 1e-7 154 / 0.2 T, worked by hand, is 0.692366 mT.
TEST(CentreField, StartValues)
{
    const CentreField field = CentreFieldOf({});
    EXPECT_NEAR(field.textbookMillitesla, 0.692366, 1e-6);
    EXPECT_NEAR(field.programMillitesla, 0.692366, 1e-6);
    EXPECT_NEAR(field.coilConstant, 0.692366, 1e-6);
}

// Elsewhere the formula does not hold: the centre value is the sum's, the
// probe position does not enter, and the formula is said not to apply.
TEST(CentreField, OtherDistancesAreTheProgramsOwnValue)
{
    const CentreField together = CentreFieldOf(With(0, 10, 20, 154, 100));
    EXPECT_FALSE(together.textbookApplies);
    EXPECT_NEAR(together.programMillitesla, 0.967611, 1e-6); // mu0 n I / R
    const CentreField apart = CentreFieldOf(With(400, 194, 20, 154, 100));
    EXPECT_FALSE(apart.textbookApplies);
    EXPECT_NEAR(apart.programMillitesla, 0.0865457, 1e-7);
    EXPECT_GT(together.differencePercent, 39); // 0.9676 / 0.6924 - 1
}

} // namespace
} // namespace koax
