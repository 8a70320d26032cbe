// SPDX-License-Identifier: MIT
#include "field/loop_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace koax {
namespace {

constexpr long double Radius = 0.05L;
constexpr long double Pi = std::numbers::pi_v<long double>;

struct KernelCase {
    const char *name;
    LoopFieldKernel kernel;
};

class LoopFieldKernels : public testing::TestWithParam<KernelCase>
{};

TEST_P(LoopFieldKernels, CentreFieldIsMinusTwoPiOverRSquared)
{
    const LoopFieldResult centre = GetParam().kernel(0, 0, 0, Radius);
    EXPECT_NEAR(static_cast<double>(centre.AxialSum), -2513.2741228718346, 1e-9);
    EXPECT_NEAR(static_cast<double>(centre.AxialSum / (-2 * Pi / (Radius * Radius))), 1.0, 1e-15);
    EXPECT_EQ(centre.VSum, 0);
    EXPECT_EQ(centre.USum, 0);
}

TEST_P(LoopFieldKernels, AxisFieldMatchesClosedForm)
{
    for (long double w : {-0.3L, -0.1L, -0.05L, -0.0123L, 0.001L, 0.025L, 0.05L, 0.2L, 1.0L}) {
        SCOPED_TRACE(static_cast<double>(w));
        const LoopFieldResult r = GetParam().kernel(w, 0, 0, Radius);
        const long double exact = -2 * Pi * Radius / std::pow(Radius * Radius + w * w, 1.5L);
        EXPECT_NEAR(static_cast<double>(r.AxialSum / exact), 1.0, 1e-13);
        // The sample sines and cosines cancel: the across components vanish to rounding.
        EXPECT_LT(std::fabs(static_cast<double>(r.VSum / exact)), 1e-14);
        EXPECT_LT(std::fabs(static_cast<double>(r.USum / exact)), 1e-14);
    }
}

TEST_P(LoopFieldKernels, MirrorSymmetryInW)
{
    struct Point {
        long double w, v, u;
    };
    for (const Point p : {Point{0.01L, 0.02L, 0}, Point{0.075L, -0.046L, 0}, Point{0.3L, 0.15L, 0},
                          Point{0.0001L, 0.0499L, 0}, Point{0.02L, 0.01L, 0.03L}}) {
        SCOPED_TRACE(testing::Message() << double(p.w) << ' ' << double(p.v) << ' ' << double(p.u));
        const LoopFieldResult plus = GetParam().kernel(p.w, p.v, p.u, Radius);
        const LoopFieldResult minus = GetParam().kernel(-p.w, p.v, p.u, Radius);
        // Only w^2 and -w enter, so the mirror images agree to the last bit.
        EXPECT_EQ(plus.AxialSum, minus.AxialSum);
        EXPECT_EQ(plus.VSum, -minus.VSum);
        EXPECT_EQ(plus.USum, -minus.USum);
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, LoopFieldKernels,
                         testing::Values(KernelCase{"Shipped", LoopField},
                                         KernelCase{"Baseline", LoopFieldBaseline},
                                         KernelCase{"Extended", LoopFieldExtended},
                                         KernelCase{"Literal", LoopFieldLiteral}),
                         [](const auto &info) { return std::string(info.param.name); });

// The sample table must be bit-identical to evaluating sine and cosine at every
// sample of every call: the same angles by the same repeated addition.
TEST(LoopFieldTable, BitIdenticalToPerCallSines)
{
    for (long double w = -0.3L; w <= 0.3L; w += 0.0371L)
        for (long double v = -0.3L; v <= 0.3L; v += 0.0293L)
            for (long double u : {0.0L, 0.013L}) {
                const LoopFieldResult table = LoopFieldExtended(w, v, u, Radius);
                const LoopFieldResult literal = LoopFieldLiteral(w, v, u, Radius);
                ASSERT_EQ(table.AxialSum, literal.AxialSum) << double(w) << ' ' << double(v);
                ASSERT_EQ(table.VSum, literal.VSum) << double(w) << ' ' << double(v);
                ASSERT_EQ(table.USum, literal.USum) << double(w) << ' ' << double(v);
            }
}

// Both paths of the shipped kernel agree with the extended reference far beyond
// what any pixel or readout digit can show, near the wire too, and off the plane
// u = 0 that the pictures use.
TEST(LoopFieldShipped, AgreesWithExtendedReference)
{
    for (const LoopFieldPath &path : LoopFieldPaths())
        for (long double u : {0.0L, 0.021L})
            for (long double w = -0.35L; w <= 0.35L; w += 0.0173L)
                for (long double v = -0.3L; v <= 0.3L; v += 0.0111L) {
                    const LoopFieldResult ref = LoopFieldExtended(w, v, u, Radius);
                    const LoopFieldResult fast = path.kernel(w, v, u, Radius);
                    const long double scale = std::hypot(ref.AxialSum, ref.VSum);
                    ASSERT_LE(std::fabs(fast.AxialSum - ref.AxialSum), 1e-13L * scale)
                        << path.name << ' ' << double(w) << ' ' << double(v) << ' ' << double(u);
                    ASSERT_LE(std::fabs(fast.VSum - ref.VSum), 1e-13L * scale);
                    ASSERT_LE(std::fabs(fast.USum - ref.USum), 1e-13L * scale);
                }
}

// Near the wire (0.5 mm from it) the sum is coarse but both kernels form the same one.
TEST(LoopFieldShipped, AgreesNearTheWire)
{
    for (const LoopFieldPath &path : LoopFieldPaths())
        for (long double w : {-0.0005L, 0.0L, 0.0003L})
            for (long double v : {0.0495L, 0.0503L, -0.0497L}) {
                const LoopFieldResult ref = LoopFieldExtended(w, v, 0, Radius);
                const LoopFieldResult fast = path.kernel(w, v, 0, Radius);
                const long double scale = std::hypot(ref.AxialSum, ref.VSum);
                EXPECT_LE(std::fabs(fast.AxialSum - ref.AxialSum), 1e-12L * scale);
                EXPECT_LE(std::fabs(fast.VSum - ref.VSum), 1e-12L * scale);
            }
}

} // namespace
} // namespace koax
