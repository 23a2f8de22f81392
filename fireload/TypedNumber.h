// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fireload/NumberSeparators.h"

// When a typed text is a number. A person types figures with the locale's
// separators, and a text that is not plainly a number must never be read as
// some other number without a word: under Italian settings "2.5" is not 25,
// "-1000" is not 1000, "1e3" is not 13. With D the decimal and T the
// thousands separator, a well-formed number is: optional blanks (space or
// tab); an integer part of digits, or of one to three digits followed by
// groups of T and exactly three digits (empty only when a decimal digit
// follows); optionally D and any digits; optional blanks. Nothing else: no
// sign, no exponent, no letters, no second D, no T after D, no blank inside.
// A text that is not well-formed but becomes so when more is typed at its end
// is incomplete: a person is still typing it.
namespace fireload {

enum class TypedForm { WellFormed, Incomplete, Refused };

// The form of a text and, when well-formed, its digits as typed (without T).
//   "1.234,5"   -> WellFormed, "1234" and "5"     " 12 "  -> WellFormed, "12", ""
//   ",5"        -> WellFormed, "" and "5"         "5,"    -> WellFormed, "5", ""
//   "2.5", "12.50", "1.", ",", "", "  "           -> Incomplete
//   "1234.567", "1.2345", "-7", "1e3", "12a", "1,2,3", "1. ", ", " -> Refused
// (Italian separators; with English ones "." and "," trade places.)
struct TypedNumber {
    TypedForm form = TypedForm::Refused;
    std::string integerDigits;   // ASCII digits, leading zeros kept
    std::string fractionDigits;  // the digits after D, trailing zeros kept
};
TypedNumber ReadTypedNumber(std::string_view text, NumberSeparators separators);

// A typed quantity or area as the material handler reads it: a well-formed
// text gives TextToNumber's value (so "1.234,5" -> 1234.5, exactly as before
// typed texts were checked); an incomplete one gives no value, as an empty
// field does; any other throws EConvertError quoting the text as typed:
//   "12a" -> throws "'12a' is not a valid floating point value"
std::optional<double> TypedNumberValue(std::string_view text, NumberSeparators separators);

}  // namespace fireload
