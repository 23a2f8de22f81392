// SPDX-License-Identifier: MIT
// StrToFloat on any bytes, with both separator pairs, against a recognizer
// of its grammar written here on its own: blanks, a sign, digits with at
// most one decimal separator (at least one digit or the separator), an
// optional exponent (E or e, a sign, digits, all but the letter optional),
// blanks. A text inside the grammar gives exactly the extended value the C
// library reads from its digits, or, when that lies beyond the extended
// range, EConvertError; a text outside it gives EConvertError. The message
// always names the whole text. A NaN, an infinity or any other exception is
// a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fireload/Errors.h"
#include "fireload/NumberText.h"
#include "fuzz/FuzzCheck.h"

namespace {

using fuzzcheck::Require;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text rewritten for strtold ("-12.5e3"), or nothing when the grammar
// rejects it.
std::optional<std::string> Normalised(std::string_view text, char decimal) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    std::string out;
    if (i < n && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
    bool digit = false;
    bool separator = false;
    std::string mantissa;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            mantissa.push_back(text[i]);
            digit = true;
        } else if (text[i] == decimal && !separator) {
            mantissa.push_back('.');
            separator = true;
        } else {
            break;
        }
    }
    if (!digit && !separator) return std::nullopt;
    out += digit ? mantissa : "0";
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        out.push_back('e');
        std::string exponent;
        if (i < n && (text[i] == '+' || text[i] == '-')) exponent.push_back(text[i++]);
        bool exponentDigit = false;
        for (; i < n && IsDigit(text[i]); ++i) {
            exponent.push_back(text[i]);
            exponentDigit = true;
        }
        out += exponent;
        if (!exponentDigit) out.push_back('0');
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;
    return out;
}

void Check(std::string_view text, fireload::NumberSeparators separators) {
    const std::optional<std::string> normalised =
        Normalised(text, fuzzcheck::Ascii(separators.decimal));
    std::optional<long double> expected;
    if (normalised) {
        const long double reading = std::strtold(normalised->c_str(), nullptr);
        if (std::isfinite(reading)) expected = reading;
    }
    try {
        const long double value = fireload::StrToFloat(text, separators);
        Require(std::isfinite(value), "the result is finite");
        Require(normalised.has_value(), "a text outside the grammar fails");
        Require(expected.has_value(), "a value beyond the extended range fails");
        // Equal, a negative zero included (the sign is kept).
        Require(value == *expected && std::signbit(value) == std::signbit(*expected),
                "the value is the nearest extended value");
    } catch (const fireload::EConvertError& error) {
        Require(!expected.has_value(), "a text inside the grammar and the range converts");
        Require(fuzzcheck::NamesText(error, text), "the message names the whole text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const fireload::NumberSeparators separators : fuzzcheck::kSeparatorPairs)
        Check(text, separators);
    return 0;
}
