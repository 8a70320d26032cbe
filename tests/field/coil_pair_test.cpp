// SPDX-License-Identifier: MIT
#include "field/coil_pair.h"
#include "field/coil_pictures.h"
#include "field/line_density.h"
#include "field/pixel_scale.h"
#include "field/rounding.h"

#include <gtest/gtest.h>

#include <map>

namespace koax {
namespace {

// Checks the path from the distance slider to pixels: the half distance h, its rounding, the left
// edges of the two coil pictures, the line counts and the pair's field. Position pd gives h = pd /
// 4000 m, so at 2000 pixels per metre a coil lies pd / 2 pixels from the middle. An odd pd
// therefore falls on a half pixel, where the tie rule or the last bits of h decide the column. The
// field tests compare without tolerance, because the two coils have to cancel to the last bit.
TEST(HalfDistance, FollowsTheDistanceSlider)
{
    EXPECT_EQ(HalfDistance(0), 0);
    EXPECT_NEAR(static_cast<double>(HalfDistance(100)), 0.025, 1e-18);
    EXPECT_NEAR(static_cast<double>(HalfDistance(400)), 0.1, 1e-18);
    // Above 128 neighbouring doubles are 2.8e-14 apart, so from there on the tolerance admits only
    // pd / 2 itself.
    for (int pd = 0; pd <= 400; ++pd)
        ASSERT_NEAR(static_cast<double>(2000 * HalfDistance(pd)), pd / 2.0, 2e-14) << pd;
}

TEST(Round, TiesGoToEven)
{
    EXPECT_EQ(Round(0.5L), 0);
    EXPECT_EQ(Round(1.5L), 2);
    EXPECT_EQ(Round(2.5L), 2);
    EXPECT_EQ(Round(-0.5L), 0);
    EXPECT_EQ(Round(-1.5L), -2);
    // Just off a tie the nearer integer wins: 2.5 gives 2, but this gives 3.
    EXPECT_EQ(Round(2.5000000001L), 3);
    EXPECT_EQ(Round(-2.4999999L), -2);
}

// At these odd positions the extended-precision error of s = 2000 h, not the
// tie rule, decides an edge.
const std::map<int, CoilPictureEdges> ExceptionalEdges = {
    {265, {171, 436}}, {269, {169, 438}}, {273, {167, 440}}, {287, {161, 448}},
    {289, {159, 448}}, {321, {143, 464}}, {325, {141, 466}}, {341, {133, 474}},
    {377, {115, 492}}, {389, {109, 498}}, {393, {107, 500}},
};

// Works in integers, so the expected edges carry no floating-point error of their own: 507 stands
// for 253.5 and gives 254, 709 for 354.5 and gives 354.
int RoundHalfToEven(int twice) // Round(twice / 2) for an integer twice
{
    if (twice % 2 == 0)
        return twice / 2;
    // For an odd twice the numerator is even, so the division is exact and down is the lower
    // neighbour for negative values too.
    const int down = (twice - 1) / 2;
    return down % 2 == 0 ? down : down + 1;
}

TEST(CoilPictureEdges, AllFourHundredAndOnePositions)
{
    int exceptional = 0;
    for (int pd = 0; pd <= 400; ++pd) {
        SCOPED_TRACE(pd);
        const CoilPictureEdges edges = CoilPictureLeftEdges(pd);
        if (auto it = ExceptionalEdges.find(pd); it != ExceptionalEdges.end()) {
            ++exceptional;
            EXPECT_EQ(edges.left, it->second.left);
            EXPECT_EQ(edges.right, it->second.right);
            // In all eleven entries only the left edge leaves the even rule, by one pixel. At 265
            // it is 171 instead of 172, so the sum drops to 607; at 287 it is 161 instead of 160,
            // so the sum rises to 609.
            EXPECT_EQ(edges.left + edges.right, pd == 287 ? 609 : 607);
        } else {
            // The even rule: 304 -/+ P_d / 2, exact halves to the even neighbour.
            EXPECT_EQ(edges.left, RoundHalfToEven(608 - pd));
            EXPECT_EQ(edges.right, RoundHalfToEven(608 + pd));
            // 304 is even, so ties on both sides move symmetrically: 253.5 goes up to 254, 354.5
            // down to 354.
            EXPECT_EQ(edges.left + edges.right, 608);
        }
    }
    // Fails if a table key lies outside the slider's range and so was never compared.
    EXPECT_EQ(exceptional, 11);
}

TEST(CoilPictureEdges, NamedPositions)
{
    struct Case {
        int pd, left, right;
    };
    // At 1 both edges, 303.5 and 304.5, round to 304, so the pictures still coincide; at 3 they go
    // apart to 302 and 306.
    for (const Case c : {Case{0, 304, 304}, Case{1, 304, 304}, Case{3, 302, 306},
                         Case{100, 254, 354}, Case{101, 254, 354}, Case{400, 104, 504}}) {
        const CoilPictureEdges edges = CoilPictureLeftEdges(c.pd);
        EXPECT_EQ(edges.left, c.left) << c.pd;
        EXPECT_EQ(edges.right, c.right) << c.pd;
    }
}

struct DensityCase {
    int pd, low, medium, high; // numbers of lines n + 1
};

class DensityTable : public testing::TestWithParam<DensityCase>
{};

TEST_P(DensityTable, LineCountsAtTheBoundaries)
{
    const DensityCase c = GetParam();
    // lastLine counts from zero, hence the + 1.
    EXPECT_EQ(DensityFor(LineDensity::Low, c.pd).lastLine + 1, c.low);
    EXPECT_EQ(DensityFor(LineDensity::Medium, c.pd).lastLine + 1, c.medium);
    EXPECT_EQ(DensityFor(LineDensity::High, c.pd).lastLine + 1, c.high);
    EXPECT_EQ(DensityFor(LineDensity::Low, c.pd).divisor, 100);
    EXPECT_EQ(DensityFor(LineDensity::Medium, c.pd).divisor, 200);
    EXPECT_EQ(DensityFor(LineDensity::High, c.pd).divisor, 400);
}

// Each pair of neighbouring positions, such as 20 and 21, straddles a step. Medium gains one line
// and high two at every step, while low changes only at 21, 54, 197 and 262.
INSTANTIATE_TEST_SUITE_P(Boundaries, DensityTable,
                         testing::Values(DensityCase{0, 5, 10, 19}, DensityCase{20, 5, 10, 19},
                                         DensityCase{21, 6, 11, 21}, DensityCase{53, 6, 11, 21},
                                         DensityCase{54, 7, 12, 23}, DensityCase{92, 7, 12, 23},
                                         DensityCase{93, 7, 13, 25}, DensityCase{141, 7, 13, 25},
                                         DensityCase{142, 7, 14, 27}, DensityCase{196, 7, 14, 27},
                                         DensityCase{197, 8, 15, 29}, DensityCase{261, 8, 15, 29},
                                         DensityCase{262, 9, 16, 31}, DensityCase{332, 9, 16, 31},
                                         DensityCase{333, 9, 17, 33}, DensityCase{400, 9, 17, 33}),
                         [](const auto &info) { return "Pd" + std::to_string(info.param.pd); });

TEST(PairField, AcrossComponentsCancelOnTheMidPlane)
{
    for (int pd : {0, 1, 100, 265, 400})
        for (long double y : {0.0L, 0.005L, 0.063L, 0.12L}) {
            // At x = 0 the coils are equally far away on opposite sides, so their across sums
            // differ only in sign.
            const CoilFields f = CoilFieldsAt(DrawnCoilPair(pd), 0.0L, y);
            EXPECT_EQ(f.left.VSum, -f.right.VSum) << pd << ' ' << double(y);
            EXPECT_EQ(f.left.AxialSum, f.right.AxialSum) << pd << ' ' << double(y);
            EXPECT_EQ(PairSum<long double>(f).across, 0) << pd << ' ' << double(y);
        }
}

TEST(PairField, CoincidentCoilsAtZeroDistance)
{
    const CoilFields f = CoilFieldsAt(DrawnCoilPair(0), 0.013L, 0.021L);
    // With h = 0 both coils see the same offset as one loop at the origin, so even the last bits
    // must match.
    const LoopFieldResult single = LoopField(0.013L, 0.021L, 0, DrawnLoopRadius);
    EXPECT_EQ(f.left.AxialSum, single.AxialSum);
    EXPECT_EQ(f.right.AxialSum, single.AxialSum);
    EXPECT_EQ(f.left.VSum, single.VSum);
}

// A reversed current turns that coil's field round and nothing else: on the
// mid-plane of coils with opposite currents the axial components cancel and
// the field is purely radial, twice one coil's across component.
TEST(PairField, OppositeCurrentsOnTheMidPlaneAreRadial)
{
    for (int pd : {0, 100, 173, 400})
        for (long double y : {0.005L, 0.03L, 0.07L}) {
            CoilPair opposite = DrawnCoilPair(pd);
            opposite.right = CurrentSense::Reverse;
            const CoilFields same = CoilFieldsAt(DrawnCoilPair(pd), 0.0L, y);
            const CoilFields reversed = CoilFieldsAt(opposite, 0.0L, y);
            EXPECT_EQ(reversed.left.AxialSum, same.left.AxialSum);
            EXPECT_EQ(reversed.right.AxialSum, -same.right.AxialSum);
            EXPECT_EQ(reversed.right.VSum, -same.right.VSum);
            const PairComponents<long double> pair = PairSum<long double>(reversed);
            EXPECT_EQ(pair.axial, 0) << pd << ' ' << double(y);
            // The reversed right sum equals the left one, and doubling is exact in binary, so no
            // tolerance is needed.
            EXPECT_EQ(pair.across, 2 * same.left.VSum) << pd << ' ' << double(y);
        }
}

TEST(AreaColumn, TwoThousandPixelsPerMetreAroundColumn300)
{
    EXPECT_EQ(AreaColumn(0), 300);
    EXPECT_EQ(AreaColumn(-0.15L), 0);
    // 300 + 2000 * 0.025 = 350, the right coil's column when the distance equals the radius.
    EXPECT_EQ(AreaColumn(0.025L), 350);
    EXPECT_EQ(AreaColumn(-0.1L), 100);
}

} // namespace
} // namespace koax
