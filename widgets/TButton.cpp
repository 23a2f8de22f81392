// SPDX-License-Identifier: MIT
#include "widgets/TButton.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "widgets/FocusRect.h"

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

void TButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    QRect face = rect();
    painter.fillRect(face, colours.button());
    const bool focused = hasFocus();
    if (focused) {
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        face.adjust(1, 1, -1, -1);
    }
    const bool pushed = isDown();
    if (pushed) {
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    } else {
        qDrawWinButton(&painter, face, colours, false);
    }
    // Pushed in, the caption moves a pixel down and right with the face.
    const QRect caption = rect().translated(pushed ? QPoint(1, 1) : QPoint());
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, colours,
                          isEnabled(), text(), QPalette::ButtonText);
    if (focused) DrawFocusRect(painter, rect().adjusted(4, 4, -4, -4));
}
