// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

#include "widgets/TComponent.h"

// An edit box. It reports every change of its text, by the user (typing,
// deleting, cutting, pasting, undoing) or by a program write, with OnChange
// once, after the change; a program write runs the handler inside the write.
// A read-only edit box takes the focus and lets the user select and copy.
class TEdit : public QLineEdit, public TComponent {
public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const { return text().toStdString(); }
    // Does nothing at all when the text equals the current one (no event,
    // caret and selection untouched). Otherwise the caret goes to the start,
    // so that a long text shows its beginning.
    void SetText(std::string_view text);

    // Puts a text in place without raising OnChange: a saved calculation
    // being opened, whose texts must not set off the chain.
    void PutText(std::string_view text);

    TNotifyEvent OnChange;
    TNotifyEvent* EventSlot(std::string_view eventName) override;

private:
    bool quiet_ = false;
};
