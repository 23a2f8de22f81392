// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"
#include "report/Sheet.h"

// The sections of the sheet, one per step of the calculation, each laid out
// the same way: the data, the formulas with the figures put in, the results,
// and any note. BuildSheet puts them together.
namespace report {

// What an empty figure or an empty input reads, so that no cell is blank.
inline constexpr std::string_view kNotComputed = "non calcolato";
inline constexpr std::string_view kNotGiven = "non indicato";

// The text, or `ifEmpty` when there is none.
std::string OrWhenEmpty(std::string_view text, std::string_view ifEmpty);

// A table of rows {label, value}; `results` marks the figures a step ends in.
Table LabelValueTable(std::vector<std::vector<std::string>> rows, bool results = false);

Section FireLoadSection(const document::Snapshot& s, fireload::NumberSeparators separators);
Section FactorSection(const document::Snapshot& s, fireload::NumberSeparators separators);
Section RoomClassSection(const document::Snapshot& s, fireload::NumberSeparators separators);
Section FireResistanceSection(const document::Snapshot& s);
Section FigureCheckSection(const document::Snapshot& s, std::string heading,
                           fireload::NumberSeparators separators);
// The design fire load by the method in force, when the compartment holds anything.
Section CompartmentSection(const document::CompartmentSnapshot& c, std::string heading,
                           fireload::NumberSeparators separators);

}  // namespace report
