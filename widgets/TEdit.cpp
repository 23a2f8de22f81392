// SPDX-License-Identifier: MIT
#include "widgets/TEdit.h"

#include <QScopedValueRollback>
#include <limits>

#include "widgets/Utf8.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt keeps 32,767 characters and silently drops the rest of a paste; the
    // window reads the whole text of a field, so nothing may be cut.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange && !quiet_) OnChange(this);
    });
}

void TEdit::SetText(std::string_view newText) {
    const QString replacement = FromUtf8(newText);
    if (replacement == text()) return;
    setText(replacement);
    // Decision: a handler's write leaves the caret at the start (docs/decisions.md)
    setCursorPosition(0);
}

void TEdit::PutText(std::string_view newText) {
    QScopedValueRollback guard(quiet_, true);
    SetText(newText);
}

TNotifyEvent* TEdit::EventSlot(std::string_view eventName) {
    return eventName == "OnChange" ? &OnChange : nullptr;
}
