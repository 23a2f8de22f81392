// SPDX-License-Identifier: MIT
#include "widgets/TGroupBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The caption starts this far from the frame's left edge, with a gap of
// GapAroundCaption either side where the line stops.
constexpr int CaptionLeft = 8;
constexpr int GapAroundCaption = 2;

}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

int TGroupBox::FrameTop() const {
    return QFontMetrics(font()).height() / 2 - 1;
}

QRect TGroupBox::CaptionRect() const {
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(title());
    return {CaptionLeft - GapAroundCaption, 0, width + 2 * GapAroundCaption, metrics.height()};
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    // The etch: a shadow line with a light line one pixel below and right.
    const QRect frame(0, FrameTop(), width() - 1, height() - FrameTop() - 1);
    painter.setPen(colours.color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (title().isEmpty()) return;
    const QRect caption = CaptionRect();
    painter.fillRect(caption, colours.window());
    painter.setPen(colours.color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, title());
}
