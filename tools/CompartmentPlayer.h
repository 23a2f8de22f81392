// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "tools/ReplayScript.h"

class Program;
class QComboBox;
class QWidget;
class TCompartmentForm;

namespace replay {

// Plays the `compartment` actions on the window of the design fire load as
// a person would: Ctrl+G in the main window opens it, "Chiudi" closes it, a
// field is typed in after Ctrl+A, a choice is clicked, a list's item picked
// from its dropped list, and an inventory cell clicked and typed in,
// committed with Enter (a choice's cell: F2, then its item picked). Every
// action but `show` wants the window open; a row, a choice or a text the
// window cannot take is a script error (ScriptFailure), before any input.
class CompartmentPlayer {
public:
    // How the player's input reaches the windows (Player's own hands).
    struct Hands {
        std::function<void(QWidget* window, int line)> activate;
        std::function<void(QWidget* control)> focus;
        std::function<void(const KeyChord& key)> press;
        std::function<void(const std::string& text)> type;
        std::function<void(const std::string& line)> print;
    };

    CompartmentPlayer(Program& program, Hands hands);

    void Execute(const act::CompartmentAct& act, int line);

private:
    TCompartmentForm& OpenForm(int line) const;
    void Show(int line);
    void Set(TCompartmentForm& form, const act::CompartmentSet& set, int line);
    void Cell(TCompartmentForm& form, const act::CompartmentCell& cell, int line);
    void Delete(TCompartmentForm& form, int row, int line);
    void Dump(TCompartmentForm& form);
    void ClickCell(TCompartmentForm& form, int row, int column);
    void PickItem(QComboBox* box, int item);
    void ClickIndicator(QWidget* button);

    Program& program_;
    Hands hands_;
};

}  // namespace replay
