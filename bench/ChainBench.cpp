// SPDX-License-Identifier: MIT
// One user action's whole chain on the real main window, built as calcolo
// builds it, on the offscreen platform. Each action enters through the
// control's own entry point, as a person's would: a pick is the combo box's
// activated signal, a keystroke a key press and release sent to Edit7, a
// tick a mouse click inside the factor's check box cell. Each iteration
// changes the texts, so every handler of the chain writes, and then delivers
// the events the action posted (the pick's queued selection, layout
// requests), as the event loop would. The window is shown and painted once
// before timing; after that its update requests are swallowed, so no
// painting is counted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cstdlib>
#include <iostream>

#include "app/CalculationFile.h"
#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "bench/MedianReporter.h"
#include "bench/NoPainting.h"

namespace {

int ItemOf(TComboBox* box, const char* text) {
    const int item =
        box->findText(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item < 0) {
        std::cerr << "no item " << text << '\n';
        std::abort();
    }
    return item;
}

// What the event loop does after an action, painting aside.
void DeliverPosted() {
    QCoreApplication::sendPostedEvents();
}

// The user's pick of an item in the dropped list.
void Pick(TComboBox* box, int item) {
    box->activated(item);
    DeliverPosted();
}

void Tick(TCheckListBox* list, int factor) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->CheckCellRect(factor).center());
    DeliverPosted();
}

using bench::NoPainting;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::cerr << "the window does not show " << what << '\n';
        std::abort();
    }
}

// Factor 27 ticked and the first characteristic chosen: a new fire load
// runs ComboBox1Change (or ComboBox3Change), Edit4Change, Edit5Change.
void ClassifyFully(TForm1& form) {
    if (!form.CheckListBox1->Checked(27)) Tick(form.CheckListBox1, 27);
    Pick(form.ComboBox2, 0);
}

void BM_RoomUsePicked(benchmark::State& state, TForm1* form) {
    ClassifyFully(*form);
    const int uses[2] = {ItemOf(form->ComboBox1, "Alberghi"),
                         ItemOf(form->ComboBox1, "Abiti, manifattura per")};
    int next = 0;
    for (auto _ : state) {
        Pick(form->ComboBox1, uses[next]);
        next ^= 1;
    }
    Require(!form->Edit6->Text().empty(), "a designation after picking room uses");
}

// A material over 50 mq, classified fully, and the focus in Edit7: a
// quantity typed now runs ComboBox3Change and the whole chain behind it.
void ReadyForAQuantity(TForm1& form) {
    ClassifyFully(form);
    Pick(form.ComboBox3, ItemOf(form.ComboBox3, "Abiti"));
    form.Edit8->setFocus();
    QTest::keyClicks(form.Edit8, "50");
    form.Edit7->setFocus();
}

void BM_KeystrokeInEdit7(benchmark::State& state, TForm1* form) {
    ReadyForAQuantity(*form);
    QTest::keyClicks(form->Edit7, "10");
    bool typeDigit = true;
    for (auto _ : state) {
        if (typeDigit) {
            QTest::keyClick(form->Edit7, Qt::Key_5);
        } else {
            QTest::keyClick(form->Edit7, Qt::Key_Backspace);
        }
        DeliverPosted();
        typeDigit = !typeDigit;
    }
    Require(!form->Edit6->Text().empty(), "a designation after typing a quantity");
}

void BM_Tick(benchmark::State& state, TForm1* form) {
    ClassifyFully(*form);
    Pick(form->ComboBox1, ItemOf(form->ComboBox1, "Alberghi"));
    for (auto _ : state) Tick(form->CheckListBox1, 5);
    Require(!form->Edit6->Text().empty(), "a designation after ticking");
}

// A megabyte of digits, as a paste brings it: the field keeps all of it and
// the chain reads all of it. Painted, as the person waits for the picture.
const QString kMegabyte = QString(1'000'000, '0') + "7";

class Painting {
public:
    explicit Painting(NoPainting* filter) : filter_(filter) { qApp->removeEventFilter(filter_); }
    ~Painting() { qApp->installEventFilter(filter_); }

private:
    NoPainting* filter_;
};

void BM_PasteAMegabyteInEdit7(benchmark::State& state, TForm1* form, NoPainting* filter) {
    const Painting painting(filter);
    ReadyForAQuantity(*form);
    QApplication::clipboard()->setText(kMegabyte);
    for (auto _ : state) {
        form->Edit7->clear();
        QTest::keyClick(form->Edit7, Qt::Key_V, Qt::ControlModifier);
        form->Edit7->repaint();
        DeliverPosted();
    }
    Require(form->Edit7->text().size() == kMegabyte.size(), "the whole paste");
    Require(!form->Edit6->Text().empty(), "a designation after a long paste");
}

// A keystroke at the end of a long quantity: the line edit lays the whole
// text out again, and the chain reads all of it.
void KeystrokeAfterALongPaste(benchmark::State& state, TForm1* form, NoPainting* filter,
                              int length) {
    const Painting painting(filter);
    ReadyForAQuantity(*form);
    form->Edit7->setText(QString(length, '0') + "7");
    form->Edit7->end(false);
    bool typeDigit = true;
    for (auto _ : state) {
        QTest::keyClick(form->Edit7, typeDigit ? Qt::Key_5 : Qt::Key_Backspace);
        form->Edit7->repaint();
        DeliverPosted();
        typeDigit = !typeDigit;
    }
    Require(!form->Edit6->Text().empty(), "a designation after typing after a long paste");
}

void BM_KeystrokeAfter100kB(benchmark::State& state, TForm1* form, NoPainting* filter) {
    KeystrokeAfterALongPaste(state, form, filter, 100'000);
}

void BM_KeystrokeAfter1MB(benchmark::State& state, TForm1* form, NoPainting* filter) {
    KeystrokeAfterALongPaste(state, form, filter, 1'000'000);
}

// Opening a saved calculation into the window: reading the file, its
// separators converted, its figures checked, every text and mark put in
// place. Two files in turn, so that every text changes.
void BM_OpenACalculation(benchmark::State& state, TForm1*, Program* program) {
    const QTemporaryDir folder;
    const std::string paths[2] = {QDir(folder.path()).filePath("a.calcolo").toStdString(),
                                  QDir(folder.path()).filePath("b.calcolo").toStdString()};
    TForm1& form = program->Form1();
    ClassifyFully(form);
    Pick(form.ComboBox1, ItemOf(form.ComboBox1, "Alberghi"));
    Require(program->File().SaveAs(paths[0]), "a.calcolo saved");
    Pick(form.ComboBox1, ItemOf(form.ComboBox1, "Abiti, manifattura per"));
    Require(program->File().SaveAs(paths[1]), "b.calcolo saved");
    int next = 0;
    for (auto _ : state) {
        program->File().Open(paths[next]);
        DeliverPosted();
        next ^= 1;
    }
    Require(!form.Edit6->Text().empty(), "a designation after opening a file");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    Program program(qt, "calcolo");
    // None of these actions raises an error; one that did would be a fault.
    program.Application().SetErrorPresenter([](const std::string& text) {
        std::cerr << "error box: " << text << '\n';
        std::abort();
    });
    program.Application().SetWarningPresenter([](const std::string& text) {
        std::cerr << "warning box: " << text << '\n';
        std::abort();
    });
    program.CreateForms();
    program.ShowMainForm();
    QTest::qWaitForWindowExposed(&program.Form1());
    QApplication::setActiveWindow(&program.Form1());
    QCoreApplication::processEvents();
    NoPainting noPainting;
    qt.installEventFilter(&noPainting);

    TForm1* form = &program.Form1();
    constexpr int kRepetitions = 9;
    using Chain = void (*)(benchmark::State&, TForm1*);
    const std::pair<const char*, Chain> chains[] = {{"BM_RoomUsePicked", BM_RoomUsePicked},
                                                    {"BM_KeystrokeInEdit7", BM_KeystrokeInEdit7},
                                                    {"BM_Tick", BM_Tick}};
    for (const auto& [name, function] : chains) {
        benchmark::RegisterBenchmark(name, function, form)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    }
    using LongChain = void (*)(benchmark::State&, TForm1*, NoPainting*);
    const std::pair<const char*, LongChain> longChains[] = {
        {"BM_PasteAMegabyteInEdit7", BM_PasteAMegabyteInEdit7},
        {"BM_KeystrokeAfter100kB", BM_KeystrokeAfter100kB},
        {"BM_KeystrokeAfter1MB", BM_KeystrokeAfter1MB}};
    for (const auto& [name, function] : longChains) {
        benchmark::RegisterBenchmark(name, function, form, &noPainting)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->Iterations(3)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("BM_OpenACalculation", BM_OpenACalculation, form, &program)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    return bench::RunBenchmarks(
        argc, argv,
        {{"BM_RoomUsePicked",
          {"Chain: a room use picked (ComboBox1Change to Edit5Change)", 30'000, "under 30 µs"}},
         {"BM_KeystrokeInEdit7",
          {"Chain: a keystroke in Edit7, a material chosen", 30'000, "under 30 µs"}},
         {"BM_Tick", {"Chain: a tick in the check list", 30'000, "under 30 µs"}},
         {"BM_OpenACalculation",
          {"Opening a saved calculation into the window, checked", 1'000'000, "under 1 ms"}},
         {"BM_PasteAMegabyteInEdit7",
          {"A 1 MB paste into Edit7, chain and painting", 500'000'000, "under 500 ms"}},
         {"BM_KeystrokeAfter100kB",
          {"A keystroke in Edit7 holding 100 kB, chain and painting", 50'000'000, "under 50 ms"}},
         {"BM_KeystrokeAfter1MB",
          {"A keystroke in Edit7 holding 1 MB, chain and painting", 500'000'000, "under 500 ms"}}});
}
