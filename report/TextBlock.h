// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <memory>

namespace report {

// A text broken into lines of at most a width, measured on the device it
// will be painted on, with a fixed distance between the lines' tops so that
// running text keeps an even leading whatever characters a line holds.
class TextBlock {
public:
    TextBlock(const QString& text, const QFont& font, const QPaintDevice& device, double width,
              double lineHeight, Qt::Alignment alignment = Qt::AlignLeft,
              const QList<QTextLayout::FormatRange>& formats = {});

    double Height() const { return height_; }
    void Draw(QPainter& painter, QPointF topLeft, const QColor& colour) const;

private:
    std::shared_ptr<QTextLayout> layout_;  // shared: a layout cannot be copied
    double height_ = 0;
};

// The width of a text on one line.
double TextWidth(const QString& text, const QFont& font, const QPaintDevice& device);

}  // namespace report
