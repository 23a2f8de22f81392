// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <fstream>

#include "bench/Bench.h"

namespace bench {

// A row is appended as four tab-separated fields to the file named by CALCOLO_BENCH_SUMMARY. An
// unset or empty variable writes nothing, and if the file cannot be opened the stream silently
// drops the row.
void AppendSummaryRow(const SummaryRow& row) {
    const char* file = std::getenv("CALCOLO_BENCH_SUMMARY");
    if (!file || !*file) return;
    std::ofstream(file, std::ios::app)
        << row.what << '\t' << row.median << '\t' << row.target << '\t'
        << (row.informational ? "-"
            : row.met         ? "met"
                              : "MISSED")
        << '\n';
}

}  // namespace bench
