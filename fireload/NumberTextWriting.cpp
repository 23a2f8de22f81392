// SPDX-License-Identifier: MIT
// Writing a number text: NumberToText, by exact integer arithmetic on the
// double's bits (the 18 significant digits, then the cut to cents), and
// WoodEquivalentText, which reads and writes the displayed figure.
#include "fireload/NumberText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "fireload/PowersOfTen.h"
#include "fireload/Utf8CodePoint.h"

namespace fireload {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr auto kIntegerPowersOfTen = PowersOfTen<UInt128, 22>();

constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

// "#,##0.00" for a value already cut to whole cents.
std::string PatternText(bool negative, std::uint64_t integerPart, unsigned cents,
                        NumberSeparators separators) {
    const Utf8CodePoint decimal(separators.decimal);
    const Utf8CodePoint thousands(separators.thousands);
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
        text.append(Utf8CodePoint(separators.decimal).view());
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
