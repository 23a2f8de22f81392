// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "fireload/DecimalConstant.h"
#include "fireload/NumberSeparators.h"

// Numbers on the sheet that are no figure of the window: the constants of
// the formulas and the factors' points. They are written with the same
// separators as the window's figures, so that a sheet reads one way.
namespace report {

// A whole number, its digits grouped by thousands, a negative one with the
// minus sign (U+2212), as every number on the sheet.
//   IntegerText(14000, Italian) -> "14.000"    IntegerText(-12, Italian) -> "−12"
//   IntegerText(14000, English) -> "14,000"    IntegerText(0, any)       -> "0"
std::string IntegerText(long long value, fireload::NumberSeparators separators);

// Points with their sign, as a column of them reads best.
//   PointsText(2) -> "+2"    PointsText(-12) -> "−12"    PointsText(0) -> "0"
std::string PointsText(int points, fireload::NumberSeparators separators);

// A constant written with its decimals as given.
//   DecimalText("0", "645", Italian) -> "0,645"    DecimalText("18", "48", English) -> "18.48"
std::string DecimalText(std::string_view whole, std::string_view decimals,
                        fireload::NumberSeparators separators);

// A rule's constant as its decimal: ConstantText({645, 3}) -> "0,645",
// ConstantText({1848, 2}) -> "18,48", ConstantText({20, 2}) -> "0,20".
std::string ConstantText(fireload::DecimalConstant constant, fireload::NumberSeparators separators);

// A figure of the window with the minus sign for its leading hyphen: every
// negative number on the sheet is written one way.
//   WithMinusSign("-12,00") -> "−12,00"    WithMinusSign("0,57") -> "0,57"
std::string WithMinusSign(std::string_view figure);

// A typed quantity or area as the sheet shows it: a well-formed number
// grouped by thousands, blanks dropped; any other text as typed.
//   TypedText("1000") -> "1.000"    TypedText(" 1234,50 ") -> "1.234,50"
//   TypedText("1.5") -> "1.5"       TypedText("abc") -> "abc"
std::string TypedText(std::string_view typed, fireload::NumberSeparators separators);

// A unit as SI writes it, for one the window writes its own way.
//   SiUnit("Kg") -> "kg"   SiUnit("mq") -> "m²"   SiUnit("mc") -> "m³"   SiUnit("ml") -> "m"
//   SiUnit("cad") -> "cad"
std::string_view SiUnit(std::string_view windowUnit);

}  // namespace report
