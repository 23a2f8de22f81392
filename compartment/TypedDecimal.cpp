// SPDX-License-Identifier: MIT
#include "compartment/TypedDecimal.h"

#include <algorithm>

#include "fireload/TypedNumber.h"

namespace compartment {

bool IsBlank(std::string_view text) {
    // Only spaces and tabs count as blanks, and an empty text is blank because all_of holds on an
    // empty range.
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t'; });
}

TypedDecimal ReadTypedDecimal(std::string_view text, fireload::NumberSeparators separators) {
    const fireload::TypedNumber number = fireload::ReadTypedNumber(text, separators);
    switch (number.form) {
        case fireload::TypedForm::Incomplete:
            // An incomplete reading of a blank text is Missing, so "" and "  " ask for a value
            // while "1." is Incomplete.
            return {IsBlank(text) ? Fault::Missing : Fault::Incomplete};
        case fireload::TypedForm::Refused:
            return {Fault::NotANumber};
        case fireload::TypedForm::WellFormed:
            break;
    }
    // Digits are counted as typed, leading zeros included. With at most 12 + 6 digits, the value
    // stays below 10^18 and fits in uint64.
    if (number.integerDigits.size() > kMaxIntegerDigits) return {Fault::TooManyIntegerDigits};
    if (number.fractionDigits.size() > kMaxDecimals) return {Fault::TooManyDecimals};
    std::uint64_t millionths = 0;
    for (const char digit : number.integerDigits) millionths = millionths * 10 + (digit - '0');
    // Pads the decimals to six digits: "18,48" gives 18, then 480000, which is 18480000.
    for (std::size_t i = 0; i < kMaxDecimals; ++i) {
        const char digit = i < number.fractionDigits.size() ? number.fractionDigits[i] : '0';
        millionths = millionths * 10 + (digit - '0');
    }
    return {std::nullopt, millionths};
}

}  // namespace compartment
