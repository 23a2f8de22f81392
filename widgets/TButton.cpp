// SPDX-License-Identifier: MIT
#include "widgets/TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) OnClick(this);
    });
}

TNotifyEvent* TButton::EventSlot(std::string_view eventName) {
    return eventName == "OnClick" ? &OnClick : nullptr;
}

bool TButton::event(QEvent* event) {
    // Qt's mnemonic moves the focus to the button and clicks it later, from
    // a timer; the window's buttons click at once and leave the focus alone.
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled()) click();
        return true;
    }
    return QPushButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & chords)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
