// SPDX-License-Identifier: MIT
// A fire load of 10^18 or more is refused as an overflow, because the window
// would read its general form ("4,56E25") back as a small number. That is
// enough only if no figure derived from a writable load can reach 10^18:
// every figure of the chain is checked here at the largest load the pattern
// writes, for the extreme indexes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "classification/Classification.h"
#include "fireload/Fireload.h"

namespace {

using namespace fireload;
using namespace classification;

bool InPatternForm(const std::string& text) {
    return text.find('E') == std::string::npos &&
           TextToNumber(text, kItalianSeparators) < PatternLimit;
}

TEST(ChainBoundsTest, NoFigureDerivedFromAWritableFireLoadReaches10To18) {
    const double largestLoad = std::nextafter(PatternLimit, 0.0);
    ASSERT_EQ(NumberToText(largestLoad, kItalianSeparators), "999.999.999.999.999.872,00");
    // The index runs from -77 to 108 (all points counted); the coefficient
    // is at most 1.
    for (const double index : {-77.0, 0.0, 108.0}) {
        SCOPED_TRACE(index);
        // The figures as the window derives them from one another.
        const std::string edit1 = NumberToText(largestLoad, kItalianSeparators);
        const std::string edit2 = WoodLoadText(edit1, kItalianSeparators);
        const std::string edit3 = NumberToText(index, kItalianSeparators);
        const std::string edit4 = ReductionCoefficientText(edit3, kItalianSeparators);
        const std::string edit5 = RoomClassText(edit2, edit4, kItalianSeparators);
        for (const std::string& figure : {edit2, edit3, edit4, edit5}) {
            EXPECT_TRUE(InPatternForm(figure)) << figure;
        }
    }
}

}  // namespace
