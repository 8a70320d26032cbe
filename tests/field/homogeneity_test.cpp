// SPDX-License-Identifier: MIT
#include "field/homogeneity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace koax {
namespace {

constexpr std::array<double, 3> Levels = {0.01, 0.05, 0.10};

// The exact field of a pair of loops of radius 1 (in units of mu0 I / 2),
// from the complete elliptic integrals: an oracle that shares nothing with the
// 100-sample sum. Loop centres at x = -h and x = +h; returns |B|.
double ExactPairMagnitude(double h, double x, double y)
{
    double bx = 0, by = 0;
    for (const double centre : {-h, h}) {
        const double z = x - centre, rho = std::fabs(y);
        const double outer = (1 + rho) * (1 + rho) + z * z;
        const double inner = (1 - rho) * (1 - rho) + z * z;
        const double k = std::sqrt(4 * rho / outer);
        const double K = std::comp_ellint_1(k), E = std::comp_ellint_2(k);
        const double f = 1 / (std::numbers::pi * std::sqrt(outer));
        bx += f * (K + (1 - rho * rho - z * z) / inner * E);
        if (rho > 0)
            by += f * z / rho * (-K + (1 + rho * rho + z * z) / inner * E) * (y < 0 ? -1 : 1);
    }
    return std::hypot(bx, by);
}

double ExactDeviation(int distancePosition, double x, double y)
{
    const double h = distancePosition / 200.0; // half the centre distance in radii
    const double centre = ExactPairMagnitude(h, 0, 0);
    return std::fabs(ExactPairMagnitude(h, x, y) - centre) / centre;
}

// The first crossing of the level going outwards, by bisection on the exact field.
double ExactCrossing(int distancePosition, double level, double dx, double dy)
{
    double inside = 0, outside = 0;
    for (double r = 0.001;; r += 0.001)
        if (ExactDeviation(distancePosition, r * dx, r * dy) >= level) {
            outside = r;
            break;
        } else {
            inside = r;
        }
    for (int i = 0; i < 60; ++i) {
        const double middle = (inside + outside) / 2;
        (ExactDeviation(distancePosition, middle * dx, middle * dy) >= level ? outside : inside) =
            middle;
    }
    return (inside + outside) / 2;
}

// The Helmholtz arrangement (distance = radius): the 1 % region reaches
// about 0.3 radii from the centre; checked against the exact field.
TEST(HomogeneityExtent, AtDistanceRadiusMatchesTheExactField)
{
    const HomogeneityExtent extent = HomogeneityExtentOf(DrawnCoilPair(100), 0.01);
    EXPECT_NEAR(extent.alongAxis, ExactCrossing(100, 0.01, 1, 0), 1e-5);
    EXPECT_NEAR(extent.acrossAxis, ExactCrossing(100, 0.01, 0, 1), 1e-5);
    EXPECT_NEAR(extent.alongAxis, 0.3, 0.05);
}

class HomogeneityAtDistance : public testing::TestWithParam<int>
{};

TEST_P(HomogeneityAtDistance, ExtentsMatchTheExactField)
{
    const int pd = GetParam();
    for (const double level : Levels) {
        const HomogeneityExtent extent = HomogeneityExtentOf(DrawnCoilPair(pd), level);
        EXPECT_NEAR(extent.alongAxis, std::min(3.0, ExactCrossing(pd, level, 1, 0)), 1e-5) << level;
        EXPECT_NEAR(extent.acrossAxis, std::min(3.0, ExactCrossing(pd, level, 0, 1)), 1e-5)
            << level;
    }
}

// Every point of every contour lies on its level of the exact field: its
// distance from the exact line, |deviation - level| / |gradient|, is below a
// tenth of a pixel of the pictures (0.001 radii), which is what linear
// interpolation on a grid of 0.02 radii gives.
TEST_P(HomogeneityAtDistance, ContourPointsLieOnTheirLevel)
{
    const int pd = GetParam();
    const std::vector<HomogeneityLevel> result = HomogeneityContours(DrawnCoilPair(pd), Levels);
    ASSERT_EQ(result.size(), Levels.size());
    for (std::size_t l = 0; l < Levels.size(); ++l) {
        EXPECT_EQ(result[l].level, Levels[l]);
        ASSERT_FALSE(result[l].contours.empty()) << Levels[l];
        double worst = 0;
        for (const Contour &contour : result[l].contours) {
            ASSERT_GE(contour.size(), 2u);
            for (const PlanePoint p : contour) {
                constexpr double d = 1e-5;
                const double gx =
                    (ExactDeviation(pd, p.x + d, p.y) - ExactDeviation(pd, p.x - d, p.y)) / (2 * d);
                const double gy =
                    (ExactDeviation(pd, p.x, p.y + d) - ExactDeviation(pd, p.x, p.y - d)) / (2 * d);
                const double off =
                    std::fabs(ExactDeviation(pd, p.x, p.y) - Levels[l]) / std::hypot(gx, gy);
                worst = std::max(worst, off);
            }
        }
        EXPECT_LT(worst, 0.001) << "level " << Levels[l];
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, HomogeneityAtDistance, testing::Values(0, 50, 100, 150, 400),
                         [](const auto &info) { return "Pd" + std::to_string(info.param); });

// The 1 % lines cross the axis and the mid-plane where the extent says: the
// region that the note describes is the one the picture shows. (Round the
// centre the line is made of two: at distance = radius the field falls off
// along the axis and rises towards the wires.)
TEST(HomogeneityContours, CrossTheAxesAtTheExtent)
{
    const std::vector<HomogeneityLevel> result = HomogeneityContours(DrawnCoilPair(100), Levels);
    for (std::size_t l = 0; l < Levels.size(); ++l) {
        const HomogeneityExtent extent = HomogeneityExtentOf(DrawnCoilPair(100), Levels[l]);
        double alongAxis = 3, acrossAxis = 3;
        for (const Contour &contour : result[l].contours)
            for (const PlanePoint p : contour) {
                if (p.y == 0)
                    alongAxis = std::min(alongAxis, std::fabs(p.x));
                if (p.x == 0)
                    acrossAxis = std::min(acrossAxis, std::fabs(p.y));
            }
        EXPECT_NEAR(alongAxis, extent.alongAxis, 0.002) << Levels[l];
        EXPECT_NEAR(acrossAxis, extent.acrossAxis, 0.002) << Levels[l];
    }
}

} // namespace
} // namespace koax
