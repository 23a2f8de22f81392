// SPDX-License-Identifier: MIT
#include "app/CalculationCompartment.h"

#include <QAction>

#include "app/CompartmentUnit.h"
#include "app/TorvelaMainUnit.h"
#include "app/WindowCommand.h"

// The action is registered on the owner through AddWindowCommand, and its trigger calls Show,
// which builds the window on first use.
CalculationCompartment::CalculationCompartment(TApplication& application, TForm1& owner,
                                               fireload::NumberSeparators separators)
    : application_(application),
      owner_(owner),
      separators_(separators),
      // Decision: Ctrl+G opens the design fire load's window (docs/decisions.md)
      showAction_(AddWindowCommand(owner, QStringLiteral("Carico d'incendio di &progetto…"),
                                   QKeySequence(Qt::CTRL | Qt::Key_G), owner, [this] { Show(); })) {
}

TCompartmentForm& CalculationCompartment::Form() {
    // The window is made only here. It takes over held_, which is then emptied so that Input,
    // Holds and Snapshot read the window alone from then on.
    if (!form_) {
        form_ = new TCompartmentForm(application_, separators_, &owner_);
        // PutInput runs before the window's observer is set, so filling the new window reports no
        // user change.
        form_->PutInput(held_);
        held_ = {};
        form_->SetChangeObserver([this] {
            // observer_ is read at each change, so an observer set after the window exists still
            // applies.
            if (observer_) observer_();
        });
        form_->CenterOnScreen();
    }
    return *form_;
}

void CalculationCompartment::Show() {
    TCompartmentForm& form = Form();
    form.show();
    form.raise();
    form.activateWindow();
}

document::CompartmentSnapshot CalculationCompartment::Snapshot() const {
    // Before the window exists, the figures are computed from the held texts, so a snapshot
    // carries figures even if the window was never opened.
    if (form_) return form_->Snapshot();
    return document::Computed(held_, separators_);
}

compartment::CompartmentInput CalculationCompartment::Input() const {
    return form_ ? form_->Input() : held_;
}

bool CalculationCompartment::Holds(const compartment::CompartmentInput& input) const {
    return form_ ? form_->Shows(input) : held_ == input;
}

void CalculationCompartment::Put(const compartment::CompartmentInput& input) {
    // With the window made, the input goes straight into it and its figures are recomputed there.
    // Otherwise it waits in held_ until Form takes it.
    if (form_) {
        form_->PutInput(input);
    } else {
        held_ = input;
    }
}

void CalculationCompartment::SetChangeObserver(std::function<void()> observer) {
    observer_ = std::move(observer);
}
