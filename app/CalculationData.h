// SPDX-License-Identifier: MIT
#pragma once

class CalculationFile;
class ProjectInfoDialog;
class QAction;
class TForm1;

// The command "Dati del calcolo…", Ctrl+I (a key no edit box takes for
// itself): the dialog of the calculation's data, made on first use, edits
// what CalculationFile holds, and its OK hands the data back to it.
class CalculationData {
public:
    CalculationData(TForm1& owner, CalculationFile& file);

    QAction* ShowAction() const { return showAction_; }
    // The dialog, once made; nullptr before.
    ProjectInfoDialog* DialogIfMade() const { return dialog_; }

private:
    void Show();

    TForm1& owner_;
    CalculationFile& file_;
    QAction* showAction_;                  // owned by the main window
    ProjectInfoDialog* dialog_ = nullptr;  // owned by the main window
};
