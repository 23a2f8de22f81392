// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The console output as usual, and for each benchmark with a target its
// median over the repetitions as a summary row.
namespace bench {

struct Target {
    std::string what;         // the row's text
    double limitNanoseconds;  // the median must stay under it
    std::string targetText;   // "under 200 ns"
};

class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by the benchmark's name.
    explicit MedianReporter(std::map<std::string, Target> targets) : targets_(std::move(targets)) {}

    void ReportRuns(const std::vector<Run>& runs) override;

private:
    std::map<std::string, Target> targets_;
};

// Runs the registered benchmarks (each with repetitions, reporting their
// aggregates) with the reporter; returns main's exit status.
int RunBenchmarks(int argc, char* argv[], std::map<std::string, Target> targets);

}  // namespace bench
