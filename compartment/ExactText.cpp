// SPDX-License-Identifier: MIT
#include "compartment/ExactText.h"

#include <string_view>

#include "fireload/Utf8CodePoint.h"

namespace compartment {

namespace {

// The digits of a non-negative integer, at least `width` of them (leading zeros).
std::string Digits(const mpz_class& value, std::size_t width) {
    std::string digits = value.get_str();
    // get_str gives base-10 digits with no sign, so values must be non-negative. Zeros are added
    // on the left only up to `width`.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string Join(std::string_view integerDigits, std::string_view decimals,
                 fireload::NumberSeparators separators) {
    const fireload::Utf8CodePoint thousands(separators.thousands);
    std::string text;
    // The +4 leaves room for the decimal separator, which can be up to four UTF-8 bytes.
    text.reserve(integerDigits.size() + integerDigits.size() / 3 * thousands.size() +
                 decimals.size() + 4);
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        // A separator goes before each digit that leaves a multiple of three digits to its right.
        // For "14784", one goes before i = 2, giving "14.784".
        if (i != 0 && (integerDigits.size() - i) % 3 == 0) text.append(thousands.view());
        text.push_back(integerDigits[i]);
    }
    if (!decimals.empty()) {
        text.append(fireload::Utf8CodePoint(separators.decimal).view());
        text.append(decimals);
    }
    return text;
}

}  // namespace

mpz_class PowerOfTen(unsigned exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

mpz_class ExactInteger(std::uint64_t value) {
    static_assert(sizeof(unsigned long) == sizeof(std::uint64_t), "an LP64 system");
    return mpz_class(static_cast<unsigned long>(value));
}

std::string ScaledText(const mpz_class& scaled, int decimals,
                       fireload::NumberSeparators separators) {
    const auto width = static_cast<std::size_t>(decimals);
    // Padding to decimals + 1 digits leaves at least one integer digit. ScaledText(5, 2) pads to
    // "005" and splits it into "0" and "05". With 0 decimals the fraction is empty and Join adds
    // no separator.
    const std::string digits = Digits(scaled, width + 1);
    const std::string_view all(digits);
    return Join(all.substr(0, all.size() - width), all.substr(all.size() - width), separators);
}

std::string RoundedScaledText(const mpz_class& scaled, int decimals,
                              fireload::NumberSeparators separators) {
    // With two decimals or fewer, scaling up is exact and needs no rounding.
    if (decimals <= 2) return ScaledText(scaled * PowerOfTen(2 - decimals), 2, separators);
    const mpz_class unit = PowerOfTen(decimals - 2);
    // Half a unit is added before the floor division, for example 446250000000000000 + 5·10^13 =
    // 4463·10^14, which gives "44,63". Since the value is non-negative, rounding half up equals
    // rounding half away from zero.
    mpz_class cents = scaled + unit / 2;
    mpz_fdiv_q(cents.get_mpz_t(), cents.get_mpz_t(), unit.get_mpz_t());
    return ScaledText(cents, 2, separators);
}

std::string RoundedText(const mpq_class& value, fireload::NumberSeparators separators) {
    // For a value v = n/d >= 0: floor(100 v + 1/2) = floor((200 n + d) / 2 d).
    const mpz_class numerator = 200 * value.get_num() + value.get_den();
    const mpz_class denominator = 2 * value.get_den();
    mpz_class cents;
    // For 5/3 this gives floor(1003 / 6) = 167, which is "1,67".
    mpz_fdiv_q(cents.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    return ScaledText(cents, 2, separators);
}

std::string RoundedUpText(const mpq_class& value, fireload::NumberSeparators separators) {
    const mpz_class hundredfold = 100 * value.get_num();
    mpz_class cents;
    // This is a ceiling division, so the result is never below the value. 642,6 = 3213/5 gives
    // exactly 64260, while 200,0000008 gives 20001, which is "200,01".
    mpz_cdiv_q(cents.get_mpz_t(), hundredfold.get_mpz_t(), value.get_den().get_mpz_t());
    return ScaledText(cents, 2, separators);
}

std::string ExactText(const mpz_class& scaled, int decimals, int minDecimals,
                      fireload::NumberSeparators separators) {
    const auto width = static_cast<std::size_t>(decimals);
    const std::string digits = Digits(scaled, width + 1);
    const std::string_view all(digits);
    std::string_view fraction = all.substr(all.size() - width);
    // Trailing zeros are trimmed but never below minDecimals. 7650000000 with 10 decimals leaves
    // "765", giving "0,765", while 10^10 keeps "00", giving "1,00".
    while (fraction.size() > static_cast<std::size_t>(minDecimals) && fraction.back() == '0')
        fraction.remove_suffix(1);
    return Join(all.substr(0, all.size() - width), fraction, separators);
}

}  // namespace compartment
