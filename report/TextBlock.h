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
#include <vector>

namespace report {

// A text broken into lines of at most a width, measured on the device it
// will be painted on, with a fixed distance between the lines' tops so that
// running text keeps an even leading whatever characters a line holds. A
// word wider than the width is broken anywhere. Any range of lines can be
// painted on its own, so that a text may run over pages.
//
// Time grows with the text's length: a long text is laid out a stretch of
// a few thousand characters at a time, because Qt's line breaker measures
// a run without break opportunities to its end for every line it fills
// from it, which made a megabyte of digits take a quarter of a minute.
class TextBlock {
public:
    TextBlock(const QString& text, const QFont& font, const QPaintDevice& device, double width,
              double lineHeight, Qt::Alignment alignment = Qt::AlignLeft,
              const QList<QTextLayout::FormatRange>& formats = {});

    // At least one, also for an empty text.
    int Lines() const { return lines_; }
    double LineHeight() const { return lineHeight_; }
    double Height() const { return lines_ * lineHeight_; }

    void Draw(QPainter& painter, QPointF topLeft, const QColor& colour) const {
        Draw(painter, topLeft, colour, 0, lines_);
    }
    // Paints the lines from `first` up to `last` (excluded), the top of line
    // `first` at `topLeft`; lines out of range are left out.
    void Draw(QPainter& painter, QPointF topLeft, const QColor& colour, int first, int last) const;

private:
    // One stretch of the text laid out alone; its first `lines` lines are
    // the text's lines from `firstLine` on.
    struct Stretch {
        std::shared_ptr<const QTextLayout> layout;
        int firstLine = 0;
        int lines = 0;
    };

    // Shared: a layout cannot be copied, and a block is copied into the
    // functions that paint it.
    std::shared_ptr<const std::vector<Stretch>> stretches_;
    int lines_ = 0;
    double lineHeight_ = 0;
};

// The width of a text on one line.
double TextWidth(const QString& text, const QFont& font, const QPaintDevice& device);

}  // namespace report
