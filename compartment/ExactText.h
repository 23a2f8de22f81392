// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "fireload/NumberSeparators.h"

// Writing exact figures, never negative, with the locale's separators, the
// integer part grouped in threes. Examples use the Italian separators.
namespace compartment {

// 10^exponent, exactly.
mpz_class PowerOfTen(unsigned exponent);

// A 64-bit value as an exact integer (GMP's constructors take long at most).
mpz_class ExactInteger(std::uint64_t value);

// scaled / 10^decimals with exactly `decimals` decimals (none: no separator).
//   ScaledText(1478400, 2) -> "14.784,00"    ScaledText(5, 2) -> "0,05"
//   ScaledText(1000, 0)    -> "1.000"        ScaledText(0, 2) -> "0,00"
std::string ScaledText(const mpz_class& scaled, int decimals,
                       fireload::NumberSeparators separators);

// scaled / 10^decimals rounded to two decimals, half away from zero.
//   RoundedScaledText(147840000000000000000, 16) -> "14.784,00"
//   RoundedScaledText(446250000000000000, 16) -> "44,63"   (44,625)
//   RoundedScaledText(446249999999999999, 16) -> "44,62"
std::string RoundedScaledText(const mpz_class& scaled, int decimals,
                              fireload::NumberSeparators separators);

// The value rounded to two decimals, half away from zero.
//   RoundedText(2.675) -> "2,68"    RoundedText(2.674999) -> "2,67"
//   RoundedText(5/3)   -> "1,67"    RoundedText(999.995)  -> "1.000,00"
std::string RoundedText(const mpq_class& value, fireload::NumberSeparators separators);

// The value rounded up to two decimals: never below it.
//   RoundedUpText(22.61952) -> "22,62"    RoundedUpText(642.6) -> "642,60"
//   RoundedUpText(200)      -> "200,00"   RoundedUpText(200.0000008) -> "200,01"
std::string RoundedUpText(const mpq_class& value, fireload::NumberSeparators separators);

// scaled / 10^decimals exactly: trailing zeros dropped, but at least
// `minDecimals` decimals kept.
//   ExactText(7650000000, 10, 2) -> "0,765"   ExactText(2676888000, 10, 2) -> "0,2676888"
//   ExactText(10000000000, 10, 2) -> "1,00"
std::string ExactText(const mpz_class& scaled, int decimals, int minDecimals,
                      fireload::NumberSeparators separators);

}  // namespace compartment
