// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace classification {

// The three fire-resistance characteristics, in list order; they give the
// letter groups R, RE and REI.
extern const std::array<std::string_view, 3> Characteristics;

// The bands of the class: each reaches up to its bound, inclusive, and gives
// its minutes; the last has no bound (180 minutes above 120). The
// calculation bands a class with these, and the sheet prints them.
struct ResistanceBand {
    int upTo;  // 0 for the last band, which has none
    int minutes;
};
inline constexpr std::array<ResistanceBand, 7> ResistanceBands{
    {{15, 15}, {30, 30}, {45, 45}, {60, 60}, {90, 90}, {120, 120}, {0, 180}}};

// The minutes of the band the class falls in; every band includes its upper
// bound: 15 up to 15, 30 up to 30, 45, 60, 90, 120, and 180 above 120.
//   ResistanceMinutes(15.0) -> 15     ResistanceMinutes(15.01)  -> 30
//   ResistanceMinutes(120)  -> 120    ResistanceMinutes(120.01) -> 180
//   ResistanceMinutes(NaN)  -> throws EInvalidOp
int ResistanceMinutes(double roomClass);

// The designation for a characteristic text and a class, or nothing when the
// text equals none of the three characteristics exactly (whole text, case
// and blanks included). The class is banded first, so a NaN class throws
// EInvalidOp whatever the text.
//   Designation("Resistenza meccanica", 0)   -> "R 15"
//   Designation("Resistenza meccanica e Tenuta a gas e fiamme", 1136.36) -> "RE 180"
//   Designation("resistenza meccanica", 0)   -> nothing
//   Designation("", 0)                       -> nothing
std::optional<std::string_view> Designation(std::string_view characteristic, double roomClass);

}  // namespace classification
