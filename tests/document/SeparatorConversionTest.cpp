// SPDX-License-Identifier: MIT
#include "document/SeparatorConversion.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/document/Snapshots.h"

namespace document {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;
using fireload::NumberSeparators;

// Separators are given decimal first, then thousands, as in the Italian pair written "," and ".".
// These pairs use thousands characters that take several bytes in UTF-8.
constexpr NumberSeparators kFrench{U',', U'\u202F'};
// kSwiss and kArabic let a case convert between two pairs with no ASCII separator on either side.
constexpr NumberSeparators kSwiss{U'.', U'\u2019'};
// Both begin with the byte 0xD9: only whole characters tell them apart.
constexpr NumberSeparators kArabic{U'\u066B', U'\u066C'};

// One pass matters when the two pairs swap the same characters. Rewriting every "." to "," and
// then every "," to "." would turn 1.234,56 into 1.234.56, while one pass gives 1,234.56. The case
// ",.,." turning into ".,.," checks that each character is swapped once. Anything else, such as a
// minus, digits or an exponent letter, passes through untouched, and an empty figure stays empty.
// A character sharing a lead byte with a separator, as in the last case, is left whole, and only
// the real separator after it becomes a point.
TEST(ConvertSeparators, TradesBothSeparatorsInOnePass) {
    const struct {
        const char* figure;
        NumberSeparators from;
        NumberSeparators to;
        const char* converted;
    } cases[] = {
        {"1.234,56", kItalianSeparators, kPointSeparators, "1,234.56"},
        {"1,234.56", kPointSeparators, kItalianSeparators, "1.234,56"},
        {"1.234.567,89", kItalianSeparators, kPointSeparators, "1,234,567.89"},
        {"1.234,56", kItalianSeparators, kItalianSeparators, "1.234,56"},
        {"1.234,56", kItalianSeparators, kFrench, "1\u202F234,56"},
        {"1\u202F234,56", kFrench, kItalianSeparators, "1.234,56"},
        {"1\u2019234.56", kSwiss, kArabic, "1\u066C234\u066B56"},
        {"1\u066C234\u066B56", kArabic, kItalianSeparators, "1.234,56"},
        // Not numbers: every separator character is rewritten all the same,
        // and nothing else.
        {"abc", kItalianSeparators, kPointSeparators, "abc"},
        {"1,5E20", kItalianSeparators, kPointSeparators, "1.5E20"},
        {",.,.", kItalianSeparators, kPointSeparators, ".,.,"},
        {"-12,00", kItalianSeparators, kPointSeparators, "-12.00"},
        {"", kItalianSeparators, kPointSeparators, ""},
        // A character that merely shares a lead byte with a separator stays.
        {"\u0660\u066B", kArabic, kPointSeparators, "\u0660."},
    };
    // Only Edit1 is filled, so each conversion is seen on a single figure field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        EXPECT_EQ(ConvertSeparators(testing::Window({{"Edit1", c.figure}}), c.from, c.to).Edit1,
                  c.converted);
    }
}

// The figures Edit7, Edit8 and Edit1 to Edit5 are rewritten. ComboBox1, ComboBox3, Label11,
// ComboBox2 and Edit6 stay as typed, even though they also contain commas and points.
TEST(ConvertSeparators, RewritesTheFiguresOnly) {
    const Snapshot italian = testing::Window({{"ComboBox1", "Alberghi, pensioni 1.000,5"},
                                              {"ComboBox3", "Pianoforte 1.000,5"},
                                              {"Edit7", "1.000,5"},
                                              {"Edit8", "2,5"},
                                              {"Label11", "Quantità, Kg:"},
                                              {"Edit1", "2.846,00"},
                                              {"Edit2", "154,00"},
                                              {"Edit3", "-12,00"},
                                              {"Edit4", "0,57"},
                                              {"Edit5", "1.136,36"},
                                              {"ComboBox2", "Resistenza meccanica, Tenuta"},
                                              {"Edit6", "REI 180, sì."}},
                                             testing::Ticked({27}));
    const Snapshot english = testing::Window({{"ComboBox1", "Alberghi, pensioni 1.000,5"},
                                              {"ComboBox3", "Pianoforte 1.000,5"},
                                              {"Edit7", "1,000.5"},
                                              {"Edit8", "2.5"},
                                              {"Label11", "Quantità, Kg:"},
                                              {"Edit1", "2,846.00"},
                                              {"Edit2", "154.00"},
                                              {"Edit3", "-12.00"},
                                              {"Edit4", "0.57"},
                                              {"Edit5", "1,136.36"},
                                              {"ComboBox2", "Resistenza meccanica, Tenuta"},
                                              {"Edit6", "REI 180, sì."}},
                                             testing::Ticked({27}));
    // Converting both ways gives back the other window exactly, and converting between identical
    // pairs changes nothing.
    EXPECT_EQ(ConvertSeparators(italian, kItalianSeparators, kPointSeparators), english);
    EXPECT_EQ(ConvertSeparators(english, kPointSeparators, kItalianSeparators), italian);
    EXPECT_EQ(ConvertSeparators(italian, kItalianSeparators, kItalianSeparators), italian);
}

}  // namespace
}  // namespace document
