// SPDX-License-Identifier: MIT
#include "report/TextBlock.h"

#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>

namespace report {

TextBlock::TextBlock(const QString& text, const QFont& font, const QPaintDevice& device,
                     double width, double lineHeight, Qt::Alignment alignment,
                     const QList<QTextLayout::FormatRange>& formats)
    : layout_(std::make_shared<QTextLayout>(text, font, &device)) {
    layout_->setFormats(formats);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->beginLayout();
    int lines = 0;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        // Each line centred in its band, so that the first line's ascent
        // sits where the caller's top is plus half the extra leading.
        line.setPosition(QPointF(0, lines * lineHeight + (lineHeight - line.height()) / 2));
        ++lines;
    }
    layout_->endLayout();
    height_ = lines * lineHeight;
}

void TextBlock::Draw(QPainter& painter, QPointF topLeft, const QColor& colour) const {
    painter.setPen(colour);
    layout_->draw(&painter, topLeft);
}

double TextWidth(const QString& text, const QFont& font, const QPaintDevice& device) {
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

}  // namespace report
