// SPDX-License-Identifier: MIT
// Reading a number text: StrToFloat and TextToNumber. Most texts take the
// exact path (at most 19 significant digits and a power of ten that extended
// holds exactly: one correctly rounded operation); the rest go to the C
// library's correctly rounded conversion.
#include "fireload/NumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "fireload/Errors.h"
#include "fireload/PowersOfTen.h"
#include "fireload/Utf8CodePoint.h"

namespace fireload {

namespace {

int DigitAt(std::string_view text, std::size_t at) {
    const unsigned digit = static_cast<unsigned char>(text[at]) - unsigned{'0'};
    return digit <= 9 ? static_cast<int>(digit) : -1;
}

// Up to 19 significant digits fit in 64 bits; further digits only move the
// exponent, and a nonzero one makes the fast exact path impossible.
struct DecimalDigits {
    std::uint64_t significand = 0;
    int significantDigits = 0;
    std::int64_t exponent = 0;  // value = significand x 10^exponent while exact
    bool exact = true;
    bool inFraction = false;

    void Add(int digit) {
        if (significantDigits < 19) {
            significand = significand * 10 + static_cast<unsigned>(digit);
            if (significand != 0) ++significantDigits;
            if (inFraction) --exponent;
        } else {
            if (!inFraction) ++exponent;
            if (digit != 0) exact = false;
        }
    }
};

// 10^0 .. 10^27 are exact in extended (5^27 < 2^64).
constexpr auto kExtendedPowersOfTen = PowersOfTen<Extended, 28>();

// Exact significand and power of ten: one extended operation on two exact
// operands, hence correctly rounded.
std::optional<Extended> FastValue(const DecimalDigits& digits, std::int64_t exponent10) {
    const std::int64_t e = digits.exponent + exponent10;
    if (!digits.exact || e < -27 || e > 27) return std::nullopt;
    const Extended significand = static_cast<Extended>(digits.significand);
    return e >= 0 ? significand * kExtendedPowersOfTen[e] : significand / kExtendedPowersOfTen[-e];
}

// Any other decimal: the C library's correctly rounded conversion, handed
// only digits and an exponent, under the "C" locale (the program's locale
// may use a decimal comma). Empty when the value lies beyond the extended
// range. `mantissa` holds digits and at most one separator, at `separatorAt`.
std::optional<Extended> GeneralValue(std::string_view mantissa, std::size_t separatorAt,
                                     std::size_t separatorSize, std::int64_t exponent10) {
    std::string number;
    number.reserve(mantissa.size() + 24);
    std::int64_t exponent = exponent10;
    for (std::size_t i = 0; i < mantissa.size();) {
        if (i == separatorAt) {
            i += separatorSize;
            continue;
        }
        if (i > separatorAt) --exponent;
        const char c = mantissa[i++];
        if (!(number.empty() && c == '0')) number.push_back(c);
    }
    while (!number.empty() && number.back() == '0') {
        number.pop_back();
        ++exponent;
    }
    if (number.empty()) return Extended{0};
    // The value lies in [10^(n-1+exponent), 10^(n+exponent)).
    const auto n = static_cast<std::int64_t>(number.size());
    if (n - 1 + exponent >= 4933) return std::nullopt;  // above 1.19e4932
    if (n + exponent <= -4952) return Extended{0};      // below half the least subnormal
    number.push_back('e');
    number += std::to_string(exponent);

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (cLocale == locale_t{}) throw std::runtime_error("the C locale is unavailable");
    const Extended value = strtold_l(number.c_str(), nullptr, cLocale);
    if (std::isinf(value)) return std::nullopt;
    return value;
}

}  // namespace

Extended StrToFloat(std::string_view text, NumberSeparators separators) {
    const Utf8CodePoint separator(separators.decimal);
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t mantissaBegin = i;
    std::size_t separatorAt = std::string_view::npos;
    DecimalDigits digits;
    while (i < n) {
        if (!digits.inFraction && separator.StartsAt(text, i)) {
            separatorAt = i - mantissaBegin;
            digits.inFraction = true;
            i += separator.size();
            continue;
        }
        const int digit = DigitAt(text, i);
        if (digit < 0) break;
        digits.Add(digit);
        ++i;
    }
    const std::string_view mantissa = text.substr(mantissaBegin, i - mantissaBegin);
    if (mantissa.empty()) throw EConvertError(std::string(text));

    // Exponents saturate: past 10^15 no count of digits can bring the value
    // back into range, and the int64 arithmetic below stays exact.
    constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;
    std::int64_t exponent10 = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        for (int digit; i < n && (digit = DigitAt(text, i)) >= 0; ++i)
            if (exponent10 < kExponentLimit) exponent10 = exponent10 * 10 + digit;
        if (exponentNegative) exponent10 = -exponent10;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) throw EConvertError(std::string(text));

    Extended magnitude = 0;
    if (digits.significand != 0) {
        std::optional<Extended> value = FastValue(digits, exponent10);
        if (!value) value = GeneralValue(mantissa, separatorAt, separator.size(), exponent10);
        if (!value) throw EConvertError(std::string(text));
        magnitude = *value;
    }
    return negative ? -magnitude : magnitude;
}

double TextToNumber(std::string_view text, NumberSeparators separators) {
    const Utf8CodePoint separator(separators.decimal);
    DecimalDigits digits;
    bool keptDigit = false;
    for (std::size_t i = 0; i < text.size();) {
        if (!digits.inFraction && separator.StartsAt(text, i)) {
            digits.inFraction = true;
            i += separator.size();
            continue;
        }
        const int digit = DigitAt(text, i++);
        if (digit >= 0) {
            digits.Add(digit);
            keptDigit = true;
        }
    }
    if (!keptDigit && !digits.inFraction) throw EConvertError(std::string());
    if (digits.significand == 0) return 0;
    if (const std::optional<Extended> value = FastValue(digits, 0)) return ToDouble(*value);

    // Rare: long texts. Rebuild the kept text, which also names any failure.
    std::string kept;
    bool keptSeparator = false;
    for (std::size_t i = 0; i < text.size();) {
        if (!keptSeparator && separator.StartsAt(text, i)) {
            keptSeparator = true;
            kept.append(text.substr(i, separator.size()));
            i += separator.size();
            continue;
        }
        if (DigitAt(text, i) >= 0) kept.push_back(text[i]);
        ++i;
    }
    return ToDouble(StrToFloat(kept, separators));
}

}  // namespace fireload
