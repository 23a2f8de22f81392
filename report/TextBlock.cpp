// SPDX-License-Identifier: MIT
#include "report/TextBlock.h"

#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>

namespace report {

namespace {

// Characters laid out together, unless one line needs more: enough for a
// few dozen lines, few enough that measuring a run without a break to the
// stretch's end, for each of its lines, costs little.
constexpr qsizetype kStretch = 2048;

// Where a stretch from `start` of at most `limit` characters ends: after
// the last blank of its second half, so that running text is cut between
// words; in a run without blanks, at the limit, never between the two
// halves of a surrogate pair.
qsizetype StretchEnd(const QString& text, qsizetype start, qsizetype limit) {
    if (text.size() - start <= limit) return text.size();
    const qsizetype end = start + limit;
    for (qsizetype at = end; at > start + limit / 2; --at)
        if (text[at - 1].isSpace()) return at;
    return text[end - 1].isHighSurrogate() ? end - 1 : end;
}

// The formats over [start, end), counted from `start`.
QList<QTextLayout::FormatRange> FormatsIn(const QList<QTextLayout::FormatRange>& formats,
                                          qsizetype start, qsizetype end) {
    QList<QTextLayout::FormatRange> within;
    for (const QTextLayout::FormatRange& range : formats) {
        const qsizetype from = std::max<qsizetype>(range.start, start);
        const qsizetype to = std::min<qsizetype>(range.start + range.length, end);
        if (from < to)
            within.append(
                {static_cast<int>(from - start), static_cast<int>(to - from), range.format});
    }
    return within;
}

}  // namespace

TextBlock::TextBlock(const QString& text, const QFont& font, const QPaintDevice& device,
                     double width, double lineHeight, Qt::Alignment alignment,
                     const QList<QTextLayout::FormatRange>& formats)
    : lineHeight_(lineHeight) {
    auto stretches = std::make_shared<std::vector<Stretch>>();
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qsizetype start = 0, limit = kStretch;
    do {
        const qsizetype end = StretchEnd(text, start, limit);
        auto layout = std::make_shared<QTextLayout>(text.mid(start, end - start), font, &device);
        layout->setFormats(FormatsIn(formats, start, end));
        layout->setTextOption(option);
        layout->beginLayout();
        int lines = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            // Each line centred in its band, so that the first line's ascent
            // sits where the caller's top is plus half the extra leading.
            line.setPosition(QPointF(0, lines * lineHeight + (lineHeight - line.height()) / 2));
            ++lines;
        }
        layout->endLayout();
        if (end < text.size()) {
            // The last line may end where the stretch was cut rather than
            // where the text breaks: it begins the next stretch. Every line
            // before it is the one a layout of the whole text would make.
            if (lines < 2) {
                limit *= 2;  // one line holds the whole stretch
                continue;
            }
            --lines;
            start += layout->lineAt(lines).textStart();
            limit = kStretch;
        } else {
            start = end;
        }
        stretches->push_back({std::move(layout), lines_, lines});
        lines_ += lines;
    } while (start < text.size());
    stretches_ = std::move(stretches);
}

void TextBlock::Draw(QPainter& painter, QPointF topLeft, const QColor& colour, int first,
                     int last) const {
    first = std::max(first, 0);
    last = std::min(last, lines_);
    if (first >= last) return;
    painter.setPen(colour);
    // The stretch that holds line `first`, then those after it.
    auto stretch = std::upper_bound(stretches_->begin(), stretches_->end(), first,
                                    [](int line, const Stretch& s) { return line < s.firstLine; });
    for (--stretch; stretch != stretches_->end() && stretch->firstLine < last; ++stretch) {
        const QPointF origin = topLeft + QPointF(0, (stretch->firstLine - first) * lineHeight_);
        const int to = std::min(last - stretch->firstLine, stretch->lines);
        for (int line = std::max(first - stretch->firstLine, 0); line < to; ++line)
            stretch->layout->lineAt(line).draw(&painter, origin);
    }
}

double TextWidth(const QString& text, const QFont& font, const QPaintDevice& device) {
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

}  // namespace report
