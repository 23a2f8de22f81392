// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "classification/InfluenceFactors.h"

// The ticked factors as the dump and the file list them: their numbers,
// counted from 0 in list order, ascending, separated by commas.
namespace document {

//   TickedList({}) -> ""     TickedList({27}) -> "27"     TickedList({0, 23, 39}) -> "0,23,39"
std::string TickedList(const classification::FactorTicks& ticked);

// What a list that is not one TickedList writes is refused for, in Italian.
struct TickedListFault {
    std::string reason;
};

// The inverse of TickedList, strictly: only the form it writes is read, so
// that a list has one spelling.
//   ReadTickedList("")       -> none ticked       ReadTickedList("0,23,39") -> {0, 23, 39}
//   ReadTickedList("07")     -> fault «07» is no factor number (no leading zeros)
//   ReadTickedList("1, 2")   -> fault « 2» is no factor number (no blanks)
//   ReadTickedList("1,,2")   -> fault «» is no factor number
//   ReadTickedList("40")     -> fault: factor 40 does not exist (0 to 39)
//   ReadTickedList("7,5")    -> fault: 5 comes after 7 (ascending)
//   ReadTickedList("7,7")    -> fault: 7 comes after 7 (distinct)
std::variant<classification::FactorTicks, TickedListFault> ReadTickedList(std::string_view list);

}  // namespace document
