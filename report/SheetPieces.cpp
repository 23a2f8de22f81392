// SPDX-License-Identifier: MIT
#include "report/SheetPieces.h"

#include <QTextCharFormat>
#include <QTextLayout>
#include <algorithm>

#include "report/TextBlock.h"

namespace report {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A formula set as mathematics: an operator is tied to its operand by a
// no-break space, so that a line breaks only before an operator ("- 3 -" at
// a line's end and "2" below it would read as another sum), and the minus
// between two terms is the minus sign, which the line breaker, unlike a
// hyphen, does not break after.
QString MathText(const std::string& formula) {
    QString text = Q(formula);
    const QString noBreak(QChar(0x00A0));
    text.replace(QStringLiteral(" - "), QStringLiteral(" \u2212") + noBreak);
    for (const QString op : {"+", "\u2212", "×", "÷", "=", "·"})
        text.replace(" " + op + " ", " " + op + noBreak);
    return text;
}

void Line(QPainter& p, const SheetStyle& s, double x1, double y1, double x2, double y2,
          const QColor& colour, double points) {
    p.setPen(QPen(colour, s.Points(points)));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// The tops of `lines` lines `lineHeight` apart, and the height of them all.
std::vector<double> EvenTops(int lines, double lineHeight) {
    std::vector<double> tops(static_cast<std::size_t>(lines) + 1);
    for (std::size_t line = 0; line < tops.size(); ++line)
        tops[line] = static_cast<double>(line) * lineHeight;
    return tops;
}

std::vector<double> EvenTops(const TextBlock& text) {
    return EvenTops(text.Lines(), text.LineHeight());
}

class PieceMaker {
public:
    PieceMaker(const SheetStyle& style, const QPaintDevice& device, double width)
        : s_(style), device_(device), width_(width) {}

    std::vector<Piece> Make(const Sheet& sheet) {
        Title(sheet);
        for (const Section& section : sheet.sections) {
            if (!section.heading.empty()) {
                Heading(section.heading);
                pieces_.back().startsSection = true;
            }
            for (const Block& block : section.blocks) std::visit(*this, block);
        }
        return std::move(pieces_);
    }

    void operator()(const Paragraph& paragraph) {
        const TextBlock text(Q(paragraph.text), s_.body, device_, width_, s_.Points(13.5));
        AddLines(EvenTops(text), 0, s_.Points(7),
                 [=, &s = s_](QPainter& p, double left, double top, int first, int last) {
                     text.Draw(p, {left, top}, s.ink, first, last);
                 });
    }

    void operator()(const Table& table);
    void operator()(const Formula& formula);
    void operator()(const Note& note);
    void operator()(const Signature& signature);

private:
    using Paint = std::function<void(QPainter&, double, double)>;
    using PaintLines = std::function<void(QPainter&, double, double, int, int)>;

    // A piece that never breaks.
    void Add(double height, double spaceBefore, Paint paint, bool keepWithNext = false) {
        AddLines(
            {0, height}, 0, spaceBefore,
            [paint = std::move(paint)](QPainter& p, double left, double top, int, int) {
                paint(p, left, top);
            },
            keepWithNext);
    }

    // A piece that may break between its lines.
    void AddLines(std::vector<double> lineTops, double frame, double spaceBefore, PaintLines paint,
                  bool keepWithNext = false) {
        Piece piece;
        piece.lineTops = std::move(lineTops);
        piece.frame = frame;
        piece.spaceBefore = spaceBefore;
        piece.keepWithNext = keepWithNext;
        piece.paint = std::move(paint);
        pieces_.push_back(std::move(piece));
    }

    void Title(const Sheet& sheet);
    void Heading(const std::string& heading);
    std::vector<double> ColumnWidths(const Table& table) const;

    const SheetStyle& s_;
    const QPaintDevice& device_;
    const double width_;
    std::vector<Piece> pieces_;
};

void PieceMaker::Title(const Sheet& sheet) {
    const TextBlock title(Q(sheet.title), s_.title, device_, width_, s_.Points(22));
    Add(title.Height(), 0, [=, &s = s_](QPainter& p, double left, double top) {
        title.Draw(p, {left, top}, s.ink);
    });
    // The metadata as a small grid: names muted, values in ink.
    double nameWidth = 0;
    for (const Field& field : sheet.metadata)
        nameWidth = std::max(nameWidth, TextWidth(Q(field.name), s_.meta, device_));
    const double gap = s_.Points(8), lineHeight = s_.Points(12);
    std::vector<std::pair<TextBlock, TextBlock>> lines;
    double height = 0;
    for (const Field& field : sheet.metadata) {
        lines.emplace_back(
            TextBlock(Q(field.name), s_.meta, device_, nameWidth, lineHeight),
            TextBlock(Q(field.value), s_.meta, device_, width_ - nameWidth - gap, lineHeight));
        height += lines.back().second.Height();
    }
    const double ruleGap = s_.Points(7);
    Add(height + ruleGap, s_.Points(4),
        [=, &s = s_, w = width_](QPainter& p, double left, double top) {
            double y = top;
            for (const auto& [name, value] : lines) {
                name.Draw(p, {left, y}, s.muted);
                value.Draw(p, {left + nameWidth + gap, y}, s.ink);
                y += value.Height();
            }
            Line(p, s, left, y + ruleGap, left + w, y + ruleGap, s.accent, 1.2);
        });
}

void PieceMaker::Heading(const std::string& heading) {
    const TextBlock text(Q(heading), s_.heading, device_, width_, s_.Points(15));
    const double ruleGap = s_.Points(2);
    Add(
        text.Height() + ruleGap, s_.Points(14),
        [=, &s = s_, w = width_](QPainter& p, double left, double top) {
            text.Draw(p, {left, top}, s.accent);
            const double y = top + text.Height() + ruleGap;
            Line(p, s, left, y, left + w, y, s.rule, 0.5);
        },
        true);
}

// Figures in a right-aligned column take what they need, within a share;
// the first column (the row's name) takes half the width when text columns
// follow, else the rest.
std::vector<double> PieceMaker::ColumnWidths(const Table& table) const {
    const std::size_t n = table.columns.size();
    const double padding = s_.Points(12);
    std::vector<double> widths(n, 0);
    double fixed = 0;
    std::size_t shared = 0;
    for (std::size_t c = 1; c < n; ++c) {
        if (table.columns[c].align != Column::Align::Right) {
            ++shared;
            continue;
        }
        widths[c] = TextWidth(Q(table.columns[c].heading), s_.tableHeading, device_);
        for (const auto& row : table.rows)
            if (c < row.size())
                widths[c] = std::max(widths[c], TextWidth(Q(row[c]), s_.tableStrong, device_));
        widths[c] += padding;
        fixed += widths[c];
    }
    // A figure too long for its share wraps in its column: the right-aligned
    // columns together take at most two thirds of the width, the narrow ones
    // what they need and the wide ones the rest in equal parts.
    if (const double share = width_ * 2 / 3; fixed > share) {
        std::vector<std::size_t> figures;
        for (std::size_t c = 1; c < n; ++c)
            if (table.columns[c].align == Column::Align::Right) figures.push_back(c);
        std::sort(figures.begin(), figures.end(),
                  [&](std::size_t a, std::size_t b) { return widths[a] < widths[b]; });
        double left = share;
        for (std::size_t i = 0; i < figures.size(); ++i) {
            double& width = widths[figures[i]];
            width = std::min(width, left / static_cast<double>(figures.size() - i));
            left -= width;
        }
        fixed = share - left;
    }
    widths[0] = shared ? std::min(width_ * 0.5, width_ - fixed) : width_ - fixed;
    for (std::size_t c = 1; c < n; ++c)
        if (table.columns[c].align != Column::Align::Right)
            widths[c] = (width_ - fixed - widths[0]) / static_cast<double>(shared);
    return widths;
}

void PieceMaker::operator()(const Table& table) {
    if (table.columns.empty()) return;
    const std::vector<double> widths = ColumnWidths(table);
    const double padX = s_.Points(4), padY = s_.Points(2.8), lineHeight = s_.Points(12);
    const bool headed = std::any_of(table.columns.begin(), table.columns.end(),
                                    [](const Column& c) { return !c.heading.empty(); });

    // One row: its cells laid out, then painted with the rules around them. A
    // row taller than a page runs on, each cell painting its next lines.
    const auto row = [&](const std::vector<std::string>& cells, bool heading, bool first,
                         bool last) {
        std::vector<TextBlock> blocks;
        int lines = 0;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const QFont& font = heading                  ? s_.tableHeading
                                : table.results && c > 0 ? s_.tableStrong
                                                         : s_.table;
            const Qt::Alignment align =
                table.columns[c].align == Column::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
            blocks.emplace_back(Q(c < cells.size() ? cells[c] : std::string()), font, device_,
                                widths[c] - 2 * padX, lineHeight, align);
            lines = std::max(lines, blocks.back().Lines());
        }
        const bool results = table.results;
        AddLines(
            EvenTops(lines, lineHeight), 2 * padY, first ? s_.Points(7) : 0,
            [=, &s = s_, w = width_](QPainter& p, double left, double top, int from, int to) {
                const double height = 2 * padY + (to - from) * lineHeight;
                if (results) p.fillRect(QRectF(left, top, w, height), s.resultsBackground);
                double x = left;
                for (std::size_t c = 0; c < blocks.size(); ++c) {
                    blocks[c].Draw(p, {x + padX, top + padY}, heading ? s.muted : s.ink, from, to);
                    x += widths[c];
                }
                if (first && from == 0) Line(p, s, left, top, left + w, top, s.ink, 0.8);
                if (from > 0) Line(p, s, left, top, left + w, top, s.rule, 0.4);  // runs on
                const bool ends = last && to == lines;
                Line(p, s, left, top + height, left + w, top + height, ends ? s.ink : s.rule,
                     ends ? 0.8 : 0.4);
            },
            (heading || first) && !last);
    };
    const std::size_t head = pieces_.size();
    if (headed) {
        std::vector<std::string> headings;
        for (const Column& column : table.columns) headings.push_back(column.heading);
        row(headings, true, true, table.rows.empty());
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        row(table.rows[r], false, !headed && r == 0, r + 1 == table.rows.size());
        if (headed) pieces_.back().repeatedHead = head;
    }
}

void PieceMaker::operator()(const Formula& formula) {
    const double indent = s_.Points(18), lineHeight = s_.Points(14), gap = s_.Points(1);
    const TextBlock definition(MathText(formula.definition), s_.formulaDefinition, device_,
                               width_ - indent, lineHeight);
    const TextBlock substitution(MathText(formula.substitution), s_.formulaSubstitution, device_,
                                 width_ - indent, lineHeight);
    const bool substituted = !formula.substitution.empty();
    // The definition's lines, then the substitution's, the gap between them
    // counted in the substitution's first line.
    const int defined = definition.Lines();
    const auto topOf = [=](int line) {
        return line <= defined ? line * lineHeight
                               : definition.Height() + gap + (line - defined) * lineHeight;
    };
    std::vector<double> tops = EvenTops(definition);
    for (int line = 1; substituted && line <= substitution.Lines(); ++line)
        tops.push_back(topOf(defined + line));
    // A formula stays with the results it leads to.
    AddLines(
        std::move(tops), 0, s_.Points(6),
        [=, &s = s_](QPainter& p, double left, double top, int first, int last) {
            const double height = topOf(last) - topOf(first);
            Line(p, s, left + indent - s.Points(7), top + s.Points(2), left + indent - s.Points(7),
                 top + height - s.Points(2), s.rule, 1.2);
            definition.Draw(p, {left + indent, top}, s.muted, first, last);
            if (substituted && last > defined) {
                const int from = std::max(first, defined);
                substitution.Draw(
                    p, {left + indent, top + topOf(from + 1) - lineHeight - topOf(first)}, s.ink,
                    from - defined, last - defined);
            }
        },
        true);
}

void PieceMaker::operator()(const Note& note) {
    // A warning is framed all round, and says so in its first word.
    const double pad = s_.Points(note.warning ? 8 : 6), bar = s_.Points(2.5);
    const QString prefix = note.warning ? QStringLiteral("Attenzione. ") : QStringLiteral("Nota. ");
    const bool framed = note.warning;
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    const TextBlock text(prefix + Q(note.text), s_.note, device_, width_ - bar - 2 * pad,
                         s_.Points(11.5), Qt::AlignLeft,
                         {{0, static_cast<int>(prefix.size()), strong}});
    // The box on every page the note runs over.
    AddLines(EvenTops(text), 2 * pad, s_.Points(8),
             [=, &s = s_, w = width_](QPainter& p, double left, double top, int first, int last) {
                 const double height = 2 * pad + (last - first) * text.LineHeight();
                 p.fillRect(QRectF(left, top, w, height), s.noteBackground);
                 p.fillRect(QRectF(left, top, bar, height), s.accent);
                 if (framed) {
                     p.setPen(QPen(s.accent, s.Points(1.2)));
                     p.drawRect(QRectF(left, top, w, height));
                 }
                 text.Draw(p, {left + bar + pad, top + pad}, s.ink, first, last);
             });
}

void PieceMaker::operator()(const Signature& signature) {
    // Never a page with nothing but the place to sign.
    if (!pieces_.empty()) pieces_.back().keepWithNext = true;
    const double x = width_ * 0.55, lineWidth = width_ * 0.45, space = s_.Points(34);
    const TextBlock caption(Q(signature.caption), s_.table, device_, lineWidth, s_.Points(12));
    // Who signs, with the register entry, the place and the date: each line
    // of bounded length in practice, but wrapped to the column all the same.
    QString who;
    for (const std::string& line : signature.lines)
        who += (who.isEmpty() ? QString() : QString(QChar::LineSeparator)) + Q(line);
    const TextBlock lines(who, s_.table, device_, lineWidth, s_.Points(12));
    const double whoHeight = signature.lines.empty() ? 0 : lines.Height();
    Add(caption.Height() + whoHeight + space, s_.Points(28),
        [=, &s = s_](QPainter& p, double left, double top) {
            caption.Draw(p, {left + x, top}, s.muted);
            if (whoHeight > 0) lines.Draw(p, {left + x, top + caption.Height()}, s.ink);
            const double y = top + caption.Height() + whoHeight + space;
            Line(p, s, left + x, y, left + x + lineWidth, y, s.ink, 0.6);
        });
}

}  // namespace

std::vector<Piece> SheetPieces(const Sheet& sheet, const SheetStyle& style,
                               const QPaintDevice& device, double width) {
    return PieceMaker(style, device, width).Make(sheet);
}

}  // namespace report
