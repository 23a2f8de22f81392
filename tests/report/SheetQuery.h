// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/Sheet.h"

// What a sheet says, gathered by kind across its sections, for the tests.
namespace report::testing {

template <typename Kind>
std::vector<Kind> All(const Sheet& sheet) {
    std::vector<Kind> found;
    for (const Section& section : sheet.sections)
        for (const Block& block : section.blocks)
            if (const auto* piece = std::get_if<Kind>(&block)) found.push_back(*piece);
    return found;
}

// Every row of every table, in reading order.
inline std::vector<std::vector<std::string>> Rows(const Sheet& sheet) {
    std::vector<std::vector<std::string>> rows;
    for (const Table& table : All<Table>(sheet))
        rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    return rows;
}

// The value of the first row named `label`, if there is one.
inline std::optional<std::string> Value(const Sheet& sheet, std::string_view label) {
    for (const std::vector<std::string>& row : Rows(sheet))
        if (row.size() == 2 && row[0] == label) return row[1];
    return std::nullopt;
}

inline std::vector<std::string> Substitutions(const Sheet& sheet) {
    std::vector<std::string> substitutions;
    for (const Formula& formula : All<Formula>(sheet))
        if (!formula.substitution.empty()) substitutions.push_back(formula.substitution);
    return substitutions;
}

inline std::vector<std::string> Notes(const Sheet& sheet) {
    std::vector<std::string> notes;
    for (const Note& note : All<Note>(sheet)) notes.push_back(note.text);
    return notes;
}

}  // namespace report::testing
