// SPDX-License-Identifier: MIT
#include "widgets/TLabel.h"

#include <QEvent>
#include <QMouseEvent>

#include "widgets/TextCompare.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(std::string_view caption) {
    if (SameText(text(), caption)) return;
    setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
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
