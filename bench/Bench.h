// SPDX-License-Identifier: MIT
#pragma once

// bench: what a person waits for, measured. The number routines and one
// user action's whole chain on the real window run under Google Benchmark;
// start-up is timed from outside, process against process. Every program
// adds its rows (what, median, target, met) to a summary file that
// bench_summary prints as one table at the end of `make bench`.
//
// Data flow: a benchmark runs repetitions; MedianReporter keeps each
// benchmark's median and writes it as a row; startup_bench writes its own
// rows; bench_summary reads all rows and the machine's description.

#include <string>

namespace bench {

struct SummaryRow {
    std::string what;
    std::string median;
    std::string target;
    bool met = false;
    // A figure shown for comparison, with no target to meet: its last column
    // is "-", and it cannot make the summary report a miss.
    bool informational = false;
};

// Adds a row to the summary file named by CALCOLO_BENCH_SUMMARY (nothing
// when it is not set). Rows are tab-separated lines; the last field is "met",
// "MISSED" or "-".
void AppendSummaryRow(const SummaryRow& row);

}  // namespace bench
