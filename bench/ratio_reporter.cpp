/*
 * Keeps each run's CPU time per iteration in nanoseconds as results arrive. After the console
 * output, it prints one row for each target whose "/ours" and "/reference" runs both reported,
 * with both times, their ratio and whether it met the target.
 */
#include "ratio_reporter.h"

#include <cstdio>

namespace numiko::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Only plain iteration runs that completed iterations are recorded.
        if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
        // The time is in the run's own unit; scaling by the multiplier for nanoseconds over the
        // one for that unit converts it, e.g. 2.5 ms × 1e9 / 1e3 = 2,500,000 ns.
        nanoseconds_[run.benchmark_name()] =
            run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-32s %12s %12s %8s %8s\n", "operation", "ours ns", "reference ns", "ratio",
                "target");
    for (const RatioTarget& target : targets_) {
        const auto ours = nanoseconds_.find(target.operation + "/ours");
        const auto reference = nanoseconds_.find(target.operation + "/reference");
        // A target whose pair was filtered out or never ran is left out of the table.
        if (ours == nanoseconds_.end() || reference == nanoseconds_.end()) continue;
        const double ratio = ours->second / reference->second;
        std::printf("%-32s %12.1f %12.1f %8.2f %7.1fx %s\n", target.operation.c_str(), ours->second,
                    reference->second, ratio, target.maxRatio,
                    ratio <= target.maxRatio ? "met" : "MISSED");
    }
}

int runWithRatios(int argc, char** argv, std::vector<RatioTarget> targets) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(targets));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace numiko::bench
