// SPDX-License-Identifier: MIT
#include "widgets/TEdit.h"

#include "widgets/TextCompare.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

void TEdit::SetText(std::string_view newText) {
    if (SameText(text(), newText)) return;
    setText(QString::fromUtf8(newText.data(), static_cast<qsizetype>(newText.size())));
}

TNotifyEvent* TEdit::EventSlot(std::string_view eventName) {
    return eventName == "OnChange" ? &OnChange : nullptr;
}
