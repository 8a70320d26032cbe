// SPDX-License-Identifier: MIT
#include "field/homogeneity.h"

#include "field/axial_gradient.h"
#include "field/coil_pair.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace koax {

namespace {

// Grid of the contours: 0.02 radii from the centre to 3 radii, in each
// direction 150 cells.
constexpr int CellsPerQuadrant = 150;
constexpr double GridStep = 0.02;
constexpr int GridPoints = 2 * CellsPerQuadrant + 1; // -3 ... +3 radii

// Closer to a wire than 0.1 radii (1.6 of the sum's sample spacings of
// 2 pi / 100 radii) the 100-sample sum is no longer the field to 1e-4: its
// error grows like exp(-100 d / R) towards the wire, and right at it the sum
// has spikes and zeros between its samples. No contour is drawn there.
constexpr double NearWire = 0.1;

// |B| of the pair at a point given in radii, in the units of the loop sums.
double Magnitude(const CoilPair &coils, PlanePoint point, LoopFieldKernel kernel)
{
    const long double x = point.x * coils.radius;
    const long double y = point.y * coils.radius;
    const PairComponents<long double> pair =
        PairSum<long double>(CoilFieldsAt(coils, x, y, 0.0L, kernel));
    return static_cast<double>(std::sqrt(pair.axial * pair.axial + pair.across * pair.across));
}

// dA/dx of the pair's axial sum at a point given in radii (signed).
double Gradient(const CoilPair &coils, PlanePoint point, LoopFieldKernel kernel)
{
    const long double x = point.x * coils.radius;
    const long double y = point.y * coils.radius;
    return static_cast<double>(AxialSumGradient(coils, x, y, kernel));
}

// The quantity of the pair at a point: |B|, or dB_x/dx (signed) for opposite
// currents.
double Quantity(const CoilPair &coils, PlanePoint point, LoopFieldKernel kernel)
{
    return HomogeneityQuantityOf(coils) == HomogeneityQuantity::AxialGradient
               ? Gradient(coils, point, kernel)
               : Magnitude(coils, point, kernel);
}

// A centre value that deviations can be measured from.
bool UsableCentre(double centre)
{
    return centre != 0 && std::isfinite(centre);
}

// The signed deviation (|B| - B0) / B0 at every grid point, the full square
// mirrored from the quadrant x >= 0, y >= 0. NaN where the sum gives no number.
// Signed, because the line |B - B0| / B0 = level is two lines, |B| = (1 + level)
// B0 and |B| = (1 - level) B0, which run close together where the field changes
// fast (near the wires); traced as one through the absolute value, they would
// break up into small loops wherever they pass within a cell of each other.
std::vector<double> DeviationGrid(const CoilPair &coils, LoopFieldKernel kernel)
{
    const double centre = Quantity(coils, {0, 0}, kernel);
    std::vector<double> grid(static_cast<std::size_t>(GridPoints) * GridPoints, NAN);
    if (!UsableCentre(centre))
        return grid;
    const auto at = [&grid](int i, int j) -> double & {
        return grid[static_cast<std::size_t>(j) * GridPoints + i];
    };
    // The wire of the right coil crosses the quadrant at (h, 1) in radii.
    const double wireX = static_cast<double>(coils.halfDistance / coils.radius);
    for (int j = 0; j <= CellsPerQuadrant; ++j)
        for (int i = 0; i <= CellsPerQuadrant; ++i) {
            const PlanePoint point{i * GridStep, j * GridStep};
            const bool nearWire = std::hypot(point.x - wireX, point.y - 1) < NearWire;
            const double b = nearWire ? NAN : Quantity(coils, point, kernel);
            const double deviation = std::isfinite(b) ? (b - centre) / centre : NAN;
            const int left = CellsPerQuadrant - i, right = CellsPerQuadrant + i;
            const int top = CellsPerQuadrant - j, bottom = CellsPerQuadrant + j;
            at(left, top) = at(right, top) = at(left, bottom) = at(right, bottom) = deviation;
        }
    return grid;
}

// Marching squares for one level. Every segment end lies on a cell edge; an
// edge is named by its grid point and direction, so that the segments of
// neighbouring cells meet in the same name and chain into polylines.
std::vector<Contour> Trace(const std::vector<double> &grid, double level)
{
    const auto value = [&grid](int i, int j) {
        return grid[static_cast<std::size_t>(j) * GridPoints + i];
    };
    // Edge names: 2 * (j * GridPoints + i) for the edge from (i, j) to (i + 1, j),
    // + 1 for the edge from (i, j) to (i, j + 1).
    using Edge = std::int64_t;
    const auto horizontal = [](int i, int j) { return Edge{2} * (Edge{j} * GridPoints + i); };
    const auto vertical = [](int i, int j) { return Edge{2} * (Edge{j} * GridPoints + i) + 1; };
    const auto crossing = [&](Edge edge) {
        const int index = static_cast<int>(edge / 2);
        const int i = index % GridPoints, j = index / GridPoints;
        const int i2 = edge % 2 ? i : i + 1, j2 = edge % 2 ? j + 1 : j;
        const double a = value(i, j), b = value(i2, j2);
        const double t = (level - a) / (b - a);
        const double gi = i + t * (i2 - i), gj = j + t * (j2 - j);
        // Grid rows run downwards from y = +3; y grows upwards.
        return PlanePoint{(gi - CellsPerQuadrant) * GridStep, (CellsPerQuadrant - gj) * GridStep};
    };

    std::vector<std::pair<Edge, Edge>> segments;
    for (int j = 0; j + 1 < GridPoints; ++j)
        for (int i = 0; i + 1 < GridPoints; ++i) {
            const double v00 = value(i, j), v10 = value(i + 1, j);
            const double v01 = value(i, j + 1), v11 = value(i + 1, j + 1);
            if (std::isnan(v00) || std::isnan(v10) || std::isnan(v01) || std::isnan(v11))
                continue;
            // Corners above the level: bit 0 top left, 1 top right, 2 bottom right,
            // 3 bottom left.
            const int cell =
                (v00 > level) | (v10 > level) << 1 | (v11 > level) << 2 | (v01 > level) << 3;
            const Edge top = horizontal(i, j), bottom = horizontal(i, j + 1);
            const Edge left = vertical(i, j), right = vertical(i + 1, j);
            switch (cell) {
            case 0:
            case 15:
                break;
            case 1:
            case 14:
                segments.emplace_back(left, top);
                break;
            case 2:
            case 13:
                segments.emplace_back(top, right);
                break;
            case 3:
            case 12:
                segments.emplace_back(left, right);
                break;
            case 4:
            case 11:
                segments.emplace_back(right, bottom);
                break;
            case 6:
            case 9:
                segments.emplace_back(top, bottom);
                break;
            case 7:
            case 8:
                segments.emplace_back(left, bottom);
                break;
            case 5:
            case 10: {
                // A saddle: the mean of the corners decides which corners the
                // level line separates.
                const bool middleAbove = (v00 + v10 + v01 + v11) / 4 > level;
                if ((cell == 5) == middleAbove) {
                    segments.emplace_back(left, bottom);
                    segments.emplace_back(top, right);
                } else {
                    segments.emplace_back(left, top);
                    segments.emplace_back(right, bottom);
                }
                break;
            }
            }
        }

    // Chain the segments: each edge is the end of at most two of them.
    std::unordered_multimap<Edge, std::size_t> byEdge;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        byEdge.emplace(segments[s].first, s);
        byEdge.emplace(segments[s].second, s);
    }
    std::vector<bool> used(segments.size(), false);
    const auto unusedAt = [&](Edge edge) -> std::ptrdiff_t {
        const auto [begin, end] = byEdge.equal_range(edge);
        for (auto it = begin; it != end; ++it)
            if (!used[it->second])
                return static_cast<std::ptrdiff_t>(it->second);
        return -1;
    };
    // Follows unused segments from an edge, appending the edges it passes.
    const auto follow = [&](Edge from, std::vector<Edge> &path) {
        for (std::ptrdiff_t s = unusedAt(from); s >= 0; s = unusedAt(from)) {
            used[s] = true;
            from = segments[s].first == from ? segments[s].second : segments[s].first;
            path.push_back(from);
        }
    };

    std::vector<Contour> contours;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (used[s])
            continue;
        used[s] = true;
        std::vector<Edge> forward{segments[s].first, segments[s].second};
        follow(forward.back(), forward);
        std::vector<Edge> backward;
        if (forward.back() != forward.front())
            follow(forward.front(), backward); // an open line: extend its other end
        Contour contour;
        for (auto it = backward.rbegin(); it != backward.rend(); ++it)
            contour.push_back(crossing(*it));
        for (const Edge edge : forward)
            contour.push_back(crossing(edge));
        contours.push_back(std::move(contour));
    }
    return contours;
}

// The first distance from the centre, along the unit direction (dx, dy), at
// which the deviation reaches the level: stepped outwards in 0.01 radii, then
// bisected.
double FirstCrossing(const CoilPair &coils, double level, double dx, double dy,
                     LoopFieldKernel kernel)
{
    constexpr double Edge = 3;
    constexpr double Step = 0.01;
    const auto above = [&](double r) {
        return HomogeneityDeviation(coils, {r * dx, r * dy}, kernel) >= level;
    };
    double inside = 0;
    for (double r = Step; r <= Edge + 1e-12; r += Step) {
        if (above(r)) {
            double outside = r;
            while (outside - inside > 1e-7) {
                const double middle = (inside + outside) / 2;
                (above(middle) ? outside : inside) = middle;
            }
            return (inside + outside) / 2;
        }
        inside = r;
    }
    return Edge;
}

} // namespace

HomogeneityQuantity HomogeneityQuantityOf(const CoilPair &coils)
{
    return coils.left == coils.right ? HomogeneityQuantity::FieldMagnitude
                                     : HomogeneityQuantity::AxialGradient;
}

double HomogeneityDeviation(const CoilPair &coils, PlanePoint point, LoopFieldKernel kernel)
{
    const double centre = Quantity(coils, {0, 0}, kernel);
    if (!UsableCentre(centre))
        return NAN;
    return std::fabs(Quantity(coils, point, kernel) - centre) / std::fabs(centre);
}

std::vector<HomogeneityLevel>
HomogeneityContours(const CoilPair &coils, std::span<const double> levels, LoopFieldKernel kernel)
{
    const std::vector<double> grid = DeviationGrid(coils, kernel);
    std::vector<HomogeneityLevel> result;
    for (const double level : levels) {
        std::vector<Contour> contours = Trace(grid, 1 * level); // stronger than at the centre
        for (Contour &weaker : Trace(grid, -1 * level))
            contours.push_back(std::move(weaker));
        result.push_back({level, std::move(contours)});
    }
    return result;
}

HomogeneityExtent HomogeneityExtentOf(const CoilPair &coils, double level, LoopFieldKernel kernel)
{
    if (!UsableCentre(Quantity(coils, {0, 0}, kernel)))
        return {0, 0, false};
    return {FirstCrossing(coils, level, 1, 0, kernel), FirstCrossing(coils, level, 0, 1, kernel)};
}

} // namespace koax
