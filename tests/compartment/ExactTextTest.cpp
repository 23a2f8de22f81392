// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "compartment/ExactText.h"
#include "tests/compartment/CompartmentCases.h"

namespace compartment {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;
using fireload::NumberSeparators;

// GMP does not reduce a fraction read from text, so canonicalize brings it to lowest terms before
// use: "6426/10" becomes 3213/5. The expected texts then do not depend on how each case writes its
// fraction.
mpq_class Rational(const char* text) {
    mpq_class value(text);
    value.canonicalize();
    return value;
}

// Values as exact fractions, each written both ways round its two decimals.
struct RoundingCase {
    // Printed by PrintTo as the test's label, so a failing instance shows this name rather than
    // the struct's bytes.
    const char* name;
    // An exact fraction, kept as text so that Rational can parse it at the full precision GMP
    // gives.
    const char* value;  // "n/d"
    // Expected RoundedText result: two decimals, halves rounded away from zero, with Italian
    // separators.
    const char* halfAway;
    const char* up;

    friend void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.name; }
};

// Cases that only the exact value can tell apart. JustBelowHalf is 2,674999: its third decimal is
// 4, so half-away gives 2,67, while any remainder at all makes up give 2,68. CarryToThousands is
// 999,995: rounding carries into a fifth whole digit, and the group separator appears in
// "1.000,00".
const RoundingCase kRoundingCases[] = {
    {"Zero", "0", "0,00", "0,00"},
    {"Whole", "642", "642,00", "642,00"},
    {"TwoDecimals", "6426/10", "642,60", "642,60"},
    {"ExactHalf", "2675/1000", "2,68", "2,68"},
    {"JustBelowHalf", "2674999/1000000", "2,67", "2,68"},
    {"SmallestHalf", "5/1000", "0,01", "0,01"},
    {"BelowSmallestHalf", "4999/1000000", "0,00", "0,01"},
    {"OneMillionth", "1/1000000", "0,00", "0,01"},
    {"Thirds", "5/3", "1,67", "1,67"},
    {"TwoThirds", "2/3", "0,67", "0,67"},
    {"OneThird", "1/3", "0,33", "0,34"},
    {"CarryToThousands", "999995/1000", "1.000,00", "1.000,00"},
    {"JustAbove200", "2000000008/10000000", "200,00", "200,01"},
    {"DumpExample", "2261952/100000", "22,62", "22,62"},
    {"Millions", "123456789/100", "1.234.567,89", "1.234.567,89"},
};

class RoundingTest : public testing::TestWithParam<RoundingCase> {};

// Each case runs both functions on the same value, so the two roundings are compared case by case.
TEST_P(RoundingTest, HalfAwayFromZeroAndUp) {
    const mpq_class value = Rational(GetParam().value);
    EXPECT_EQ(RoundedText(value, kItalianSeparators), GetParam().halfAway);
    EXPECT_EQ(RoundedUpText(value, kItalianSeparators), GetParam().up);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundingTest, testing::ValuesIn(kRoundingCases), CaseName());

// ScaledText places the decimal separator the given number of digits from the right: 1478400 at
// scale 2 is 14784,00. Leading zeros are padded in (5 gives "0,05"). Scale 0 writes no decimal
// separator. An mpz_class wider than 64 bits is grouped in the same way.
TEST(ExactTextTest, ScaledIntegersGroupedInTheLocale) {
    // A narrow no-break space as the group mark, a character outside ASCII, shows that group
    // separators other than a dot or comma are written into the text.
    constexpr NumberSeparators kNarrowSpaceGroups{U',', U'\u202F'};
    EXPECT_EQ(ScaledText(1478400, 2, kItalianSeparators), "14.784,00");
    EXPECT_EQ(ScaledText(1478400, 2, kPointSeparators), "14,784.00");
    EXPECT_EQ(ScaledText(1478400, 2, kNarrowSpaceGroups), "14\u202F784,00");
    EXPECT_EQ(ScaledText(5, 2, kItalianSeparators), "0,05");
    EXPECT_EQ(ScaledText(0, 2, kItalianSeparators), "0,00");
    EXPECT_EQ(ScaledText(1000, 0, kItalianSeparators), "1.000");
    EXPECT_EQ(ScaledText(100, 0, kItalianSeparators), "100");
    EXPECT_EQ(ScaledText(mpz_class("123456789012345678901"), 6, kPointSeparators),
              "123,456,789,012,345.678901");
}

// The value has scale 16 and is rounded to two decimals. 446250000000000000 is 44,625 and becomes
// 44,63. One unit less is 44,624999… and becomes 44,62. A whole 3 at scale 0 is still written with
// two decimals: "3.00".
TEST(ExactTextTest, RoundsScaledIntegersHalfAwayFromZero) {
    EXPECT_EQ(RoundedScaledText(mpz_class("147840000000000000000"), 16, kItalianSeparators),
              "14.784,00");
    EXPECT_EQ(RoundedScaledText(mpz_class("446250000000000000"), 16, kItalianSeparators), "44,63");
    EXPECT_EQ(RoundedScaledText(mpz_class("446249999999999999"), 16, kItalianSeparators), "44,62");
    EXPECT_EQ(RoundedScaledText(1848, 2, kItalianSeparators), "18,48");
    EXPECT_EQ(RoundedScaledText(3, 0, kPointSeparators), "3.00");
}

// ExactText drops trailing zeros but keeps at least the minimum number of decimals. 7650000000 at
// scale 10 is 0,7650000000 and shows as 0,765. 8000000000 would shrink to 0,8, so it is padded
// back to 0,80. 12345000 at scale 3 with minimum 0 has no decimals left, so only the grouped
// 12.345 remains.
TEST(ExactTextTest, ExactDecimalsWithAtLeastTheMinimum) {
    EXPECT_EQ(ExactText(mpz_class("10000000000"), 10, 2, kItalianSeparators), "1,00");
    EXPECT_EQ(ExactText(7650000000, 10, 2, kItalianSeparators), "0,765");
    EXPECT_EQ(ExactText(2676888000, 10, 2, kItalianSeparators), "0,2676888");
    EXPECT_EQ(ExactText(2676888000, 10, 2, kPointSeparators), "0.2676888");
    EXPECT_EQ(ExactText(8000000000, 10, 2, kItalianSeparators), "0,80");
    EXPECT_EQ(ExactText(1, 10, 2, kItalianSeparators), "0,0000000001");
    EXPECT_EQ(ExactText(12345000, 3, 0, kItalianSeparators), "12.345");
}

}  // namespace
}  // namespace compartment
