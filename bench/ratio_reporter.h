// Console output of Google Benchmark followed by a table that sets each of our operations
// beside its reference: benchmarks named "<operation>/ours" and "<operation>/reference".
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace numiko::bench {

struct RatioTarget {
    std::string operation;
    double maxRatio;  // ours / reference at most
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<RatioTarget> targets) : targets_(std::move(targets)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    std::vector<RatioTarget> targets_;
    std::map<std::string, double> nanoseconds_;
};

// Runs every registered benchmark with the reporter; returns the process exit status.
int runWithRatios(int argc, char** argv, std::vector<RatioTarget> targets);

}  // namespace numiko::bench
