// SPDX-License-Identifier: MIT
#include "report/SheetNumbers.h"

#include "document/Utf8Text.h"
#include "fireload/TypedNumber.h"

namespace report {

namespace {

// U+2212, so negatives never show a hyphen.
constexpr std::string_view kMinusSign = "\u2212";

}  // namespace

std::string IntegerText(long long value, fireload::NumberSeparators separators) {
    // The magnitude is taken as -(value+1)+1 in unsigned arithmetic, so the most negative long
    // long does not overflow: -12 -> 11 -> 12.
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : value + 0ULL);
    const std::string thousands = document::Utf8Encoded(separators.thousands);
    std::string text = value < 0 ? std::string(kMinusSign) : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that leaves a multiple of three digits to its right:
        // "14000" at i=2 leaves 3, giving "14.000".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += thousands;
        text += digits[i];
    }
    return text;
}

std::string PointsText(int points, fireload::NumberSeparators separators) {
    std::string text = IntegerText(points, separators);
    // Zero gets no sign, and a negative number already carries its minus.
    if (points > 0) text.insert(text.begin(), '+');
    return text;
}

std::string DecimalText(std::string_view whole, std::string_view decimals,
                        fireload::NumberSeparators separators) {
    return std::string(whole) + document::Utf8Encoded(separators.decimal) + std::string(decimals);
}

std::string ConstantText(fireload::DecimalConstant constant,
                         fireload::NumberSeparators separators) {
    const std::string digits = std::to_string(constant.scaled);
    const std::size_t decimals = static_cast<std::size_t>(constant.decimals);
    // The digits are padded with zeros so at least one digit stays before the separator: {20, 2}
    // gives "20", padded to "020", split at 1, giving "0,20".
    const std::string padded =
        digits.size() > decimals ? digits : std::string(decimals + 1 - digits.size(), '0') + digits;
    const std::size_t point = padded.size() - decimals;
    // With no decimals, the digits stand alone with no separator.
    return decimals ? DecimalText(padded.substr(0, point), padded.substr(point), separators)
                    : padded;
}

std::string WithMinusSign(std::string_view figure) {
    // Only the first hyphen is replaced, and only when it leads.
    if (!figure.starts_with('-')) return std::string(figure);
    return std::string(kMinusSign) + std::string(figure.substr(1));
}

std::string TypedText(std::string_view typed, fireload::NumberSeparators separators) {
    const fireload::TypedNumber number = fireload::ReadTypedNumber(typed, separators);
    // Text that does not read as a well-formed number is shown exactly as typed.
    if (number.form != fireload::TypedForm::WellFormed) return std::string(typed);
    const std::string& digits = number.integerDigits;
    const std::string thousands = document::Utf8Encoded(separators.thousands);
    std::string text;
    // The integer digits are regrouped as IntegerText groups them, whatever grouping was typed.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += thousands;
        text += digits[i];
    }
    // The decimal part is added only when the typed text holds the decimal separator, so a whole
    // number gets none.
    if (typed.find(document::Utf8Encoded(separators.decimal)) != std::string_view::npos)
        text += document::Utf8Encoded(separators.decimal) + number.fractionDigits;
    return text;
}

std::string_view SiUnit(std::string_view windowUnit) {
    if (windowUnit == "Kg") return "kg";
    if (windowUnit == "mq") return "m²";
    if (windowUnit == "mc") return "m³";
    if (windowUnit == "ml") return "m";
    // A unit not listed passes through unchanged, e.g. "cad".
    return windowUnit;
}

}  // namespace report
