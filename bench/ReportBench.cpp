// SPDX-License-Identifier: MIT
// The report of one calculation to a PDF file, as the window's export and
// calcolo-report make it: the sheet built from the window's snapshot, laid
// out on A4, the PDF composed with its fonts embedded, and the file written
// whole and renamed into place. A clothing workshop with five factors
// ticked, the README's example, whose sheet runs to two pages; the same
// with a compartment whose inventory lists a thousand materials, a table
// over some twenty pages; and the longest field a saved calculation can
// hold, as words and as digits without a break, some four and six hundred
// pages. The window's export runs this same code (report::WritePdf).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/MedianReporter.h"
#include "compartment/CatalogueRow.h"
#include "document/CalcoloFormat.h"
#include "document/Snapshot.h"
#include "fireload/MaterialCatalogue.h"
#include "report/BuildSheet.h"
#include "report/PdfExport.h"

namespace {

document::Snapshot Calculation() {
    document::Snapshot s = document::EmptySnapshot();
    s.ComboBox1 = "Abiti, manifattura per";
    s.Edit1 = "510,00";
    s.Edit2 = "27,60";
    for (const int factor : {1, 6, 13, 19, 24}) s.ticked[factor] = true;
    s.Edit3 = "3,00";
    s.Edit4 = "0,66";
    s.Edit5 = "18,22";
    s.ComboBox2 = "Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico";
    s.Edit6 = "REI 30";
    return s;
}

// A warehouse of 2.400 m² holding a thousand lots of the catalogue's
// materials, in turn.
document::Snapshot WithInventory() {
    document::Snapshot s = Calculation();
    compartment::CompartmentInput input;
    input.fields = {"Magazzino generale", "2.400", "II", {}, "", "", 2, {true, false, true, false}};
    for (int i = 0; i < 1000; ++i) {
        const fireload::Material& material =
            fireload::MaterialCatalogue[static_cast<std::size_t>(i) %
                                        fireload::MaterialCatalogue.size()];
        const auto fill = compartment::CatalogueRow(material.name, fireload::kItalianSeparators);
        input.rows.push_back({std::string(material.name), std::to_string(1 + i % 97) + ",5",
                              std::string(fill->unit->name), fill->heat, i % 3 ? "1,00" : "0,80",
                              i % 5 ? "1" : "0,85"});
    }
    s.compartment = document::Computed(std::move(input), fireload::kItalianSeparators);
    return s;
}

// The longest a field can be: a file's limit, less room for its other lines.
constexpr std::size_t kLongField = document::kMaxCalcoloBytes - 1024;

// A room use typed by hand, a megabyte of words: one table cell over pages.
document::Snapshot WithLongRoomUse() {
    document::Snapshot s = Calculation();
    std::string words;
    for (int word = 0; words.size() < kLongField; ++word)
        words += "deposito" + std::to_string(word) + " ";
    s.ComboBox1 = words.substr(0, kLongField);
    return s;
}

// A megabyte of digits as the quantity of a material: a line with no break
// anywhere, in a table cell and in the formula.
document::Snapshot WithLongQuantity() {
    document::Snapshot s = document::EmptySnapshot();
    s.ComboBox3 = "Carta alla rinfusa";
    s.Label11 = "Quantità, Kg:";
    s.Edit7 = std::string(kLongField, '7');
    s.Edit8 = "50";
    return s;
}

void ReportToPdf(benchmark::State& state, const document::Snapshot& snapshot) {
    const report::SheetContext context{"progetto.calcolo", "13/12/2026 04:30", "calcolo 1.0.0"};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "report_bench";
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / "progetto.pdf").string();
    for (auto _ : state) {
        const report::Sheet sheet =
            report::BuildSheet(snapshot, fireload::kItalianSeparators, context);
        if (const auto error = report::WritePdf(sheet, pdf)) {
            state.SkipWithError(error->message.c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_ReportToPdf(benchmark::State& state) {
    ReportToPdf(state, Calculation());
}

void BM_ReportWithInventoryToPdf(benchmark::State& state) {
    ReportToPdf(state, WithInventory());
}

void BM_ReportWithLongTextToPdf(benchmark::State& state) {
    ReportToPdf(state, WithLongRoomUse());
}

void BM_ReportWithLongNumberToPdf(benchmark::State& state) {
    ReportToPdf(state, WithLongQuantity());
}

BENCHMARK(BM_ReportToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportWithInventoryToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportWithLongTextToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportWithLongNumberToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qt(argc, argv);
    return bench::RunBenchmarks(
        argc, argv,
        {{"BM_ReportToPdf",
          {"Report of one calculation to PDF (sheet, layout, file)", 50e6, "under 50 ms"}},
         {"BM_ReportWithInventoryToPdf",
          {"Report with a compartment of 1,000 inventory rows to PDF", 1e9, "under 1 s"}},
         {"BM_ReportWithLongTextToPdf",
          {"Report with a 1 MiB room use of words to PDF", 2e9, "under 2 s"}},
         {"BM_ReportWithLongNumberToPdf",
          {"Report with a 1 MiB quantity of digits to PDF", 2e9, "under 2 s"}}});
}
