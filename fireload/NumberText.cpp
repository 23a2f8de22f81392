// SPDX-License-Identifier: MIT
#include "fireload/NumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "fireload/Errors.h"

namespace fireload {

namespace {

__extension__ typedef unsigned __int128 UInt128;

// A separator as the UTF-8 bytes that spell it. Matching these bytes where a
// character may begin is matching whole code points: a lead byte fixes the
// length of its character, and a separator never begins with a continuation
// byte, so it cannot match inside another character or take half of one.
// Scanning byte by byte therefore drops a foreign multi-byte character whole.
// A value that is no Unicode scalar value (a surrogate, or past U+10FFFF)
// stands for U+FFFD both when reading and when writing, so the two agree.
class Utf8Separator {
public:
    explicit Utf8Separator(char32_t c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
        if (c < 0x80) {
            bytes_[0] = static_cast<char>(c);
            size_ = 1;
        } else if (c < 0x800) {
            bytes_[0] = static_cast<char>(0xC0 | (c >> 6));
            bytes_[1] = static_cast<char>(0x80 | (c & 0x3F));
            size_ = 2;
        } else if (c < 0x10000) {
            bytes_[0] = static_cast<char>(0xE0 | (c >> 12));
            bytes_[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes_[2] = static_cast<char>(0x80 | (c & 0x3F));
            size_ = 3;
        } else {
            bytes_[0] = static_cast<char>(0xF0 | (c >> 18));
            bytes_[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes_[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes_[3] = static_cast<char>(0x80 | (c & 0x3F));
            size_ = 4;
        }
    }

    std::size_t size() const { return size_; }
    std::string_view view() const { return {bytes_.data(), size_}; }

    bool StartsAt(std::string_view text, std::size_t at) const {
        return text[at] == bytes_[0] && text.size() - at >= size_ &&
               std::memcmp(text.data() + at + 1, bytes_.data() + 1, size_ - 1) == 0;
    }

    // Writes the bytes so that they end just before `end`; returns the new start.
    char* PutBefore(char* end) const {
        end -= size_;
        std::memcpy(end, bytes_.data(), size_);
        return end;
    }

private:
    std::array<char, 4> bytes_{};
    std::size_t size_ = 0;
};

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

template <typename Number, std::size_t Count>
constexpr std::array<Number, Count> PowersOfTen() {
    std::array<Number, Count> powers{};
    Number power = 1;
    for (Number& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}

// 10^0 .. 10^27 are exact in extended (5^27 < 2^64).
constexpr auto kExtendedPowersOfTen = PowersOfTen<Extended, 28>();
constexpr auto kIntegerPowersOfTen = PowersOfTen<UInt128, 22>();

constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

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
    const Utf8Separator separator(separators.decimal);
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
    const Utf8Separator separator(separators.decimal);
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

namespace {

// "#,##0.00" for a value already cut to whole cents.
std::string PatternText(bool negative, std::uint64_t integerPart, unsigned cents,
                        NumberSeparators separators) {
    const Utf8Separator decimal(separators.decimal);
    const Utf8Separator thousands(separators.thousands);
    std::array<char, 80> buffer;
    char* const end = buffer.data() + buffer.size();
    char* p = end;
    *--p = static_cast<char>('0' + cents % 10);
    *--p = static_cast<char>('0' + cents / 10);
    p = decimal.PutBefore(p);
    for (int written = 0; written == 0 || integerPart != 0; ++written) {
        if (written != 0 && written % 3 == 0) p = thousands.PutBefore(p);
        *--p = static_cast<char>('0' + integerPart % 10);
        integerPart /= 10;
    }
    if (negative) *--p = '-';
    return std::string(p, end);
}

// From 10^18 up: 15 significant digits of the exact value (to_chars rounds
// correctly, ties to even), trailing zeros dropped, then E and the power.
std::string GeneralText(double value, NumberSeparators separators) {
    std::array<char, 32> scientific;
    const auto result = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                      std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view s(scientific.data(), result.ptr - scientific.data());  // d.ddde+XX
    const std::size_t e = s.find('e');
    std::string_view fraction = s.substr(2, e - 2);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);

    std::string text;
    text.reserve(32);
    if (value < 0) text.push_back('-');
    text.push_back(s[0]);
    if (!fraction.empty()) {
        text.append(Utf8Separator(separators.decimal).view());
        text.append(fraction);
    }
    text.push_back('E');
    if (s[e + 1] == '-') text.push_back('-');
    std::string_view power = s.substr(e + 2);
    while (power.size() > 1 && power.front() == '0') power.remove_prefix(1);
    text.append(power);
    return text;
}

}  // namespace

std::string NumberToText(double value, NumberSeparators separators) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // Below 0.001 even the 18-digit rounding stays under the half cent.
    if (magnitude < 0.001) return PatternText(false, 0, 0, separators);
    if (magnitude >= PatternLimit) return GeneralText(value, separators);

    // Step 1: the 18 significant digits, exactly. magnitude = m x 2^binary;
    // the power p of its leading digit is the estimate below or one more.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binary = static_cast<int>(bits >> 52) - 1075;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int p = ((binary + 52) * 78913) >> 18;  // floor((binary + 52) x log10(2))
    const UInt128 scaled = UInt128{m} * kIntegerPowersOfTen[17 - p];  // magnitude x 10^(17-p)
    std::uint64_t digits;
    int remainder = 0;  // the dropped part against a half: -1 below, 0 equal, +1 above
    bool inexact = false;
    if (binary >= 0) {
        digits = static_cast<std::uint64_t>(scaled << binary);
    } else {
        const int shift = -binary;
        digits = static_cast<std::uint64_t>(scaled >> shift);
        const UInt128 rest = scaled & ((UInt128{1} << shift) - 1);
        const UInt128 half = UInt128{1} << (shift - 1);
        remainder = rest < half ? -1 : rest > half ? 1 : 0;
        inexact = rest != 0;
    }
    bool up;
    if (digits >= kTenTo18) {  // one digit too many: drop it
        ++p;
        const auto dropped = static_cast<unsigned>(digits % 10);
        digits /= 10;
        up = dropped > 5 || (dropped == 5 && (inexact || (digits & 1) != 0));
    } else {
        up = remainder > 0 || (remainder == 0 && inexact && (digits & 1) != 0);
    }
    digits += up;
    if (digits == kTenTo18) {
        digits = kTenTo17;
        ++p;
    }

    // Step 2: cut after the second decimal; a third decimal of 5 or more
    // rounds up in magnitude.
    std::uint64_t integerPart;
    unsigned cents;
    if (p >= 17) {
        integerPart = digits * static_cast<std::uint64_t>(kIntegerPowersOfTen[p - 17]);
        cents = 0;
    } else if (p >= 15) {
        const auto divisor = static_cast<std::uint64_t>(kIntegerPowersOfTen[17 - p]);
        integerPart = digits / divisor;
        cents = static_cast<unsigned>(digits % divisor * (100 / divisor));
    } else {
        const int cut = 15 - p;  // 1 .. 18 digits below the cents
        const auto divisor = static_cast<std::uint64_t>(kIntegerPowersOfTen[cut]);
        std::uint64_t allCents = digits / divisor;
        if (digits / (divisor / 10) % 10 >= 5) ++allCents;
        integerPart = allCents / 100;
        cents = static_cast<unsigned>(allCents % 100);
    }
    if (integerPart == 0 && cents == 0) return PatternText(false, 0, 0, separators);
    return PatternText(negative, integerPart, cents, separators);
}

std::string WoodEquivalentText(std::string_view fireLoadText, NumberSeparators separators) {
    return NumberToText(
        ToDouble(Divide(TextToNumber(fireLoadText, separators), StandardWoodFactor)), separators);
}

}  // namespace fireload
