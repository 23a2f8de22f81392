// SPDX-License-Identifier: MIT
#include "app/CalculationFile.h"

#include <variant>

#include "app/TorvelaMainUnit.h"
#include "app/WindowSnapshot.h"
#include "document/CalcoloFile.h"
#include "document/CalcoloMessages.h"
#include "document/OpenedCalculation.h"
#include "widgets/TApplication.h"

CalculationFile::CalculationFile(const TApplication& application, TForm1& form,
                                 fireload::NumberSeparators separators)
    : application_(application), form_(form), separators_(separators) {}

void CalculationFile::New() {
    PutSnapshot(form_, document::EmptySnapshot());
    // As at start-up: no factor selected, the focus in the room use.
    form_.CheckListBox1->setCurrentRow(-1);
    form_.CheckListBox1->clearSelection();
    form_.ComboBox1->setFocus(Qt::OtherFocusReason);
    path_.reset();
}

bool CalculationFile::Open(const std::string& path) {
    auto opened = document::OpenCalcoloFile(path);
    if (const auto* error = std::get_if<document::FileError>(&opened)) {
        application_.ShowError(error->message);
        return false;
    }
    const document::OpenedCalculation calculation =
        document::OpenedUnder(std::get<document::CalcoloFile>(opened), separators_);
    // Decision: opening a file never corrects a figure (docs/decisions.md)
    PutSnapshot(form_, calculation.snapshot);
    path_ = path;
    if (!calculation.disagreements.empty())
        application_.ShowWarning(document::FigureWarning(path, calculation.disagreements));
    return true;
}

bool CalculationFile::SaveAs(const std::string& path) {
    const std::string named = document::WithCalcoloExtension(path);
    if (const auto error = document::SaveCalcoloFile(named, Snapshot(), separators_)) {
        application_.ShowError(error->message);
        return false;
    }
    path_ = named;
    return true;
}

document::Snapshot CalculationFile::Snapshot() const {
    return TakeSnapshot(form_);
}
