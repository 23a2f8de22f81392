// SPDX-License-Identifier: MIT
// One cell of the design fire load's inventory edited in its real window,
// with 10,000 rows: the quantity committed to the table's model as its
// editor commits it, that row evaluated again, the totals over the rows'
// kept evaluations, every figure and the message written, and the title's
// mark of a change decided on the next turn of the event loop (the whole
// compartment compared in place). Built as calcolo builds it, on the
// offscreen platform, painted once before timing and never after.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtTest/QTest>
#include <cstdlib>
#include <iostream>

#include "app/CalculationCompartment.h"
#include "app/CompartmentUnit.h"
#include "app/InventoryModel.h"
#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "bench/LargeInventory.h"
#include "bench/MedianReporter.h"
#include "bench/NoPainting.h"

namespace {

constexpr std::size_t kRows = 10'000;

void BM_InventoryCellEdit(benchmark::State& state, TCompartmentForm* form) {
    InventoryModel& model = form->Model();
    std::size_t edit = 0;
    for (auto _ : state) {
        // A hundred rows in the middle in turn, each given a quantity other
        // than the one it shows, so that every commit changes a cell.
        const int row = static_cast<int>(kRows / 2 + edit++ % 100);
        const bool shows = model.Text(row, InventoryModel::Quantity) == "1.234,56";
        const bool changed = model.setData(
            model.index(row, InventoryModel::Quantity),
            shows ? QStringLiteral("1.234,5") : QStringLiteral("1.234,56"), Qt::EditRole);
        QCoreApplication::processEvents();
        if (!changed) state.SkipWithError("a commit that changed nothing");
    }
    if (form->DesignFireLoad->Text().empty()) {
        std::cerr << "the window shows no design fire load\n";
        std::abort();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    Program program(qt, "calcolo");
    program.CreateForms();
    program.ShowMainForm();
    program.Compartment().Put(bench::LargeInventory(kRows));
    program.Compartment().Show();
    TCompartmentForm* form = program.Compartment().FormIfMade();
    if (!QTest::qWaitForWindowExposed(form)) return 1;
    QCoreApplication::processEvents();
    bench::NoPainting noPainting;
    qt.installEventFilter(&noPainting);
    benchmark::RegisterBenchmark("BM_InventoryCellEdit", BM_InventoryCellEdit, form)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    return bench::RunBenchmarks(
        argc, argv,
        {{"BM_InventoryCellEdit",
          {"Compartment window: one cell edited among 10,000 rows, figures and title", 10e6,
           "under 10 ms"}}});
}
