// The scientific calculator's statistics Load: a data file of a million lines read into the
// data list, which must take well under two seconds and grow in proportion to the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "calculators/scientific/scientific_calculator.h"

namespace numiko {
namespace {

// A data file of `lines` lines, each a number with a fraction, as exported by a spreadsheet.
std::string dataFile(int lines) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("numiko_bench_statistics_" + std::to_string(lines) + ".csv");
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < lines; ++i)
        out << i << '.' << (i * 7 % 100) << "\r\n";
    return path.string();
}

void BM_StatisticsLoad(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const std::string path = dataFile(lines);
    for (auto _ : state) {
        ScientificCalculator calculator{Evaluator()};
        if (!calculator.loadDataFile(path)) state.SkipWithError("the file was not read");
        benchmark::DoNotOptimize(calculator.data().count());
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_StatisticsLoad)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numiko

BENCHMARK_MAIN();
