// SPDX-License-Identifier: MIT
// Cost of one loop-field evaluation: the literal form (sine and cosine at every
// sample) against the kernels with sample tables, at points a field-line picture
// visits.
#include "field/loop_field.h"

#include <benchmark/benchmark.h>

#include <array>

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

void BM_LoopFieldLiteral(benchmark::State &state) { Run(state, koax::LoopFieldLiteral); }
void BM_LoopFieldExtended(benchmark::State &state) { Run(state, koax::LoopFieldExtended); }
void BM_LoopFieldShipped(benchmark::State &state) { Run(state, koax::LoopField); }

BENCHMARK(BM_LoopFieldLiteral);
BENCHMARK(BM_LoopFieldExtended);
BENCHMARK(BM_LoopFieldShipped);

} // namespace
