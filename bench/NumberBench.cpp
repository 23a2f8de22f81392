// SPDX-License-Identifier: MIT
// The number routines on tables of the texts and values the window reads
// and writes: typed quantities and areas, fire loads and classes as written,
// evaluation indices and coefficients, and the figures NumberToText writes.
// Each iteration takes the next entry of the table, so a median is the mean
// time of one call over the table.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "bench/MedianReporter.h"
#include "fireload/NumberText.h"

namespace {

using fireload::kItalianSeparators;

// What TextToNumber reads: typed figures (some with blanks, units or a
// stray separator) and the program's own fire-load and class texts.
constexpr std::array<std::string_view, 16> kTypedAndWritten = {
    "340,00",   "18,40",   "1.234,56", "12", "100",  "2,5",    "0,65",  "27,60",
    "1.000,00", "5500,00", "17,94",    "42", "3 kg", "12,3,4", " 250 ", "1.136,36"};

// What StrToFloat reads: evaluation indices and reduction coefficients.
constexpr std::array<std::string_view, 16> kIndicesAndCoefficients = {
    "-35,00", "0,00",  "47,00",  "108,00", "-77,00", "0,65", "0,20", "1,00",
    "0,57",   "12,00", "-12,00", "0,99",   "-5,00",  "0,45", "5,00", "0,84"};

// What NumberToText writes: fire loads, wood equivalents, indices,
// coefficients and classes.
constexpr std::array<double, 16> kFigures = {340,     18.398268398268399,
                                             0.645,   17.94,
                                             1136.36, 2846,
                                             154.0,   87.78,
                                             -35,     0.2,
                                             1,       27.597402597402599,
                                             42,      1234.5,
                                             5500,    297.61904761904759};

void BM_TextToNumber(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fireload::TextToNumber(kTypedAndWritten[i], kItalianSeparators));
        if (++i == kTypedAndWritten.size()) i = 0;
    }
}

void BM_StrToFloat(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            fireload::StrToFloat(kIndicesAndCoefficients[i], kItalianSeparators));
        if (++i == kIndicesAndCoefficients.size()) i = 0;
    }
}

void BM_NumberToText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fireload::NumberToText(kFigures[i], kItalianSeparators));
        if (++i == kFigures.size()) i = 0;
    }
}

constexpr int kRepetitions = 9;

BENCHMARK(BM_TextToNumber)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_StrToFloat)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_NumberToText)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunBenchmarks(
        argc, argv,
        {{"BM_TextToNumber", {"TextToNumber, one call", 200, "under 200 ns"}},
         {"BM_StrToFloat", {"StrToFloat, one call", 200, "under 200 ns"}},
         {"BM_NumberToText", {"NumberToText, one call", 200, "under 200 ns"}}});
}
