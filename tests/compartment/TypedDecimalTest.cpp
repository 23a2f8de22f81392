// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "compartment/TypedDecimal.h"
#include "tests/compartment/CompartmentCases.h"

namespace compartment {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;
using fireload::NumberSeparators;

// The expected fault, if any, and the value in millionths, which is 0 whenever there is a fault.
struct TypedCase {
    const char* name;
    const char* text;
    NumberSeparators separators;
    std::optional<Fault> fault;
    std::uint64_t millionths;

    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

// Comma decimals with a narrow no-break space between groups, to show that a group mark outside
// ASCII is read.
constexpr NumberSeparators kNarrowSpaceGroups{U',', U'\u202F'};

// ",5" and "5," are read as 0,5 and 5, yet a lone "," is Incomplete. The largest accepted value
// has 12 integer and 6 decimal digits: 999999999999999999 fits in uint64_t. Blanks around "600"
// are accepted, but a blank after a group mark makes "1. " not a number. Decimals beyond six are
// refused even when they are zeros. A text far too long to hold in any integer type is reported as
// TooManyIntegerDigits.
const TypedCase kTypedCases[] = {
    {"Whole", "600", kItalianSeparators, std::nullopt, 600'000'000},
    {"Decimals", "18,48", kItalianSeparators, std::nullopt, 18'480'000},
    {"Grouped", "1.234,5", kItalianSeparators, std::nullopt, 1'234'500'000},
    {"Blanks", " \t600 ", kItalianSeparators, std::nullopt, 600'000'000},
    {"OnlyDecimals", ",5", kItalianSeparators, std::nullopt, 500'000},
    {"TrailingSeparator", "5,", kItalianSeparators, std::nullopt, 5'000'000},
    {"OneMillionth", "0,000001", kItalianSeparators, std::nullopt, 1},
    {"Zero", "0", kItalianSeparators, std::nullopt, 0},
    {"Largest", "999.999.999.999,999999", kItalianSeparators, std::nullopt,
     999'999'999'999'999'999},
    {"TwelveWithLeadingZeros", "000000000001,000000", kItalianSeparators, std::nullopt, 1'000'000},
    {"English", "1,234.5", kPointSeparators, std::nullopt, 1'234'500'000},
    {"NarrowSpaceGroups", "1\u202F234,5", kNarrowSpaceGroups, std::nullopt, 1'234'500'000},
    {"Empty", "", kItalianSeparators, Fault::Missing, 0},
    {"OnlyBlanks", " \t ", kItalianSeparators, Fault::Missing, 0},
    {"ShortGroup", "12.50", kItalianSeparators, Fault::Incomplete, 0},
    {"LoneSeparator", ",", kItalianSeparators, Fault::Incomplete, 0},
    {"EnglishCommaDecimals", "510,00", kPointSeparators, Fault::Incomplete, 0},
    {"Sign", "-7", kItalianSeparators, Fault::NotANumber, 0},
    {"Exponent", "1e3", kItalianSeparators, Fault::NotANumber, 0},
    {"SecondSeparator", "2,5,", kItalianSeparators, Fault::NotANumber, 0},
    {"BlankAfterGroup", "1. ", kItalianSeparators, Fault::NotANumber, 0},
    {"ThirteenDigits", "1234567890123", kItalianSeparators, Fault::TooManyIntegerDigits, 0},
    {"ThirteenWithLeadingZero", "0123456789012", kItalianSeparators, Fault::TooManyIntegerDigits,
     0},
    {"ThirteenGrouped", "1.000.000.000.000", kItalianSeparators, Fault::TooManyIntegerDigits, 0},
    {"SevenDecimals", "0,0000001", kItalianSeparators, Fault::TooManyDecimals, 0},
    {"SevenWithTrailingZero", "1,0000000", kItalianSeparators, Fault::TooManyDecimals, 0},
    {"HugeText", "99999999999999999999999999999999999999999", kItalianSeparators,
     Fault::TooManyIntegerDigits, 0},
};

class TypedDecimalTest : public testing::TestWithParam<TypedCase> {};

// Both fields are checked, so a fault must also leave millionths at zero.
TEST_P(TypedDecimalTest, ReadsTheExactValueOrSaysWhyNot) {
    const TypedCase& c = GetParam();
    const TypedDecimal typed = ReadTypedDecimal(c.text, c.separators);
    EXPECT_EQ(typed.fault, c.fault);
    EXPECT_EQ(typed.millionths, c.millionths);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedDecimalTest, testing::ValuesIn(kTypedCases), CaseName());

}  // namespace
}  // namespace compartment
