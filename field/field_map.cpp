// SPDX-License-Identifier: MIT
#include "field/field_map.h"

#include "field/field_meter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace koax {
// Splits 0 ... count - 1 into contiguous blocks, one per thread, and returns only when all are
// done. The body runs concurrently, so calls for different ranges must not write the same data.
void ShareRows(int count, unsigned threads, const std::function<void(int, int)> &body)
{
    if (count <= 0)
        return;
    // At least one block, even for threads = 0, and at most one per row, so that none is empty.
    const int blocks = static_cast<int>(std::clamp(threads, 1u, static_cast<unsigned>(count)));
    if (blocks == 1) {
        body(0, count);
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(blocks - 1));
    // Neighbouring blocks compute their common bound from the same expression, so no row is
    // skipped or done twice: 301 rows in 4 blocks split at 75, 150 and 225. b is captured by value
    // because the loop goes on changing it.
    for (int b = 1; b < blocks; ++b)
        workers.emplace_back(
            [&body, b, blocks, count] { body(count * b / blocks, count * (b + 1) / blocks); });
    body(0, count / blocks);
    for (std::thread &worker : workers)
        worker.join();
}

LoopFieldGrid::LoopFieldGrid(unsigned threads, LoopFieldKernel kernel)
    : m_axial(static_cast<std::size_t>(RhoCount) * HalfPixelCount),
      m_across(static_cast<std::size_t>(RhoCount) * HalfPixelCount)
{
    ShareRows(RhoCount, threads, [&](int first, int last) {
        for (int rho = first; rho < last; ++rho)
            for (int k = 0; k < HalfPixelCount; ++k) {
                // In radii: 100 pixels per radius, the loop of radius 1.
                const long double w = static_cast<long double>(k) / 200;
                const long double v = static_cast<long double>(rho) / 100;
                // One loop of radius 1 serves every coil radius, as the sums scale with 1 / R^2.
                // Only w >= 0 is tabulated; the accessors supply the other side by symmetry.
                const LoopFieldResult sums = kernel(w, v, 0.0L, 1.0L);
                m_axial[index(rho, k)] = static_cast<double>(sums.AxialSum);
                m_across[index(rho, k)] = static_cast<double>(sums.VSum);
            }
    });
}

double LoopFieldGrid::axial(int rho, int halfPixels) const
{
    return m_axial[index(rho, std::abs(halfPixels))];
}

double LoopFieldGrid::across(int rho, int halfPixels) const
{
    // The across sum changes sign with the side of the loop's plane, while the axial sum is the
    // same on both.
    const double value = m_across[index(rho, std::abs(halfPixels))];
    return halfPixels < 0 ? -value : value;
}

const LoopFieldGrid &SharedLoopFieldGrid()
{
    // Built once, on the first call, which bears the whole cost of the tabulation; later calls
    // return the same grid.
    static const LoopFieldGrid grid(FieldMapThreads());
    return grid;
}

unsigned FieldMapThreads()
{
    // hardware_concurrency may return 0 when the number is not known.
    return std::max(1u, std::thread::hardware_concurrency());
}

void ComputeFieldMap(FieldMap &map, const LoopFieldGrid &grid, const SliderPositions &sliders,
                     unsigned threads)
{
    // Sized before the threads start, since they write through pointers into this buffer.
    map.millitesla.resize(static_cast<std::size_t>(AreaSize) * AreaSize);
    const double radius = sliders.radius / 100.0;
    // 1e-7 n I R |S(R)| with S(R) = S(1) / R^2, in mT.
    const double factor = TeslaPerSum(sliders) / (radius * radius) * 1000;
    const double rightSign = sliders.rightCoil == CurrentSense::Reverse ? -1 : 1;
    const int distance = sliders.distance;
    // The rows 0 ... 300 (rho = 300 ... 0); row 300 + k mirrors row 300 - k.
    ShareRows(AreaSize / 2 + 1, threads, [&](int first, int last) {
        for (int row = first; row < last; ++row) {
            const int rho = AreaSize / 2 - row;
            double *out = map.millitesla.data() + static_cast<std::size_t>(row) * AreaSize;
            const double *axialSums = grid.axialRow(rho);
            const double *acrossSums = grid.acrossRow(rho);
            for (int column = 0; column < AreaSize; ++column) {
                // Distances from the coils' planes in half pixels: the left
                // coil at -P_d / 2 pixels, the right one at +P_d / 2. The
                // across sum is odd in the distance.
                const int along = 2 * (column - CentreColumn);
                // Half pixels keep odd distances whole: at P_d = 101 the centre column lies 101
                // half pixels, or 50.5 pixels, from each coil.
                const int left = along + distance;
                const int right = along - distance;
                const double leftAcross = left < 0 ? -1 : 1;
                // Combines the side of the coil's plane with the sense of its current: a reversed
                // coil seen from its left gives +1.
                const double rightAcross = right < 0 ? -rightSign : rightSign;
                const double axial =
                    axialSums[std::abs(left)] + rightSign * axialSums[std::abs(right)];
                const double across = leftAcross * acrossSums[std::abs(left)] +
                                      rightAcross * acrossSums[std::abs(right)];
                out[column] = factor * std::sqrt(axial * axial + across * across);
            }
            const int mirror = AreaSize - row;
            // Row 0 would mirror to row 600, outside the map, and row 300 is its own mirror. The
            // mirrored rows 301 ... 599 lie outside the shared range, so no two threads write the
            // same row.
            if (mirror < AreaSize && mirror != row)
                std::copy(out, out + AreaSize,
                          map.millitesla.data() + static_cast<std::size_t>(mirror) * AreaSize);
        }
    });
}

FieldMap ComputeFieldMap(const SliderPositions &sliders, unsigned threads)
{
    FieldMap map;
    ComputeFieldMap(map, SharedLoopFieldGrid(), sliders, threads);
    return map;
}

double FieldMapReferenceMillitesla(const SliderPositions &sliders)
{
    SliderPositions reference = sliders;
    // Distance and sense are fixed, so the reference follows the other sliders but stays put when
    // these two change.
    reference.distance = 100;
    reference.rightCoil = CurrentSense::Forward;
    return FieldMeterAt(reference, MeterPoint{}).magnitude;
}

} // namespace koax
