// The statistics data window's histogram over a million values: their doubles, the quartiles
// and the bins, worked out on a thread of the window's own while the window stays usable.
// Linear in the count; a million values take well under a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calculators/scientific/statistics_data.h"
#include "calculators/scientific/statistics_histogram.h"

namespace numiko {
namespace {

// Values with a fraction, spread unevenly, as a measured series is.
StatisticsData valuesOf(int count) {
    std::vector<BigNumber> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values.emplace_back(std::to_string(i % 9973 * (i % 7 + 1)) + '.' + std::to_string(i % 100));
    StatisticsData data;
    data.addAll(values);
    return data;
}

void BM_StatisticsHistogram(benchmark::State& state) {
    const StatisticsData data = valuesOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::optional<Histogram> histogram = histogramOf(data);
        benchmark::DoNotOptimize(histogram->counts.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StatisticsHistogram)
    ->Arg(100000)
    ->Arg(1000000)
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numiko
