// SPDX-License-Identifier: MIT
// The shipped loop-field kernel: the same 100-sample sum as the extended
// reference, in doubles, vectorised, and arranged so that each distinct distance
// is evaluated once.
//
// Why doubles: every pixel and readout digit depends on the sums only through
// roundings whose boundaries lie far (about 1e-9 pixel at the closest) from the
// values, while doubles move the sums by about 1e-15 relative. The tests trace
// every picture with both kernels and compare every pixel.
//
// Why half the samples: every caller evaluates points in the plane u = 0. There
// the squared distance to the loop point at angle t,
//     d^2 = (v - R sin t)^2 + w^2 + (R cos t)^2,
// depends on sin t and cos^2 t only, which the samples t and pi - t share
// (k and 50 - k), as do pi + t and 2 pi - t (50 + k and 100 - k). So 51 distinct
// distances cover the 100 samples: k = 0 (standing for 0 and 50), k = 25, k = 75,
// and 48 pairs. Their cosines are opposite, so USum vanishes identically; the
// extended reference leaves rounding noise of about 1e-15 relative there.
//
// With inv_k = 1 / d_k^3, the sums factor as
//     AxialSum = dt (v S1 - R S0),  VSum = -w dt S1,  USum = 0,
// where S0 = sum_k inv_k and S1 = sum_k sin t_k inv_k over all 100 samples.
//
// The cost is set by 1 / d^3. The baseline x86-64 path takes a square root and a
// division per distinct distance; where AVX2 and FMA exist, a reciprocal square
// root estimate refined by Newton steps avoids the divider altogether.
//
// SumsScalar below states the grouped sum in plain C++; the three intrinsics
// paths compute the same sums, several groups at a time, and are tested against
// it and the extended reference as paths of their own.
#include "field/loop_field.h"

#include <array>
#include <cmath>
#include <immintrin.h>
#include <limits>
#include <vector>

namespace koax {
namespace {

// Doubles per vector register: SSE2 holds two, AVX2 four, AVX-512 eight. Each
// path takes that many groups per pass.
constexpr int Sse2Lanes = 2;
constexpr int Avx2Lanes = 4;
constexpr int Avx512Lanes = 8;

// The 51 distinct distances, padded with zero-weight groups (sine 0, cosine^2 1,
// whose finite distance sqrt(v^2 + w^2 + R^2) keeps them from making a NaN) to a
// whole number of passes: 52 groups are 26 passes of two lanes or 13 of four,
// 56 are 7 passes of eight. The scalar statement needs no padding.
constexpr int DistinctDistances = 51;
constexpr int GroupCount = 52;
constexpr int WideGroupCount = 56;
static_assert(GroupCount % Sse2Lanes == 0 && GroupCount % Avx2Lanes == 0);
static_assert(WideGroupCount % Avx512Lanes == 0);
static_assert(GroupCount >= DistinctDistances && WideGroupCount >= GroupCount);

struct alignas(64) GroupTable {
    std::array<double, WideGroupCount> sine{};
    std::array<double, WideGroupCount> cosineSquared{};
    std::array<double, WideGroupCount> weight{};
};

// The samples' sines and cosines come from the same repeated addition of the step
// as the extended reference; the pair partner shares the (mathematically) equal
// values of the representative.
GroupTable MakeGroupTable()
{
    std::array<long double, LoopSampleCount> sine{}, cosine{};
    long double t = 0;
    for (int k = 0; k < LoopSampleCount; ++k) {
        sine[k] = std::sin(t);
        cosine[k] = std::cos(t);
        t += LoopAngleStep;
    }
    GroupTable table;
    int g = 0;
    auto add = [&](int k, double weight) {
        table.sine[g] = static_cast<double>(sine[k]);
        const double c = static_cast<double>(cosine[k]);
        table.cosineSquared[g] = c * c;
        table.weight[g] = weight;
        ++g;
    };
    add(0, 2); // and 50
    for (int k = 1; k <= 24; ++k)
        add(k, 2); // and 50 - k
    add(25, 1);
    for (int k = 51; k <= 74; ++k)
        add(k, 2); // and 150 - k
    add(75, 1);
    for (; g < WideGroupCount; ++g) { // padding lanes, weight 0
        table.sine[g] = 0;
        table.cosineSquared[g] = 1;
        table.weight[g] = 0;
    }
    return table;
}

const GroupTable Groups = MakeGroupTable();

struct PartialSums {
    double s0; // sum of 1 / d^3
    double s1; // sum of sin t / d^3
};

// The grouped sum, one group at a time: for each distinct distance
//     d^2 = (v - R sin t)^2 + w^2 + R^2 cos^2 t,
// its weight (the number of samples it stands for) times 1 / d^3 goes into S0,
// and that times sin t into S1.
PartialSums SumsScalar(double w, double v, double radius)
{
    PartialSums sums{0, 0};
    for (int g = 0; g < DistinctDistances; ++g) {
        const double s = Groups.sine[g];
        const double dv = v - radius * s;
        const double d2 = dv * dv + w * w + radius * radius * Groups.cosineSquared[g];
        const double weighted = Groups.weight[g] / (d2 * std::sqrt(d2));
        sums.s0 += weighted;
        sums.s1 += s * weighted;
    }
    return sums;
}

// The sum of the lanes of one accumulator, for each register width: the upper
// half of the lanes is added to the lower half until one lane is left, so two
// lanes give l0 + l1, four (l0 + l2) + (l1 + l3), and eight fold twice before that.
// (The masked extractions, like the masked estimate below, avoids an intrinsic
// that starts from an undefined register, which GCC 12 warns about.)
inline double AddLanes(__m128d x)
{
    return _mm_cvtsd_f64(_mm_add_sd(x, _mm_unpackhi_pd(x, x)));
}

__attribute__((target("avx2"))) inline double AddLanes(__m256d x)
{
    return AddLanes(_mm_add_pd(_mm256_castpd256_pd128(x), _mm256_extractf128_pd(x, 1)));
}

__attribute__((target("avx512f"))) inline double AddLanes(__m512d x)
{
    return AddLanes(_mm256_add_pd(_mm512_maskz_extractf64x4_pd(0xf, x, 0),
                                  _mm512_maskz_extractf64x4_pd(0xf, x, 1)));
}

// Baseline x86-64 (SSE2): two lanes, one square root and one division each.
PartialSums SumsSse2(double w, double v, double radius)
{
    const __m128d vv = _mm_set1_pd(v);
    const __m128d rr = _mm_set1_pd(radius);
    const __m128d r2 = _mm_set1_pd(radius * radius);
    const __m128d w2 = _mm_set1_pd(w * w);
    const __m128d one = _mm_set1_pd(1.0);
    __m128d s0 = _mm_setzero_pd(), s1 = _mm_setzero_pd();
    for (int g = 0; g < GroupCount; g += Sse2Lanes) {
        const __m128d s = _mm_load_pd(&Groups.sine[g]);
        const __m128d dv = _mm_sub_pd(vv, _mm_mul_pd(rr, s));
        const __m128d d2 = _mm_add_pd(_mm_add_pd(_mm_mul_pd(dv, dv), w2),
                                      _mm_mul_pd(r2, _mm_load_pd(&Groups.cosineSquared[g])));
        const __m128d inv = _mm_div_pd(one, _mm_mul_pd(d2, _mm_sqrt_pd(d2)));
        const __m128d weighted = _mm_mul_pd(_mm_load_pd(&Groups.weight[g]), inv);
        s0 = _mm_add_pd(s0, weighted);
        s1 = _mm_add_pd(s1, _mm_mul_pd(s, weighted));
    }
    return {AddLanes(s0), AddLanes(s1)};
}

// AVX2 + FMA: four lanes; 1 / d = rsqrt(d^2) from the single-precision estimate
// (relative error below 1.5 * 2^-12), refined by three Newton steps
// y <- y (1.5 - 0.5 d^2 y^2), each of which squares the error: 4e-4, 2e-7,
// 7e-14, then the rounding limit of a few units in the last place.
__attribute__((target("avx2,fma"))) PartialSums SumsAvx2(double w, double v, double radius)
{
    const __m256d vv = _mm256_set1_pd(v);
    const __m256d rr = _mm256_set1_pd(radius);
    const __m256d r2 = _mm256_set1_pd(radius * radius);
    const __m256d w2 = _mm256_set1_pd(w * w);
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d threeHalves = _mm256_set1_pd(1.5);
    // The estimate is taken of d^2 in single precision, which has no normal
    // number below 2^-126: a point within about 1e-19 m of a sample point (on
    // the wire, as the coils moved together put some start points and the
    // tube's gun) would give an infinite estimate and then NaN through an
    // invalid operation, where the other paths give finite (if meaningless)
    // sums. There the estimate starts from 2^-126 instead and stays finite.
    const __m128 smallest = _mm_set1_ps(std::numeric_limits<float>::min());
    __m256d s0 = _mm256_setzero_pd(), s1 = _mm256_setzero_pd();
    for (int g = 0; g < GroupCount; g += Avx2Lanes) {
        const __m256d s = _mm256_load_pd(&Groups.sine[g]);
        const __m256d dv = _mm256_fnmadd_pd(rr, s, vv);
        const __m256d d2 =
            _mm256_add_pd(_mm256_fmadd_pd(dv, dv, w2),
                          _mm256_mul_pd(r2, _mm256_load_pd(&Groups.cosineSquared[g])));
        __m256d y = _mm256_cvtps_pd(_mm_rsqrt_ps(_mm_max_ps(_mm256_cvtpd_ps(d2), smallest)));
        const __m256d halfD2 = _mm256_mul_pd(half, d2);
        for (int i = 0; i < 3; ++i)
            y = _mm256_mul_pd(y, _mm256_fnmadd_pd(halfD2, _mm256_mul_pd(y, y), threeHalves));
        const __m256d inv = _mm256_mul_pd(_mm256_mul_pd(y, y), y);
        const __m256d weighted = _mm256_mul_pd(_mm256_load_pd(&Groups.weight[g]), inv);
        s0 = _mm256_add_pd(s0, weighted);
        s1 = _mm256_fmadd_pd(s, weighted, s1);
    }
    return {AddLanes(s0), AddLanes(s1)};
}

// AVX-512: eight lanes, seven passes over the 56 padded groups. The
// double-precision estimate rsqrt14 is good to 2^-14, so two Newton steps reach
// the rounding limit (6e-5, 5e-9, 4e-17), and no conversions to and from single
// precision are needed. (The masked forms avoid intrinsics that start from an
// undefined register, which GCC 12 warns about.)
__attribute__((target("avx512f,fma"))) PartialSums SumsAvx512(double w, double v, double radius)
{
    const __m512d vv = _mm512_set1_pd(v);
    const __m512d rr = _mm512_set1_pd(radius);
    const __m512d r2 = _mm512_set1_pd(radius * radius);
    const __m512d w2 = _mm512_set1_pd(w * w);
    const __m512d half = _mm512_set1_pd(0.5);
    const __m512d threeHalves = _mm512_set1_pd(1.5);
    __m512d s0 = _mm512_setzero_pd(), s1 = _mm512_setzero_pd();
    for (int g = 0; g < WideGroupCount; g += Avx512Lanes) {
        const __m512d s = _mm512_load_pd(&Groups.sine[g]);
        const __m512d dv = _mm512_fnmadd_pd(rr, s, vv);
        const __m512d d2 =
            _mm512_add_pd(_mm512_fmadd_pd(dv, dv, w2),
                          _mm512_mul_pd(r2, _mm512_load_pd(&Groups.cosineSquared[g])));
        __m512d y = _mm512_maskz_rsqrt14_pd(0xff, d2);
        const __m512d halfD2 = _mm512_mul_pd(half, d2);
        for (int i = 0; i < 2; ++i)
            y = _mm512_mul_pd(y, _mm512_fnmadd_pd(halfD2, _mm512_mul_pd(y, y), threeHalves));
        const __m512d inv = _mm512_mul_pd(_mm512_mul_pd(y, y), y);
        const __m512d weighted = _mm512_mul_pd(_mm512_load_pd(&Groups.weight[g]), inv);
        s0 = _mm512_add_pd(s0, weighted);
        s1 = _mm512_fmadd_pd(s, weighted, s1);
    }
    return {AddLanes(s0), AddLanes(s1)};
}

using SumsFunction = PartialSums (*)(double, double, double);

bool HasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

bool HasAvx512()
{
    __builtin_cpu_init();
    return HasAvx2() && __builtin_cpu_supports("avx512f");
}

// The widest path this processor runs. Each wider one measured faster here: a
// call takes about 136 ns on the baseline, 98 ns with AVX2 and 62 ns with AVX-512.
SumsFunction ChooseSums()
{
    if (HasAvx512())
        return SumsAvx512;
    if (HasAvx2())
        return SumsAvx2;
    return SumsSse2;
}

const SumsFunction Sums = ChooseSums();

// Points off the plane u = 0 (no caller has them): all 100 samples, in doubles.
LoopFieldResult GeneralDouble(double w, double v, double u, double radius)
{
    const double dt = static_cast<double>(LoopAngleStep);
    double axial = 0, across = 0, out = 0;
    double t = 0;
    for (int k = 0; k < LoopSampleCount; ++k) {
        const double s = std::sin(t), c = std::cos(t);
        const double dv = v - radius * s, du = u - radius * c;
        const double d2 = dv * dv + w * w + du * du;
        const double inv = 1 / (d2 * std::sqrt(d2));
        axial += ((u * c + v * s) - radius) * inv;
        across += s * inv;
        out += c * inv;
        t += dt;
    }
    return {axial * dt, -w * dt * across, -w * dt * out};
}

LoopFieldResult Evaluate(SumsFunction sumsFunction, long double w, long double v, long double u,
                         long double radius)
{
    const double wd = static_cast<double>(w), vd = static_cast<double>(v);
    const double rd = static_cast<double>(radius);
    if (u != 0)
        return GeneralDouble(wd, vd, static_cast<double>(u), rd);
    const PartialSums sums = sumsFunction(wd, vd, rd);
    const double dt = static_cast<double>(LoopAngleStep);
    return {dt * (vd * sums.s1 - rd * sums.s0), -wd * dt * sums.s1, 0.0};
}

} // namespace

LoopFieldResult LoopField(long double w, long double v, long double u, long double radius)
{
    return Evaluate(Sums, w, v, u, radius);
}

LoopFieldResult LoopFieldBaseline(long double w, long double v, long double u, long double radius)
{
    return Evaluate(SumsSse2, w, v, u, radius);
}

namespace {
LoopFieldResult LoopFieldScalar(long double w, long double v, long double u, long double radius)
{
    return Evaluate(SumsScalar, w, v, u, radius);
}

LoopFieldResult LoopFieldAvx2(long double w, long double v, long double u, long double radius)
{
    return Evaluate(SumsAvx2, w, v, u, radius);
}

LoopFieldResult LoopFieldAvx512(long double w, long double v, long double u, long double radius)
{
    return Evaluate(SumsAvx512, w, v, u, radius);
}
} // namespace

std::vector<LoopFieldPath> LoopFieldPaths()
{
    std::vector<LoopFieldPath> paths{{"scalar", LoopFieldScalar}, {"baseline", LoopFieldBaseline}};
    if (HasAvx2())
        paths.push_back({"avx2", LoopFieldAvx2});
    if (HasAvx512())
        paths.push_back({"avx512", LoopFieldAvx512});
    return paths;
}

} // namespace koax
