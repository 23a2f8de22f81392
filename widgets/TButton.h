// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>
#include <string_view>

#include "widgets/TComponent.h"

// A push button. It raises OnClick on a mouse click, on the space bar or
// Enter while it has the focus, and on Alt with the underlined letter of its
// caption; that last one presses it without moving the focus.
//
// It looks like the classic push button: a raised edge, pushed in flat while
// held down. While it has the focus it is the one Enter presses, and shows it
// with a dark frame round the edge and a dotted rectangle inside.
class TButton : public QPushButton, public TComponent {
public:
    explicit TButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick;
    TNotifyEvent* EventSlot(std::string_view eventName) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
