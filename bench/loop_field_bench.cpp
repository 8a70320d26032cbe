// SPDX-License-Identifier: MIT
// Cost of one loop-field evaluation at points a field-line picture visits: the
// literal form (sine and cosine at every sample), the extended reference with
// sample tables, and the shipped kernel as dispatched and on each of its paths
// (the plain scalar statement, baseline, AVX2, AVX-512).
//
// The arithmetic bound of the shipped kernel: on a processor with AVX-512 its
// loop runs 7 times (eight lanes of the 56 padded distinct distances) with 14
// multiply-class instructions each (multiplies and fused multiply-adds, counted
// in the disassembly; the adds and the reciprocal square root estimate go to
// other pipes), so 98 per call; the AVX2 path runs 13 times with 18, so 234.
// BM_MultiplyThroughput measures how many such instructions of each width this
// machine retires per nanosecond; the count divided by that rate is the bound
// the kernel is held against.
#include "field/loop_field.h"

#include <benchmark/benchmark.h>

#include <array>
#include <immintrin.h>
#include <string>

namespace {

constexpr std::array<std::array<long double, 2>, 8> Points = {{{0.0L, 0.0L},
                                                               {0.025L, 0.01L},
                                                               {-0.06L, 0.03L},
                                                               {0.1L, 0.055L},
                                                               {0.013L, 0.049L},
                                                               {-0.2L, 0.12L},
                                                               {0.075L, -0.02L},
                                                               {0.14L, 0.14L}}};

void Run(benchmark::State &state, koax::LoopFieldKernel kernel)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &p = Points[i++ % Points.size()];
        benchmark::DoNotOptimize(kernel(p[0], p[1], 0, 0.05L));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LoopFieldLiteral(benchmark::State &state)
{
    Run(state, koax::LoopFieldLiteral);
}
void BM_LoopFieldExtended(benchmark::State &state)
{
    Run(state, koax::LoopFieldExtended);
}
void BM_LoopFieldShipped(benchmark::State &state)
{
    Run(state, koax::LoopField);
}

// Twelve independent chains of multiplies, held in registers: enough to keep
// every multiply pipe busy whatever its latency. items_per_second / 1e9 is the
// number of multiplies per nanosecond; kernel_ops divided by it is the bound of
// one kernel call. (A macro, since each width must be compiled for its own
// instruction set.)
#define KOAX_MULTIPLY_CHAINS(Vector, multiply, broadcast, kernelOps)                               \
    constexpr int Rounds = 1000;                                                                   \
    const Vector factor = broadcast(0.9999999);                                                    \
    Vector a[12];                                                                                  \
    for (int c = 0; c < 12; ++c)                                                                   \
        a[c] = broadcast(1.0 + c * 0.01);                                                          \
    for (auto _ : state) {                                                                         \
        for (int r = 0; r < Rounds; ++r) {                                                         \
            _Pragma("GCC unroll 12") for (int c = 0; c < 12; ++c) a[c] = multiply(a[c], factor);   \
        }                                                                                          \
        benchmark::ClobberMemory();                                                                \
    }                                                                                              \
    for (int c = 0; c < 12; ++c)                                                                   \
        benchmark::DoNotOptimize(a[c]);                                                            \
    state.SetItemsProcessed(state.iterations() * Rounds * 12);                                     \
    state.counters["kernel_ops"] = kernelOps;

__attribute__((target("avx2"))) void BM_MultiplyThroughput256(benchmark::State &state)
{
    KOAX_MULTIPLY_CHAINS(__m256d, _mm256_mul_pd, _mm256_set1_pd, 13 * 18)
}

__attribute__((target("avx512f"))) void BM_MultiplyThroughput512(benchmark::State &state)
{
    if (!__builtin_cpu_supports("avx512f")) {
        state.SkipWithError("no AVX-512 on this processor");
        return;
    }
    KOAX_MULTIPLY_CHAINS(__m512d, _mm512_mul_pd, _mm512_set1_pd, 7 * 14)
}

// Each path of the shipped kernel that this processor runs.
const bool PathsRegistered = [] {
    for (const koax::LoopFieldPath &path : koax::LoopFieldPaths())
        benchmark::RegisterBenchmark(
            (std::string("BM_LoopFieldPath/") + path.name).c_str(),
            [kernel = path.kernel](benchmark::State &state) { Run(state, kernel); });
    return true;
}();

BENCHMARK(BM_LoopFieldLiteral);
BENCHMARK(BM_LoopFieldExtended);
BENCHMARK(BM_LoopFieldShipped);
BENCHMARK(BM_MultiplyThroughput256);
BENCHMARK(BM_MultiplyThroughput512);

} // namespace
