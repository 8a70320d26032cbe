// SPDX-License-Identifier: MIT
#pragma once

// The colour map's values: |B| of the pair at the point of every pixel of the
// 600 x 600 area in the field-line view, for the radius, turns, current,
// distance and right coil's sense set, from the same 100-sample sum as the
// field meter.
//
// The pixel (c, r) stands for the meter's point along = c - 300, across =
// 300 - r pixels, 100 pixels per radius both ways (MeterPoint, field_meter.h).
// At a point given in radii the loop sums scale as 1 / R^2, and the tesla
// factor is 1e-7 n I R, so |B| = 1e-7 n I / R |S| with S the sums of a loop of
// unit radius at the point in radii. Every pixel's two loop points lie on one
// grid: across the axis the pixel's distance rho = |300 - r| = 0 ... 300
// pixels, along it the distance from a coil's plane, (c - 300) +- P_d / 2
// pixels, a multiple of half a pixel for every slider position P_d (the half
// distance is P_d / 2 pixels) and at most 300 + 200 pixels in size. The unit
// loop's sums are computed once on that grid (the axial sum is even in the
// distance from the loop's plane, the across sum odd, so only distances >= 0
// are kept), and a map is the sum of two grid values per pixel, times the
// factor, for the rows of one half of the area; the other half is its mirror
// image about the axis.
//
// Special cases: the pixel on a wire (P_d even, rho = 100 pixels, the
// coil's column) is a sample point of the sum, where the kernel returns a
// huge finite value, as it does for the meter; the coil pictures cover it.

#include "field/pixel_scale.h"
#include "field/readout.h"
#include "field/slider_ranges.h"

#include <functional>
#include <vector>

namespace koax {

// Runs body(first, last) over the rows 0 ... count - 1 split into equal
// blocks, one per thread (at least 1, at most count), and returns when all
// have ended.
void ShareRows(int count, unsigned threads, const std::function<void(int, int)> &body);

// The unit loop's sums on the grid: rho in pixels (0 ... 300), the distance
// from the loop's plane in half pixels (0 ... 1000).
class LoopFieldGrid
{
public:
    static constexpr int RhoCount = AreaSize / 2 + 1;
    static constexpr int HalfPixelCount = 2 * (AreaSize / 2 + DistanceSlider.maximum / 2) + 1;

    // Computed on the given number of threads (at least 1), each taking rows
    // of its own: the values do not depend on the count.
    explicit LoopFieldGrid(unsigned threads, LoopFieldKernel kernel = LoopField);

    // The axial and across sums of the unit loop at rho pixels from its axis
    // and halfPixels / 2 pixels from its plane, for either sign of halfPixels.
    double axial(int rho, int halfPixels) const;
    double across(int rho, int halfPixels) const;
    // The sums of one rho for the distances 0, 1/2, 1 ... pixels.
    const double *axialRow(int rho) const { return m_axial.data() + index(rho, 0); }
    const double *acrossRow(int rho) const { return m_across.data() + index(rho, 0); }

private:
    std::size_t index(int rho, int halfPixels) const
    {
        return static_cast<std::size_t>(rho) * HalfPixelCount +
               static_cast<std::size_t>(halfPixels);
    }
    std::vector<double> m_axial;
    std::vector<double> m_across;
};

// The grid of the shipped kernel, computed on the first call with all the
// processor's threads (safe to call from several threads at once).
const LoopFieldGrid &SharedLoopFieldGrid();

// The threads a map takes by default: the processor's, at least 1.
unsigned FieldMapThreads();

// |B| in mT at every pixel, row by row (600 x 600).
struct FieldMap {
    std::vector<double> millitesla;
    double at(int column, int row) const
    {
        return millitesla[static_cast<std::size_t>(row) * AreaSize +
                          static_cast<std::size_t>(column)];
    }
};

// The map for the sliders' distance, radius, turns, current and right coil's
// sense (the probe does not enter), its rows shared among the threads given;
// the values do not depend on their number.
void ComputeFieldMap(FieldMap &map, const LoopFieldGrid &grid, const SliderPositions &sliders,
                     unsigned threads);
FieldMap ComputeFieldMap(const SliderPositions &sliders, unsigned threads = FieldMapThreads());

// The centre field of the pair at distance = radius with both currents in the
// same sense, in mT for the radius, turns and current set: the value the
// colour scale's ends are fixed by, so that moving the coils or turning the
// right current round leaves the scale as it is.
double FieldMapReferenceMillitesla(const SliderPositions &sliders);

} // namespace koax
