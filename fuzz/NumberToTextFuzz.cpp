// SPDX-License-Identifier: MIT
// NumberToText on any double (the input's first eight bytes), with both
// separator pairs. Below 10^18 the text has the pattern "#,##0.00": an
// optional minus, the integer digits without a leading zero grouped by three
// with the thousands separator, the decimal separator and exactly two
// decimals; no minus on a text of zeros. Its figure lies within half a cent
// of the value, allowing only for the 18-digit expansion the pattern starts
// from, and TextToNumber reads it back to that figure. From 10^18 up the
// text is the general form, which the C library reads back (in extended) to
// within its 15 significant digits. NaN and infinities never reach it and are skipped.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fireload/NumberText.h"
#include "fuzz/FuzzCheck.h"

namespace {

using fuzzcheck::Require;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The pattern's text as a whole number of cents, or -1 when it is not one.
long double PatternCents(std::string_view text, char decimal, char thousands) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find(decimal);
    if (point == std::string_view::npos || text.size() - point != 3) return -1;
    if (!IsDigit(text[point + 1]) || !IsDigit(text[point + 2])) return -1;
    const std::string_view integer = text.substr(0, point);
    // Groups of three from the decimal separator; the first of one to three.
    long double cents = 0;
    std::size_t groupLength = 0;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const std::size_t fromEnd = integer.size() - i;
        if (fromEnd % 4 == 0) {
            if (integer[i] != thousands) return -1;
            continue;
        }
        if (!IsDigit(integer[i])) return -1;
        cents = cents * 10 + (integer[i] - '0');
        ++groupLength;
    }
    if (groupLength == 0 || integer.front() == thousands) return -1;
    if (integer.front() == '0' && integer.size() > 1) return -1;
    return cents * 100 + (text[point + 1] - '0') * 10 + (text[point + 2] - '0');
}

void CheckPattern(double value, std::string_view text, fireload::NumberSeparators separators) {
    const char decimal = fuzzcheck::Ascii(separators.decimal);
    const long double cents = PatternCents(text, decimal, fuzzcheck::Ascii(separators.thousands));
    Require(cents >= 0, "the text has the pattern #,##0.00");
    Require(text.starts_with('-') == (std::signbit(value) && cents != 0),
            "a minus exactly on a negative value that is not written as zero");

    // value x 100 is exact in extended (53 + 7 bits), and so are the cents
    // below 2^64, which covers every value below 10^17; above, the rounding of
    // the cents stays far below the slack. The 18-digit expansion may add half
    // a unit of its last digit, 10^(p-17) for a leading digit of power p.
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const int p = static_cast<int>(std::floor(std::log10(magnitude > 0 ? magnitude : 1)));
    const long double slack = 0.5L * std::pow(10.0L, p - 17);
    const long double error = std::fabs(cents - magnitude * 100) / 100;
    Require(error <= 0.005L + slack + 1e-12L, "the figure is within half a cent of the value");

    // Read back: the figure, give or take the spacing of doubles there.
    const double read = fireload::TextToNumber(text, separators);
    const double figure = static_cast<double>(cents / 100);
    const double ulp = std::nextafter(figure, std::numeric_limits<double>::infinity()) - figure;
    Require(std::fabs(read - figure) <= ulp, "TextToNumber reads the figure back");
    if (magnitude < 1e15L)
        Require(std::fabs(read - magnitude) <= 0.005L + slack + ulp,
                "read back within half a cent");
}

void CheckGeneral(double value, std::string_view text, fireload::NumberSeparators separators) {
    const char decimal = fuzzcheck::Ascii(separators.decimal);
    std::string c(text);
    std::size_t i = c.starts_with('-') ? 1 : 0;
    Require(i < c.size() && IsDigit(c[i]) && c[i] != '0', "a leading digit from 1 to 9");
    ++i;
    if (i < c.size() && c[i] == decimal) {
        c[i++] = '.';
        std::size_t digits = 0;
        while (i < c.size() && IsDigit(c[i])) ++i, ++digits;
        Require(digits >= 1 && digits <= 14 && c[i - 1] != '0',
                "up to 14 more digits, no trailing zero");
    }
    Require(i < c.size() && c[i] == 'E', "the letter E");
    ++i;
    if (i < c.size() && c[i] == '-') ++i;
    Require(i < c.size() && c[i] != '0', "a power without a leading zero");
    while (i < c.size() && IsDigit(c[i])) ++i;
    Require(i == c.size(), "nothing after the power");
    // In extended: the 15 digits of the largest doubles lie beyond them.
    const long double read = std::strtold(c.c_str(), nullptr);
    Require(std::fabs(read - value) <= std::fabs(value) * 5.1e-15L, "15 significant digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < sizeof value) return 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;
    for (const fireload::NumberSeparators separators : fuzzcheck::kSeparatorPairs) {
        const std::string text = fireload::NumberToText(value, separators);
        if (std::fabs(value) < 1e18) {
            CheckPattern(value, text, separators);
        } else {
            CheckGeneral(value, text, separators);
        }
    }
    return 0;
}
