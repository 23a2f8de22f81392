// SPDX-License-Identifier: MIT
#include "bench/MedianReporter.h"

#include <cstdio>

#include "bench/Bench.h"

namespace bench {

namespace {

// The limits are kept in nanoseconds, so each median is brought to them from its run's unit; 850
// µs gives 850000.
double Nanoseconds(double time, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return time;
        case benchmark::kMicrosecond:
            return time * 1e3;
        case benchmark::kMillisecond:
            return time * 1e6;
        case benchmark::kSecond:
            return time * 1e9;
    }
    // Reached only for a unit outside the four cases, whose time is then returned unchanged.
    return time;
}

// The unit is chosen by size: 850 gives "850 ns", 8500 gives "8.5 µs", 12300000 gives "12.3 ms".
std::string Duration(double nanoseconds) {
    char text[32];
    if (nanoseconds < 1e3) {
        std::snprintf(text, sizeof text, "%.0f ns", nanoseconds);
    } else if (nanoseconds < 1e6) {
        std::snprintf(text, sizeof text, "%.1f µs", nanoseconds / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.1f ms", nanoseconds / 1e6);
    }
    return text;
}

}  // namespace

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    // The usual console table is still printed before any summary row is added.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Only the median aggregate makes a row, so each benchmark with a target gives one; the
        // others are skipped.
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
        const auto target = targets_.find(run.run_name.function_name);
        if (target == targets_.end()) continue;
        const double median = Nanoseconds(run.GetAdjustedRealTime(), run.time_unit);
        AppendSummaryRow({target->second.what, Duration(median), target->second.targetText,
                          median < target->second.limitNanoseconds});
    }
}

int RunBenchmarks(int argc, char* argv[], std::map<std::string, Target> targets) {
    benchmark::Initialize(&argc, argv);
    // Any argument the library does not know ends the program with status 1 before any benchmark
    // runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter(std::move(targets));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
