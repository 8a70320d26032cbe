// SPDX-License-Identifier: MIT
#include "field/loop_field.h"

#include <array>
#include <cmath>

namespace koax {
namespace {

// One term of the sum, written in the order of operations of the original
// formula so that every intermediate value rounds as it always did.
inline void AddSample(LoopFieldResult &sums, long double w, long double v, long double u,
                      long double radius, long double s, long double c)
{
    const long double dv = v - radius * s;
    const long double du = u - radius * c;
    const long double distance = std::sqrt(dv * dv + w * w + du * du);
    const long double cube = distance * distance * distance;
    sums.AxialSum += ((u * c + v * s) - radius) / cube * LoopAngleStep;
    sums.VSum += (-w * s) / cube * LoopAngleStep;
    sums.USum += (-w * c) / cube * LoopAngleStep;
}

struct SampleTable {
    std::array<long double, LoopSampleCount> sine{};
    std::array<long double, LoopSampleCount> cosine{};
};

// The sample angles come from repeated addition of the step, exactly as the
// literal form advances them, so the table holds bit-identical sines and cosines.
SampleTable MakeSampleTable()
{
    SampleTable table;
    long double t = 0;
    for (int k = 0; k < LoopSampleCount; ++k) {
        table.sine[k] = std::sin(t);
        table.cosine[k] = std::cos(t);
        t += LoopAngleStep;
    }
    return table;
}

const SampleTable &Samples()
{
    static const SampleTable table = MakeSampleTable();
    return table;
}

} // namespace

LoopFieldResult LoopFieldExtended(long double w, long double v, long double u, long double radius)
{
    const SampleTable &table = Samples();
    LoopFieldResult sums;
    for (int k = 0; k < LoopSampleCount; ++k)
        AddSample(sums, w, v, u, radius, table.sine[k], table.cosine[k]);
    return sums;
}

LoopFieldResult LoopFieldLiteral(long double w, long double v, long double u, long double radius)
{
    LoopFieldResult sums;
    long double t = 0;
    for (int k = 0; k < LoopSampleCount; ++k) {
        AddSample(sums, w, v, u, radius, std::sin(t), std::cos(t));
        t += LoopAngleStep;
    }
    return sums;
}

} // namespace koax
