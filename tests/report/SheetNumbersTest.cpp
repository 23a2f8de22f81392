// SPDX-License-Identifier: MIT
#include "report/SheetNumbers.h"

#include <gtest/gtest.h>

#include <climits>

namespace report {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;
constexpr fireload::NumberSeparators kFrench{U',', U'\u202F'};

// Negative values take the true minus sign (U+2212), not a hyphen. LLONG_MIN is listed because its
// magnitude does not fit in a long long, and its digits must still come out whole and grouped.
TEST(IntegerTextTest, GroupsTheDigitsByThousands) {
    const struct {
        long long value;
        fireload::NumberSeparators separators;
        const char* text;
    } cases[] = {
        {0, kItalianSeparators, "0"},
        {-12, kItalianSeparators, "−12"},
        {999, kItalianSeparators, "999"},
        {14000, kItalianSeparators, "14.000"},
        {14000, kPointSeparators, "14,000"},
        {14000, kFrench, "14\u202F000"},
        {-1000, kItalianSeparators, "−1.000"},
        {1234567, kItalianSeparators, "1.234.567"},
        {LLONG_MIN, kItalianSeparators, "−9.223.372.036.854.775.808"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntegerText(c.value, c.separators), c.text) << c.text;
}

// Only nonzero points get a sign: +2 and +20 gain a plus, −12 and −25 the true minus, and 0 stays
// bare.
TEST(PointsTextTest, SignsEveryPointThatCounts) {
    const struct {
        int points;
        const char* text;
    } cases[] = {{2, "+2"}, {-12, "−12"}, {0, "0"}, {20, "+20"}, {-25, "−25"}};
    for (const auto& c : cases) EXPECT_EQ(PointsText(c.points, kItalianSeparators), c.text);
}

// The whole and fractional digits are passed in as strings and joined as they stand with the
// separators' decimal mark, so nothing here is rounded or grouped.
TEST(DecimalTextTest, WritesTheLocalesDecimalSeparator) {
    EXPECT_EQ(DecimalText("0", "645", kItalianSeparators), "0,645");
    EXPECT_EQ(DecimalText("18", "48", kPointSeparators), "18.48");
}

}  // namespace
}  // namespace report
