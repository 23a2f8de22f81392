// SPDX-License-Identifier: MIT
#include "widgets/TLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>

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

QSize TLabel::sizeHint() const {
    if (wordWrap() || indent() >= 0 || margin() != 0 || frameWidth() != 0 ||
        contentsMargins() != QMargins() || textFormat() != Qt::PlainText || text().isEmpty())
        return QLabel::sizeHint();
    ensurePolished();
    const QString caption = text();
    const auto direction = caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Centring left out, as QLabel leaves it out, so that no halving rounds.
    int flags =
        QStyle::visualAlignment(direction, alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    // QLabel shows a mnemonic only for a label that names a buddy.
    if (buddy() && caption.contains(u'&')) {
        flags |= Qt::TextShowMnemonic;
        QStyleOption option;
        option.initFrom(this);
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
    }
    // QLabel's room for one unwrapped line.
    constexpr int kRoom = 2000;
    return fontMetrics()
        .boundingRect(0, 0, kRoom, kRoom, flags, caption)
        .size()
        .expandedTo(minimumSize());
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
