// SPDX-License-Identifier: MIT
#include "widgets/TEdit.h"

#include "widgets/Utf8.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

void TEdit::SetText(std::string_view newText) {
    const QString replacement = FromUtf8(newText);
    if (replacement == text()) return;
    setText(replacement);
}

TNotifyEvent* TEdit::EventSlot(std::string_view eventName) {
    return eventName == "OnChange" ? &OnChange : nullptr;
}
