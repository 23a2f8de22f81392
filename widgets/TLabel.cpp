// SPDX-License-Identifier: MIT
#include "widgets/TLabel.h"

#include <QEvent>
#include <QMouseEvent>

#include "widgets/Utf8.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(std::string_view caption) {
    const QString replacement = FromUtf8(caption);
    if (replacement == text()) return;
    setText(replacement);
    adjustSize();
}

// The layout sets the caption and the font after construction; the label
// follows both.
void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) adjustSize();
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
