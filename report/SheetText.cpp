// SPDX-License-Identifier: MIT
#include "report/SheetText.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace report {

namespace {

constexpr std::size_t kLineWidth = 72;
constexpr std::string_view kFormulaIndent = "    ";
constexpr std::size_t kColumnGap = 4;

// Characters, not bytes: what a fixed-width font gives a column to.
std::size_t Width(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point
    // counts once: "÷" is two bytes but has width 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

std::string Padded(std::string_view text, std::size_t width, Column::Align align) {
    // The min keeps the subtraction from wrapping round when the text is wider than the column: 8
    // characters in a width of 5 get no padding.
    const std::string padding(width - std::min(width, Width(text)), ' ');
    return align == Column::Align::Right ? padding + std::string(text)
                                         : std::string(text) + padding;
}

// Words filled into lines of at most kLineWidth characters (a longer word
// stands alone); the first line begins with `first`, the others with `next`.
std::string Wrapped(std::string_view text, std::string_view first, std::string_view next) {
    std::string out;
    std::string line(first);
    bool lineHasWord = false;
    while (!text.empty()) {
        // find gives npos when no blank is left, and the min clamps it to the size, so the last
        // word is taken whole.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        // end + 1 also drops the blank after the word. The min stops it at the end for the last
        // word.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Runs of blanks, and blanks at either end, give empty words. Skipping them means words
        // are always joined by exactly one blank.
        if (word.empty()) continue;
        // The line's width includes its prefix, so "Nota: " takes 6 of the 72 characters. A word
        // on a line of its own is placed even if it is wider than the limit.
        if (lineHasWord && Width(line) + 1 + Width(word) > kLineWidth) {
            out += line + "\n";
            line = std::string(next);
            lineHasWord = false;
        }
        if (lineHasWord) line += ' ';
        line += word;
        lineHasWord = true;
    }
    // The last line is always appended, so an empty text still gives `first` followed by a
    // newline.
    return out + line + "\n";
}

std::string Underlined(std::string_view text, char rule) {
    return std::string(text) + "\n" + std::string(Width(text), rule) + "\n";
}

std::string TableText(const Table& table) {
    std::vector<std::size_t> widths(table.columns.size(), 0);
    // The heading row is printed only if at least one column has a heading. Then, and only then,
    // column widths also start from the headings' widths.
    const bool headed = std::any_of(table.columns.begin(), table.columns.end(),
                                    [](const Column& c) { return !c.heading.empty(); });
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (headed) widths[c] = Width(table.columns[c].heading);
        // A row shorter than the column list leaves the missing cells out of the width. Cells
        // beyond the last column are never printed.
        for (const std::vector<std::string>& row : table.rows)
            if (c < row.size()) widths[c] = std::max(widths[c], Width(row[c]));
    }
    const auto line = [&](auto cell) {
        std::string text;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const bool last = c + 1 == table.columns.size();
            // No trailing blanks after a left-aligned last cell.
            const std::size_t width =
                last && table.columns[c].align == Column::Align::Left ? 0 : widths[c];
            text += Padded(cell(c), width, table.columns[c].align);
            if (!last) text += std::string(kColumnGap, ' ');
        }
        return text + "\n";
    };
    std::string text;
    if (headed)
        text += line([&](std::size_t c) { return std::string_view(table.columns[c].heading); });
    for (const std::vector<std::string>& row : table.rows)
        text += line([&](std::size_t c) {
            // Missing cells print as blanks padded to the column's width, so the columns after
            // them stay aligned.
            return c < row.size() ? std::string_view(row[c]) : std::string_view();
        });
    return text;
}

std::string BlockText(const Block& block) {
    if (const auto* paragraph = std::get_if<Paragraph>(&block))
        return Wrapped(paragraph->text, "", "");
    if (const auto* table = std::get_if<Table>(&block)) return TableText(*table);
    if (const auto* formula = std::get_if<Formula>(&block)) {
        // Continuation lines of a formula are indented 8 characters, under the 4 of its first
        // line.
        const std::string continued = std::string(kFormulaIndent) + std::string(kFormulaIndent);
        std::string text = Wrapped(formula->definition, kFormulaIndent, continued);
        if (!formula->substitution.empty())
            text += Wrapped(formula->substitution, kFormulaIndent, continued);
        return text;
    }
    if (const auto* note = std::get_if<Note>(&block))
        return note->warning ? Wrapped(note->text, "ATTENZIONE: ", "            ")
                             : Wrapped(note->text, "Nota: ", "      ");
    // Reached only when the block is none of the four kinds tested above. std::get throws
    // std::bad_variant_access if it is not a Signature either.
    const auto& signature = std::get<Signature>(block);
    std::string text = signature.caption + "\n";
    for (const std::string& line : signature.lines) text += line + "\n";
    // A blank line, then 30 underscores as the line to sign on.
    return text + "\n" + std::string(30, '_') + "\n";
}

}  // namespace

std::string SheetText(const Sheet& sheet) {
    std::string text = Underlined(sheet.title, '=') + "\n";
    std::size_t nameWidth = 0;
    // With names "File" and "Programma", nameWidth is 9 and every "name:" is padded to 11. Each
    // value then starts two columns after the longest name's colon.
    for (const Field& field : sheet.metadata) nameWidth = std::max(nameWidth, Width(field.name));
    for (const Field& field : sheet.metadata)
        text += Padded(field.name + ":", nameWidth + 2, Column::Align::Left) + field.value + "\n";
    for (const Section& section : sheet.sections) {
        text += "\n";
        // A section with an empty heading gets no underline, only the blank line before it.
        if (!section.heading.empty()) text += Underlined(section.heading, '-') + "\n";
        for (std::size_t b = 0; b < section.blocks.size(); ++b) {
            // Blocks are separated by one blank line; there is none before the first.
            if (b > 0) text += '\n';
            text += BlockText(section.blocks[b]);
        }
    }
    return text;
}

}  // namespace report
