// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "compartment/Problems.h"
#include "fireload/NumberSeparators.h"

// The typed figures of a compartment (A, the designer's value, a row's
// quantity and H) as exact decimals. A text is read by the rule every typed
// number follows (fireload/TypedNumber.h); here it must also have at most 12
// digits before the decimal separator and 6 after, counted as typed (leading
// and trailing zeros count), so that its value in millionths fits 64 bits.
namespace compartment {

inline constexpr std::size_t kMaxIntegerDigits = 12;
inline constexpr std::size_t kMaxDecimals = 6;
inline constexpr std::uint64_t kMillionths = 1'000'000;  // the scale of a typed value

// Whether the text is empty or holds only blanks (spaces and tabs).
//   IsBlank("") -> true    IsBlank(" \t ") -> true    IsBlank(" a") -> false
bool IsBlank(std::string_view text);

// A typed text's value in millionths, or why it has none (Italian separators):
//   "18,48"          -> 18480000                "1.234,5" -> 1234500000
//   "0,000001"       -> 1                       " 600 "   -> 600000000
//   "", "  "         -> Fault::Missing
//   "1.", "12.50", "," -> Fault::Incomplete
//   "12a", "-7", "2,5," -> Fault::NotANumber
//   "1234567890123", "0001234567890"  -> Fault::TooManyIntegerDigits (13 typed)
//   "1,0000000"      -> Fault::TooManyDecimals (7 typed)
struct TypedDecimal {
    std::optional<Fault> fault;
    std::uint64_t millionths = 0;
};
TypedDecimal ReadTypedDecimal(std::string_view text, fireload::NumberSeparators separators);

}  // namespace compartment
