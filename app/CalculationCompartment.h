// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "compartment/DesignFireLoad.h"
#include "document/CompartmentSnapshot.h"
#include "fireload/NumberSeparators.h"

class QAction;
class TApplication;
class TCompartmentForm;
class TForm1;

// The calculation's compartment, wherever it is: held here (what New and
// Open put) until its window is first opened, then in that window, which is
// made on first use so that start-up pays nothing for it. One window per
// main window, owned by it, not modal; closing it only hides it, and New and
// Open replace what it shows without opening or closing it.
//
// The command that opens it, "Carico d'incendio di progetto…", Ctrl+G, is a
// shortcut of the main window (no edit box takes Ctrl+G for itself); the
// commands' menu lists it too.
class CalculationCompartment {
public:
    CalculationCompartment(TApplication& application, TForm1& owner,
                           fireload::NumberSeparators separators);

    // Shows the window, made if need be, in front and active.
    void Show();
    QAction* ShowAction() const { return showAction_; }
    // The window, once made; nullptr before.
    TCompartmentForm* FormIfMade() const { return form_; }

    // The compartment with the figures computed from it (document::Computed).
    document::CompartmentSnapshot Snapshot() const;
    compartment::CompartmentInput Input() const;
    // Whether the compartment is that input, compared in place.
    bool Holds(const compartment::CompartmentInput& input) const;
    // Replaces the compartment (its texts only: figures are computed).
    void Put(const compartment::CompartmentInput& input);

    // Told after each change the window's user makes.
    void SetChangeObserver(std::function<void()> observer);

private:
    TCompartmentForm& Form();

    TApplication& application_;
    TForm1& owner_;
    const fireload::NumberSeparators separators_;
    QAction* showAction_;  // owned by the main window
    compartment::CompartmentInput held_;
    TCompartmentForm* form_ = nullptr;  // owned by the main window, as a window of its own
    std::function<void()> observer_;
};
