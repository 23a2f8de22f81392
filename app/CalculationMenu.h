// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class CalculationFile;
class CalculationSheet;
class QAction;
class QMenu;
class TForm1;

// The commands of a calculation as a person reaches them in a window that
// keeps its layout (no menu bar): their shortcuts, a context menu on the
// window's background (or, from the keyboard, at the control with the
// focus), and a .calcolo file dropped anywhere on the window.
// The commands ask for names with Qt's file dialogs, which remember the
// last folder for as long as the program runs, and leave the work to
// CalculationFile and CalculationSheet.
class CalculationMenu : public QObject {
public:
    CalculationMenu(TForm1& form, CalculationFile& file, CalculationSheet& sheet);

    QMenu& Menu() { return *menu_; }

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

    TForm1& form_;
    CalculationFile& file_;
    CalculationSheet& sheet_;
    QMenu* menu_;
    QString folder_;
};
