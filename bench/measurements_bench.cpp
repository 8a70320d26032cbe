// SPDX-License-Identifier: MIT
// Reading measured values at the reader's limits, against which the table
// widget's wait is to be judged: 10 000 rows of a German CSV file, 1 MiB of
// pasted cells (every byte checked, the rows read up to the limit of 10 000);
// and writing the 10 000 rows back.
#include "measurements/measurement_reader.h"
#include "measurements/measurement_writer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

koax::MeasurementSeries ManyPoints()
{
    koax::MeasurementSeries points;
    for (int k = 0; k < koax::MaxMeasurementRows; ++k)
        points.push_back({-60 + 0.012 * k, 0.692 - 0.00005 * k, 0.001 * (k % 7)});
    return points;
}

void ReadTenThousandRows(benchmark::State &state)
{
    const std::string file = koax::MeasurementCsvFile(ManyPoints(), ",");
    for (auto _ : state)
        benchmark::DoNotOptimize(koax::ReadMeasurements(file, koax::DrawnPositionRange(20)));
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * file.size()));
}

void ReadAMebibyteOfCells(benchmark::State &state)
{
    std::string text;
    while (text.size() + 16 <= koax::MaxMeasurementBytes)
        text += "-12,5\t0,412\t0,1\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(koax::ReadMeasurements(text, koax::DrawnPositionRange(20)));
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * text.size()));
}

void WriteTenThousandRows(benchmark::State &state)
{
    const koax::MeasurementSeries points = ManyPoints();
    for (auto _ : state)
        benchmark::DoNotOptimize(koax::MeasurementCsvFile(points, ","));
}

BENCHMARK(ReadTenThousandRows)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAMebibyteOfCells)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace
