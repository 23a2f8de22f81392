// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

#include "fireload/NumberSeparators.h"
#include "widgets/TApplication.h"

class CalculationCompartment;
class CalculationData;
class CalculationFile;
class CalculationMenu;
class CalculationSheet;
class QApplication;
class TForm1;
class TQuendraAboutForm;

// Everything calcolo does before its message loop, in order, shared with
// calcolo-replay so that both build exactly the same window:
//   1. the look of the controls (style, palette, the layout's font faces),
//      and how screen readers see them;
//   2. the application object, titled after the program file;
//   3. the main window from its layout, which runs FormCreate;
//   4. the About dialog, hidden, and the window of the design fire load,
//      each when first asked for: nothing of them is needed before the
//      main window's first paint;
//   5. the main window shown, centred, with the focus in ComboBox1.
class Program {
public:
    // Steps 1 and 2; the separators are the locale's, read once here.
    Program(QApplication& qt, std::string_view programPath);
    ~Program();

    TApplication& Application() { return application_; }

    // Step 3. A replay sets its error presenter before this, since
    // FormCreate may already report an error.
    void CreateForms();
    // Step 5.
    void ShowMainForm();

    TForm1& Form1() { return *form1_; }
    TQuendraAboutForm& AboutForm();
    // The window's calculation as a file, and its sheet (after CreateForms).
    CalculationFile& File() { return *file_; }
    // The calculation's compartment and its window (after CreateForms).
    CalculationCompartment& Compartment() { return *compartment_; }
    // The calculation's data and their dialog (after CreateForms).
    CalculationData& Data() { return *data_; }
    CalculationSheet& Sheet() { return *sheet_; }

    // The commands' shortcuts, the window's context menu and file drops.
    // calcolo-replay leaves them out: its actions name their files, and a
    // file dialog would wait for ever for a person.
    void InstallCommands();
    // The commands, once installed.
    CalculationMenu* Menu() { return menu_; }
    // Opens the calculation named on the command line, if any, once the
    // window is shown (a double-click in the file manager). The name is
    // taken as the bytes the system gave, so that a name that is not valid
    // UTF-8 opens too. QApplication has taken its own options out of argv.
    void OpenArguments(int argc, char* const* argv);

private:
    TApplication application_;
    const fireload::NumberSeparators separators_;
    // The About dialog is a window of its own, owned by the main window.
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<CalculationCompartment> compartment_;
    std::unique_ptr<CalculationData> data_;
    std::unique_ptr<CalculationFile> file_;
    std::unique_ptr<CalculationSheet> sheet_;
    CalculationMenu* menu_ = nullptr;  // owned by the main window
};
