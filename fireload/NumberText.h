// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "fireload/DecimalConstant.h"
#include "fireload/Extended.h"
#include "fireload/NumberSeparators.h"

// Number texts: every figure of the window lives as the text of a control.
// These routines read and write those texts; they are pure functions of the
// text (UTF-8) and of the locale's two separators. Examples use the Italian
// separators, decimal ',' and thousands '.'. A separator may be any code
// point (U+202F groups French digits) and is compared and written whole; a
// value that is no Unicode character is read and written as U+FFFD.
// Reading and writing share no algorithm and live apart, in
// NumberTextReading.cpp and NumberTextWriting.cpp.
namespace fireload {

// 18,48 MJ per kg of standard wood: the rule's constant as the sheet prints
// it, and the extended value nearest to it that the calculation uses.
inline constexpr DecimalConstant kStandardWood{1848, 2};
inline constexpr Extended StandardWoodFactor = kStandardWood.Extended();
static_assert(StandardWoodFactor == 18.48L);

// The run-time library's conversion. Grammar: optional blanks (the space
// character only), an optional sign, digits with at most one decimal
// separator (at least one digit or the separator), an optional exponent
// ('E' or 'e', optional sign, optional digits), optional blanks.
//   StrToFloat(" -35,00 ") -> -35
//   StrToFloat(",")        -> 0      StrToFloat("1e")  -> 1
//   StrToFloat("")         -> throws EConvertError "'' is not a valid floating point value"
//   StrToFloat("1.234,56") -> throws EConvertError naming "1.234,56"
//   StrToFloat("1e99999")  -> throws EConvertError (beyond the extended range)
//   StrToFloat("1e-5000")  -> 0 (underflow is silent)
// The result is the extended value nearest to the decimal number, whatever
// the process locale.
Extended StrToFloat(std::string_view text, NumberSeparators separators);

// The tolerant reading of a typed text: keeps the digits and the first
// decimal separator, drops everything else (signs, blanks, thousands
// separators, letters, later decimal separators), converts the kept text
// with StrToFloat and rounds it to a double.
//   TextToNumber("-7")       -> 7        TextToNumber("1.234,56") -> 1234.56
//   TextToNumber("12,3,4")   -> 12.34    TextToNumber("1e3")      -> 13
//   TextToNumber("abc,def")  -> 0
//   TextToNumber("abc")      -> throws EConvertError with an empty kept text: "'' is not ..."
//   TextToNumber(400 nines)  -> throws EOverflow (beyond the double range)
//   TextToNumber(5000 nines) -> throws EConvertError naming the 5000 nines
double TextToNumber(std::string_view text, NumberSeparators separators);

// The magnitude from which NumberToText writes the general form: a figure
// the window could not read back (TextToNumber drops the E and the power).
inline constexpr double PatternLimit = 1e18;

// The pattern "#,##0.00": the value's decimal expansion to 18 significant
// digits (an exact half at the 18th digit goes to even), then cut after the
// second decimal, rounding up in magnitude when the third is 5 or more.
//   NumberToText(0.645)  -> "0,65"  (the double lies just above the half)
//   NumberToText(2.675)  -> "2,67"  (the double lies just below it)
//   NumberToText(999.995)-> "1.000,00"     NumberToText(-0.004) -> "0,00"
//   NumberToText(-0.125) -> "-0,13"        NumberToText(1000)   -> "1.000,00"
// From PatternLimit (10^18) up the general form: 15 significant digits (the exact value
// rounded once, half to even), trailing zeros dropped, E and the power:
//   NumberToText(1.5e20) -> "1,5E20"       NumberToText(-1e18)  -> "-1E18"
//   NumberToText(DBL_MAX) -> "1,79769313486232E308"
// No calculation hands it a NaN or an infinity, which come out as "NAN",
// "INF" and "-INF".
std::string NumberToText(double value, NumberSeparators separators);

// The wood equivalent of a fire-load text as displayed:
// NumberToText(TextToNumber(fireLoadText) / StandardWoodFactor).
//   WoodEquivalentText("510,00") -> "27,60"
std::string WoodEquivalentText(std::string_view fireLoadText, NumberSeparators separators);

}  // namespace fireload
