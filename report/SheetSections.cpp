// SPDX-License-Identifier: MIT
#include "report/SheetSections.h"

#include "report/SheetNumbers.h"

namespace report {

std::string OrWhenEmpty(std::string_view text, std::string_view ifEmpty) {
    return std::string(text.empty() ? ifEmpty : text);
}

// An empty figure reads kNotComputed, and any other goes through WithMinusSign; the mark follows
// when its field is among the marks.
std::string FigureText(std::string_view figure, std::string_view field, const Disagreeing& marks) {
    std::string text = figure.empty() ? std::string(kNotComputed) : WithMinusSign(figure);
    if (marks.contains(field)) text += kDisagreementMark;
    return text;
}

// Both headings are empty, so no heading row is made and the first row carries the table's top
// rule.
Table LabelValueTable(std::vector<std::vector<std::string>> rows, bool results) {
    return {{{"", Column::Align::Left}, {"", Column::Align::Left}}, std::move(rows), results};
}

}  // namespace report
