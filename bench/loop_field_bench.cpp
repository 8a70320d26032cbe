// SPDX-License-Identifier: MIT
// Cost of one loop-field evaluation at points a field-line picture visits: the
// literal form (sine and cosine at every sample), the extended reference with
// sample tables, and the shipped kernel on its dispatched and its baseline path.
//
// The arithmetic bound of the shipped AVX2 path: its loop runs 13 times (four
// lanes of the 52 distinct distances) with 18 multiply-class instructions each
// (multiplies and fused multiply-adds, counted in the disassembly; the adds,
// conversions and the reciprocal square root go to other pipes), so 234 per call.
// BM_MultiplyThroughput measures how many of those this machine retires per
// nanosecond; 234 divided by that rate is the bound the kernel is held against.
#include "field/loop_field.h"

#include <benchmark/benchmark.h>

#include <array>
#include <immintrin.h>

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
void BM_LoopFieldBaseline(benchmark::State &state)
{
    Run(state, koax::LoopFieldBaseline);
}

constexpr int KernelMultiplyOps = 13 * 18;

// Twelve independent chains of four-lane multiplies: enough to keep both
// multiply pipes busy whatever their latency.
__attribute__((target("avx2,fma"))) void BM_MultiplyThroughput(benchmark::State &state)
{
    constexpr int Chains = 12;
    constexpr int Rounds = 1000;
    __m256d acc[Chains];
    for (int c = 0; c < Chains; ++c)
        acc[c] = _mm256_set1_pd(1.0 + c * 1e-3);
    const __m256d factor = _mm256_set1_pd(0.9999999);
    for (auto _ : state) {
        for (int r = 0; r < Rounds; ++r)
            for (int c = 0; c < Chains; ++c)
                acc[c] = _mm256_mul_pd(acc[c], factor);
        benchmark::DoNotOptimize(acc);
    }
    // items_per_second / 1e9 multiplies per nanosecond; the bound of one kernel
    // call is KernelMultiplyOps divided by that.
    state.SetItemsProcessed(state.iterations() * Rounds * Chains);
    state.counters["kernel_ops"] = KernelMultiplyOps;
}

BENCHMARK(BM_LoopFieldLiteral);
BENCHMARK(BM_LoopFieldExtended);
BENCHMARK(BM_LoopFieldBaseline);
BENCHMARK(BM_LoopFieldShipped);
BENCHMARK(BM_MultiplyThroughput);

} // namespace
