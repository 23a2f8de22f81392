// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "classification/ReductionCoefficient.h"
#include "fireload/Errors.h"
#include "fireload/NumberText.h"

namespace classification {
namespace {

using fireload::Extended;
using fireload::kItalianSeparators;
using fireload::NumberToText;

std::string IndexName(long long index) {
    return index < 0 ? "Minus" + std::to_string(-index) : std::to_string(index);
}

// The coefficient of a whole index worked out in integers: the exact value
// (9030 + 89 * index) / 14000 rounded half up to hundredths, clamped to
// 0,20 and 1,00.
std::string ExactCoefficientText(int index) {
    int hundredths;
    if (index <= -70) {
        hundredths = 20;
    } else if (index >= 56) {
        hundredths = 100;
    } else {
        const int numerator = 9030 + 89 * index;  // positive on this stretch
        hundredths = (numerator + 70) / 140;      // numerator / 140, half up
    }
    const int cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ",0" : ",") + std::to_string(cents);
}

// Every index the influence factors can give, -77 to 108. Index 0 is the one
// exact half (0.645): its double lies just above, so it is written "0,65".
class WholeIndexTest : public testing::TestWithParam<int> {};

TEST_P(WholeIndexTest, WritesTheExactCoefficientRoundedHalfUp) {
    const int index = GetParam();
    EXPECT_EQ(NumberToText(ReductionCoefficient(index), kItalianSeparators),
              ExactCoefficientText(index));
}

INSTANTIATE_TEST_SUITE_P(EveryIndex, WholeIndexTest, testing::Range(-77, 109),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Index_" + IndexName(info.param);
                         });

// The integer rule itself, checked against rows worked out by hand.
TEST(ExactCoefficientTextTest, MatchesHandWorkedRows) {
    const struct {
        int index;
        const char* text;
    } rows[] = {{-77, "0,20"}, {-70, "0,20"}, {-69, "0,21"}, {-50, "0,33"}, {-30, "0,45"},
                {-10, "0,58"}, {0, "0,65"},   {10, "0,71"},  {30, "0,84"},  {50, "0,96"},
                {55, "0,99"},  {56, "1,00"},  {108, "1,00"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(ExactCoefficientText(row.index), row.text);
    }
}

// Indices between whole numbers at the two joins: the clamp holds just below
// -70, the line starts just above it, and it reaches 1 at 4970/89.
struct EdgeIndex {
    const char* name;
    Extended index;
    double coefficient;  // the exact value of the line, or the clamp
    const char* text;

    friend void PrintTo(const EdgeIndex& c, std::ostream* os) { *os << c.name; }
};

const EdgeIndex kEdgeIndices[] = {
    {"Minus70_0001", -70.0001L, 0.2, "0,20"},
    {"Minus70", -70.0L, 0.2, "0,20"},
    {"Minus69_9999", -69.9999L, 0.20000063571428571429, "0,20"},
    {"Plus55_84", 55.84L, 0.99998285714285714286, "1,00"},
    {"UpperBound4970Over89", 4970.0L / 89, 1.0, "1,00"},
};

class EdgeIndexTest : public testing::TestWithParam<EdgeIndex> {};

TEST_P(EdgeIndexTest, JoinsTheClampsWithoutAStep) {
    const EdgeIndex& c = GetParam();
    const double coefficient = ReductionCoefficient(c.index);
    EXPECT_NEAR(coefficient, c.coefficient, 1e-15);
    EXPECT_EQ(NumberToText(coefficient, kItalianSeparators), c.text);
}

INSTANTIATE_TEST_SUITE_P(Joins, EdgeIndexTest, testing::ValuesIn(kEdgeIndices),
                         [](const testing::TestParamInfo<EdgeIndex>& info) {
                             return std::string(info.param.name);
                         });

TEST(ReductionCoefficientTest, RejectsNaN) {
    EXPECT_THROW(ReductionCoefficient(std::numeric_limits<Extended>::quiet_NaN()),
                 fireload::EInvalidOp);
}

// The coefficient arrives as read back from its text, the extended value
// nearest to the decimal number; the product is rounded once to a double.
struct ClassCase {
    const char* name;
    double woodLoad;
    Extended coefficient;
    const char* text;

    friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }
};

const ClassCase kClassCases[] = {
    {"Load27_60_Coefficient0_65", 27.6, 0.65L, "17,94"},
    {"Load1136_36_Coefficient1_00", 1136.36, 1.0L, "1.136,36"},
    // Exact products on a half: the extended product decides the side, and a
    // product of two doubles would land on the other one.
    {"Load20_10_Coefficient0_45", 20.1, 0.45L, "9,04"},
    {"Load20_05_Coefficient0_30", 20.05, 0.30L, "6,02"},
};

class RoomClassTest : public testing::TestWithParam<ClassCase> {};

TEST_P(RoomClassTest, WritesTheExtendedProduct) {
    const ClassCase& c = GetParam();
    EXPECT_EQ(NumberToText(RoomClass(c.woodLoad, c.coefficient), kItalianSeparators), c.text);
}

INSTANTIATE_TEST_SUITE_P(Products, RoomClassTest, testing::ValuesIn(kClassCases),
                         [](const testing::TestParamInfo<ClassCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RoomClassRangeTest, ThrowsOverflowBeyondTheDoubleRange) {
    EXPECT_THROW(RoomClass(1e308, 10.0L), fireload::EOverflow);
}

}  // namespace
}  // namespace classification
