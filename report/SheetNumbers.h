// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "fireload/NumberSeparators.h"

// Numbers on the sheet that are no figure of the window: the constants of
// the formulas and the factors' points. They are written with the same
// separators as the window's figures, so that a sheet reads one way.
namespace report {

// A whole number, its digits grouped by thousands.
//   IntegerText(14000, Italian) -> "14.000"    IntegerText(-12, Italian) -> "-12"
//   IntegerText(14000, English) -> "14,000"    IntegerText(0, any)       -> "0"
std::string IntegerText(long long value, fireload::NumberSeparators separators);

// Points with their sign, as a column of them reads best.
//   PointsText(2) -> "+2"    PointsText(-12) -> "-12"    PointsText(0) -> "0"
std::string PointsText(int points, fireload::NumberSeparators separators);

// A constant written with its decimals as given.
//   DecimalText("0", "645", Italian) -> "0,645"    DecimalText("18", "48", English) -> "18.48"
std::string DecimalText(std::string_view whole, std::string_view decimals,
                        fireload::NumberSeparators separators);

}  // namespace report
