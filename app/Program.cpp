// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include "app/CalculationCompartment.h"
#include "app/CalculationData.h"
#include "app/CalculationFile.h"
#include "app/CalculationMenu.h"
#include "app/CalculationSheet.h"
#include "app/LocaleSeparators.h"
#include "app/LookAndFeel.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"
#include "widgets/AccessibleControls.h"

// The members are set up in their declared order: the application, then the separators read from
// the environment once for the whole run.
Program::Program(QApplication& qt, std::string_view programPath)
    : application_(ApplicationTitle(programPath)),
      separators_(SeparatorsOfLocale(NumericLocaleName())) {
    // The look is set before any window exists, so every window is built with the Fusion style,
    // the palette and the font substitutions.
    SetUpLookAndFeel(qt);
    InstallAccessibleControls();
    // The desktop finds the taskbar's icon and name through the desktop entry.
    // (A display name would be appended to every window's caption.)
    QGuiApplication::setDesktopFileName(QStringLiteral(CALCOLO_APP_ID));
}

Program::~Program() = default;

// The order matters: each object takes references to the ones made before it. The main window
// comes first and the data last.
void Program::CreateForms() {
    form1_ = std::make_unique<TForm1>(application_, separators_);
    compartment_ = std::make_unique<CalculationCompartment>(application_, *form1_, separators_);
    file_ = std::make_unique<CalculationFile>(application_, *form1_, *compartment_, separators_);
    sheet_ = std::make_unique<CalculationSheet>(application_, *file_);
    data_ = std::make_unique<CalculationData>(*form1_, *file_);
}

void Program::InstallCommands() {
    // The guard makes a second call do nothing, so only one menu is ever made.
    if (!menu_) menu_ = new CalculationMenu(*form1_, *file_, *sheet_, *compartment_, *data_);
}

void Program::OpenArguments(int argc, char* const* argv) {
    if (argc < 2) return;
    // Only the first argument is opened; any others are ignored. The path is copied into a
    // std::string the lambda owns.
    const std::string path = argv[1];
    // A zero timer runs once the event loop starts. Using the main window as the context drops the
    // call if the window is gone by then. The menu's OpenFile is used when commands are installed;
    // otherwise the file is opened directly.
    QTimer::singleShot(0, form1_.get(), [this, path] {
        if (menu_) {
            menu_->OpenFile(path);
        } else {
            file_->Open(path);
        }
    });
}

TQuendraAboutForm& Program::AboutForm() {
    return form1_->AboutForm();
}

void Program::ShowMainForm() {
    form1_->CenterOnScreen();
    form1_->show();
    form1_->activateWindow();
    form1_->ComboBox1->setFocus(Qt::OtherFocusReason);
}
