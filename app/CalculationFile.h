// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"

class CalculationCompartment;
class TApplication;
class TForm1;

// The main window's calculation as a file: new, open and save, without any
// dialog (the menu asks for names; calcolo-replay and the command line give
// them). The calculation is the main window's fields and the compartment
// (CalculationCompartment: its window, or what is held until the window is
// made). Data goes one way at a time: the windows' snapshot to the file; the
// file's snapshot, its separators converted to this locale's and its
// figures checked, into the windows (the compartment's texts only: its
// window computes its figures). A refusal or a failed save shows one
// error box naming the file and changes nothing; figures that disagree show
// one warning and stay as the file has them. None of it runs a handler.
// It also knows whether the window still shows the calculation last opened
// or saved (or the start-up window), and names the file in the title.
class CalculationFile {
public:
    CalculationFile(const TApplication& application, TForm1& form,
                    CalculationCompartment& compartment, fireload::NumberSeparators separators);

    // The window as at start-up, an untouched compartment, and no file.
    void New();

    // Opens the file at `path`, as given (relative to the current folder,
    // and so named in messages). True when the window now shows it.
    bool Open(const std::string& path);

    // Saves the window to `path`, ".calcolo" added to a name without an
    // extension, which becomes the file last saved. True when saved.
    bool SaveAs(const std::string& path);

    // The file last opened or saved, when there is one.
    const std::optional<std::string>& Path() const { return path_; }

    // The file's name without its folder, or "Senza nome" when there is none.
    std::string DisplayName() const;

    // Whether the windows differ from the calculation last opened or saved,
    // or from the start-up windows before either.
    bool Modified() const;

    // The calculation's data (the dialog "Dati del calcolo"), and their
    // change, which marks the title, and names the room in it.
    const document::ProjectInfo& Info() const { return info_; }
    void SetInfo(document::ProjectInfo info);

    // What the windows show now, and under which separators.
    document::Snapshot Snapshot() const;
    fireload::NumberSeparators Separators() const { return separators_; }

private:
    // What the window shows now becomes the calculation on file, and the
    // title names the file (Qt's "[*]" mark shows a change since).
    void Settle();
    // "Magazzino B — progetto.calcolo[*]" when the data name the room, else
    // "progetto.calcolo[*] — Calcolo del carico d'incendio".
    void ShowTitle();
    // Every change of a text or a mark, in either window, marks the title
    // once the window has done with it: one comparison for all the writes
    // of a chain, and only of the window that changed, so that a keystroke
    // in the main window never compares a compartment of thousands of rows.
    enum class Changed { MainWindow, Compartment, Info };
    void WatchChanges();
    void ScheduleMark(Changed part);

    bool markScheduled_ = false;
    bool mainWindowToCompare_ = false;
    bool compartmentToCompare_ = false;
    // Whether each window differed from the calculation on file when last compared.
    bool mainWindowDiffers_ = false;
    bool compartmentDiffers_ = false;
    const TApplication& application_;
    TForm1& form_;
    CalculationCompartment& compartment_;
    const fireload::NumberSeparators separators_;
    const QString programTitle_;  // the layout's title
    std::optional<std::string> path_;
    document::Snapshot settled_;  // the main window's part; the compartment's is apart
    compartment::CompartmentInput settledCompartment_;
    document::ProjectInfo info_;
    document::ProjectInfo settledInfo_;
};
