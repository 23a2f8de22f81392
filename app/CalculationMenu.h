// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class CalculationCompartment;
class CalculationData;
class CalculationFile;
class CalculationSheet;
class QAction;
class QMenu;
class TForm1;

// The commands of a calculation as a person reaches them in a window that
// keeps its layout (no menu bar): their shortcuts, a context menu on the
// window's background (or, from the keyboard, at the control with the
// focus), and a .calcolo file dropped anywhere on the window. The menu also
// opens the dialog of the calculation's data (CalculationData) and the
// window of the design fire load (CalculationCompartment), whose shortcuts
// the main window has in calcolo-replay too.
// The commands ask for names with Qt's file dialogs, which remember the
// last folder for as long as the program runs, and leave the work to
// CalculationFile and CalculationSheet. Before the window's calculation
// gives way to another (Nuovo, Apri, a drop, a file named on the command
// line) or the window closes, unsaved changes are offered to be saved.
class CalculationMenu : public QObject {
public:
    enum class SaveAnswer { Save, Discard, Cancel };
    // Asks "Salvare le modifiche a NAME?"; a message box unless replaced.
    using SaveQuestion = std::function<SaveAnswer(const std::string& name)>;

    CalculationMenu(TForm1& form, CalculationFile& file, CalculationSheet& sheet,
                    CalculationCompartment& compartment, CalculationData& data);

    // Opens the file at `path` in place of the window's calculation, once
    // its unsaved changes are saved or set aside.
    void OpenFile(const std::string& path);

    // Tests answer the question themselves.
    void SetSaveQuestion(SaveQuestion question) { saveQuestion_ = std::move(question); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddCommand(const QString& text, const QKeySequence& shortcut,
                        void (CalculationMenu::*command)());
    void New();
    void Open();
    void Save();
    void SaveAs();
    void Print();
    void ExportPdf();
    void CopyResults();
    // The name the user chose, or an empty text when they cancelled.
    QString AskToSave(const QString& title, const QString& filter, const QString& proposed);
    // True when the window's calculation may give way: unchanged, saved now,
    // or set aside by the user; false when they cancelled (or the save failed).
    bool MayReplaceCalculation();

    TForm1& form_;
    CalculationFile& file_;
    CalculationSheet& sheet_;
    QMenu* menu_;
    QString folder_;
    SaveQuestion saveQuestion_;
};
