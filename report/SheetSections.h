// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "document/FigureCheck.h"
#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"
#include "report/Sheet.h"
#include "report/SheetNumbers.h"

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

// The figures that do not follow from the data (document::CheckFigures), by
// field name: each is marked wherever the sheet prints it.
using Disagreeing = std::set<std::string, std::less<>>;
inline constexpr std::string_view kDisagreementMark = " (*)";

// A figure as the sheet prints it: "non calcolato" when empty, the minus
// sign for a negative one, and the mark when its field disagrees.
//   FigureText("-12,00", "Edit3", {}) -> "−12,00"
//   FigureText("10,50", "Edit5", {"Edit5"}) -> "10,50 (*)"
std::string FigureText(std::string_view figure, std::string_view field, const Disagreeing& marks);

Section FireLoadSection(const document::Snapshot& s, fireload::NumberSeparators separators,
                        const Disagreeing& marks);
Section FactorSection(const document::Snapshot& s, fireload::NumberSeparators separators,
                      const Disagreeing& marks);
Section RoomClassSection(const document::Snapshot& s, fireload::NumberSeparators separators,
                         const Disagreeing& marks);
Section FireResistanceSection(const document::Snapshot& s, fireload::NumberSeparators separators,
                              const Disagreeing& marks);
Section FigureCheckSection(const std::vector<document::Disagreement>& disagreements,
                           std::string heading);
// The design fire load by the method in force, when the compartment holds anything.
Section CompartmentSection(const document::CompartmentSnapshot& c, std::string heading,
                           fireload::NumberSeparators separators, const Disagreeing& marks);

}  // namespace report
