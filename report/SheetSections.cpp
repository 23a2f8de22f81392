// SPDX-License-Identifier: MIT
#include "report/SheetSections.h"

namespace report {

std::string OrWhenEmpty(std::string_view text, std::string_view ifEmpty) {
    return std::string(text.empty() ? ifEmpty : text);
}

Table LabelValueTable(std::vector<std::vector<std::string>> rows, bool results) {
    return {{{"", Column::Align::Left}, {"", Column::Align::Left}}, std::move(rows), results};
}

}  // namespace report
