// SPDX-License-Identifier: MIT
#include "field/loop_field.h"
#include "field/slider_ranges.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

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

// Off the axis, an independent method: the loop's field in closed form with
// the complete elliptic integrals K and E of modulus k, k^2 = 4 R rho / ((R +
// rho)^2 + w^2). The sums are the Biot-Savart integral without mu0 I / (4 pi R)
// and with the loop's sense reversed:
//   AxialSum = -2 / (R s) [K + (R^2 - rho^2 - w^2) / q E],
//   VSum     = -2 w / (R rho s) [-K + (R^2 + rho^2 + w^2) / q E],
// s = sqrt((R + rho)^2 + w^2), q = (R - rho)^2 + w^2. The 100-sample sum of a
// smooth periodic integrand converges geometrically, so away from the wire the
// two agree to rounding.
TEST_P(LoopFieldKernels, OffAxisFieldMatchesEllipticClosedForm)
{
    struct Point {
        long double w, rho;
    };
    for (const Point p : {Point{0.01L, 0.02L}, Point{-0.03L, 0.01L}, Point{0.075L, 0.046L},
                          Point{0.2L, 0.1L}, Point{0.0L, 0.03L}, Point{0.02L, 0.09L}}) {
        SCOPED_TRACE(testing::Message() << double(p.w) << ' ' << double(p.rho));
        const long double R = Radius, w = p.w, rho = p.rho;
        const long double s = std::sqrt((R + rho) * (R + rho) + w * w);
        const long double q = (R - rho) * (R - rho) + w * w;
        const long double k = std::sqrt(4 * R * rho) / s;
        const long double K = std::comp_ellint_1(k), E = std::comp_ellint_2(k);
        const long double axial = -2 / (R * s) * (K + (R * R - rho * rho - w * w) / q * E);
        const long double across =
            -2 * w / (R * rho * s) * (-K + (R * R + rho * rho + w * w) / q * E);
        const LoopFieldResult r = GetParam().kernel(w, rho, 0, Radius);
        const long double scale = std::hypot(axial, across);
        EXPECT_LE(std::fabs(r.AxialSum - axial), 1e-12L * scale)
            << double(r.AxialSum) << ' ' << double(axial);
        EXPECT_LE(std::fabs(r.VSum - across), 1e-12L * scale)
            << double(r.VSum) << ' ' << double(across);
        // Out of the plane there is no field at u = 0.
        EXPECT_LE(std::fabs(r.USum), 1e-12L * scale);
    }
}

// The formula makes the mirror images agree only if the sum is formed the same
// way for w and -w (only w^2 and a final factor -w enter); a kernel that used w
// in its order of summation or in vector lanes would differ in the last bits.
// The pictures depend on these bits: on the mid-plane the two coils' VSum must
// cancel exactly, so that the first step of every field line runs straight
// along the axis.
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

// Every path of the shipped kernel, each a test of its own: a path this
// processor cannot run shows as skipped with the reason, so that a machine
// without AVX-512 does not look as covered as one with it.
class ShippedKernelPaths : public testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        for (const LoopFieldPath &path : LoopFieldPaths())
            if (std::string(path.name) == GetParam())
                m_kernel = path.kernel;
        if (!m_kernel)
            GTEST_SKIP() << "this processor cannot run the " << GetParam()
                         << " path (it lacks the instructions), so it is not tested here";
    }
    LoopFieldKernel m_kernel = nullptr;
};

// The path agrees with the extended reference far beyond what any pixel or
// readout digit can show, near the wire too, and off the plane u = 0 that the
// pictures use.
TEST_P(ShippedKernelPaths, AgreesWithExtendedReference)
{
    for (long double u : {0.0L, 0.021L})
        for (long double w = -0.35L; w <= 0.35L; w += 0.0173L)
            for (long double v = -0.3L; v <= 0.3L; v += 0.0111L) {
                const LoopFieldResult ref = LoopFieldExtended(w, v, u, Radius);
                const LoopFieldResult fast = m_kernel(w, v, u, Radius);
                const long double scale = std::hypot(ref.AxialSum, ref.VSum);
                ASSERT_LE(std::fabs(fast.AxialSum - ref.AxialSum), 1e-13L * scale)
                    << double(w) << ' ' << double(v) << ' ' << double(u);
                ASSERT_LE(std::fabs(fast.VSum - ref.VSum), 1e-13L * scale);
                ASSERT_LE(std::fabs(fast.USum - ref.USum), 1e-13L * scale);
            }
}

// Near the wire (0.5 mm from it) the sum is coarse but both kernels form the same one.
TEST_P(ShippedKernelPaths, AgreesNearTheWire)
{
    for (long double w : {-0.0005L, 0.0L, 0.0003L})
        for (long double v : {0.0495L, 0.0503L, -0.0497L}) {
            const LoopFieldResult ref = LoopFieldExtended(w, v, 0, Radius);
            const LoopFieldResult fast = m_kernel(w, v, 0, Radius);
            const long double scale = std::hypot(ref.AxialSum, ref.VSum);
            EXPECT_LE(std::fabs(fast.AxialSum - ref.AxialSum), 1e-12L * scale);
            EXPECT_LE(std::fabs(fast.VSum - ref.VSum), 1e-12L * scale);
        }
}

// On the axis the closed form -2 pi R / (R^2 + w^2)^(3/2).
// On the wire itself, in the plane u = 0 (the top and the bottom of the loop,
// within rounding of the samples at a quarter and three quarters of the turn),
// as the coils moved together put a field line's start point there and the
// coils' radius can put the tube's gun there: the sum means nothing, but no
// path may make an invalid operation, a division by zero or an overflow there
// (the floating-point traps' tests run each picture with them unmasked). For
// the drawn coils' radius and every radius of the slider, in centimetres.
TEST_P(ShippedKernelPaths, OnTheWireWithoutInvalidOperations)
{
    std::vector<long double> radii{Radius};
    for (int cm = RadiusSlider.minimum; cm <= RadiusSlider.maximum; ++cm)
        radii.push_back(static_cast<double>(cm) / 100);
    for (const long double radius : radii)
        for (const long double v : {radius, -radius}) {
            std::feclearexcept(FE_ALL_EXCEPT);
            const LoopFieldResult sums = m_kernel(0, v, 0, radius);
            EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
                << "R = " << double(radius) << ", v = " << double(v);
            EXPECT_TRUE(std::isfinite(sums.AxialSum) && std::isfinite(sums.VSum))
                << "R = " << double(radius) << ", v = " << double(v);
        }
}

TEST_P(ShippedKernelPaths, AxisFieldMatchesClosedForm)
{
    for (long double w : {-0.3L, -0.05L, 0.0L, 0.025L, 0.2L}) {
        const LoopFieldResult r = m_kernel(w, 0, 0, Radius);
        const long double exact = -2 * Pi * Radius / std::pow(Radius * Radius + w * w, 1.5L);
        EXPECT_NEAR(static_cast<double>(r.AxialSum / exact), 1.0, 1e-13) << double(w);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ShippedKernelPaths, testing::Values("baseline", "avx2", "avx512"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
} // namespace koax
