// SPDX-License-Identifier: MIT
// The compartment's computation over an inventory of 10,000 rows: one cell
// edited as the window recomputes it (that row evaluated again, then the
// totals over the rows' kept evaluations), and the whole computation that
// opening a file and checking it runs, and that file itself read from its
// bytes, converted to other separators and checked. The rows cycle through the catalogue's
// materials with quantities of up to seven digits and every m and ψ.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "bench/LargeInventory.h"
#include "bench/MedianReporter.h"
#include "compartment/Compartment.h"
#include "document/CalcoloFormat.h"
#include "document/OpenedCalculation.h"

namespace {

using fireload::kItalianSeparators;

constexpr std::size_t kRows = 10'000;

void BM_CompartmentCellEdit(benchmark::State& state) {
    compartment::CompartmentInput input = bench::LargeInventory(kRows);
    std::vector<compartment::RowEvaluation> evaluations;
    for (const compartment::InventoryRowTexts& row : input.rows)
        evaluations.push_back(compartment::EvaluateRow(row, kItalianSeparators));
    const char* const edits[] = {"1.234,56", "1.234,5"};
    std::size_t edit = 0;
    for (auto _ : state) {
        // A quantity typed in a row in the middle, as the window commits it.
        const std::size_t row = kRows / 2 + edit % 100;
        input.rows[row].quantity = edits[edit++ % 2];
        evaluations[row] = compartment::EvaluateRow(input.rows[row], kItalianSeparators);
        benchmark::DoNotOptimize(
            compartment::ComputeFigures(input.fields, evaluations, kItalianSeparators));
    }
}

void BM_CompartmentWholeCheck(benchmark::State& state) {
    const compartment::CompartmentInput input = bench::LargeInventory(kRows);
    for (auto _ : state) benchmark::DoNotOptimize(compartment::Compute(input, kItalianSeparators));
}

constexpr int kRepetitions = 9;

// A saved calculation whose compartment holds the 10,000 rows, read from
// its bytes, its figures converted and checked, as opening a file does.
void BM_OpenAndCheckAFileOf10000Rows(benchmark::State& state) {
    document::Snapshot snapshot = document::EmptySnapshot();
    snapshot.compartment = document::Computed(bench::LargeInventory(kRows), kItalianSeparators);
    const std::string bytes = document::WriteCalcolo(snapshot, kItalianSeparators);
    for (auto _ : state) {
        const document::CalcoloReading read = document::ReadCalcolo(bytes);
        const auto* file = std::get_if<document::CalcoloFile>(&read);
        if (!file) {
            state.SkipWithError("the file is refused");
            break;
        }
        benchmark::DoNotOptimize(document::OpenedUnder(*file, fireload::kPointSeparators));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(BM_CompartmentCellEdit)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenAndCheckAFileOf10000Rows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CompartmentWholeCheck)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunBenchmarks(
        argc, argv,
        {{"BM_CompartmentCellEdit",
          {"Compartment: one cell edited among 10,000 rows, recomputed", 10e6, "under 10 ms"}},
         {"BM_CompartmentWholeCheck",
          {"Compartment: 10,000 rows computed whole, as a file is checked", 100e6, "under 100 ms"}},
         {"BM_OpenAndCheckAFileOf10000Rows",
          {"A version 2 file of 10,000 rows read, converted and checked", 100e6, "under 100 ms"}}});
}
