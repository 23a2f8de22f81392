// SPDX-License-Identifier: MIT
#include "fireload/TypedNumber.h"

#include <gtest/gtest.h>

#include <string>

#include "fireload/Errors.h"

namespace fireload {
namespace {

// Short aliases keep the rows of the case tables aligned.
constexpr TypedForm kWell = TypedForm::WellFormed;
constexpr TypedForm kIncomplete = TypedForm::Incomplete;
constexpr TypedForm kRefused = TypedForm::Refused;

struct Case {
    std::string_view text;
    TypedForm form;
    // The digit fields default to empty and are compared only for well-formed rows.
    std::string_view integerDigits = "";
    std::string_view fractionDigits = "";
};

void ExpectForms(const Case* begin, const Case* end, NumberSeparators separators) {
    for (const Case* c = begin; c != end; ++c) {
        // The text is quoted in the trace so that leading and trailing blanks show in a failure.
        SCOPED_TRACE(testing::Message() << '"' << c->text << '"');
        const TypedNumber number = ReadTypedNumber(c->text, separators);
        EXPECT_EQ(number.form, c->form);
        // Incomplete and refused results are checked by form alone, and any digits they carry are
        // ignored.
        if (c->form != kWell) continue;
        EXPECT_EQ(number.integerDigits, c->integerDigits);
        EXPECT_EQ(number.fractionDigits, c->fractionDigits);
    }
}

// Every row of the rule's table, under Italian settings, and the edges
// between its cases.
TEST(TypedNumberTest, ItalianTexts) {
    // Well-formed digits drop the group separators and keep leading zeros: "1.234.567" gives
    // "1234567", and "007" stays "007". A group of fewer than three digits, or a trailing
    // separator, is Incomplete ("12.50", "1."). A group of four digits, a group separator after an
    // ungrouped run of four digits, or a blank after a separator is Refused ("1.2345", "1234.",
    // "1. ").
    const Case cases[] = {
        {"1234,5", kWell, "1234", "5"},
        {"1.234,5", kWell, "1234", "5"},
        {"1.234.567", kWell, "1234567"},
        {" 12 ", kWell, "12"},
        {"\t12\t", kWell, "12"},
        {",5", kWell, "", "5"},
        {"5,", kWell, "5"},
        {"0", kWell, "0"},
        {"007,500", kWell, "007", "500"},
        {"123.456,", kWell, "123456"},
        {"2.5", kIncomplete},
        {"12.50", kIncomplete},
        {"1.", kIncomplete},
        {"1.234.", kIncomplete},
        {",", kIncomplete},
        {" ,", kIncomplete},
        {"", kIncomplete},
        {"  ", kIncomplete},
        {"1234.567", kRefused},
        {"1234.", kRefused},
        {"1.2345", kRefused},
        {"1.23,5", kRefused},
        {".5", kRefused},
        {"-7", kRefused},
        {"+7", kRefused},
        {"1e3", kRefused},
        {"12a", kRefused},
        {"100 kg", kRefused},
        {"1 2", kRefused},
        {"1,2,3", kRefused},
        {"1,5.000", kRefused},
        {"1. ", kRefused},
        {", ", kRefused},
        {"٣", kRefused},  // digits are ASCII only
    };
    ExpectForms(std::begin(cases), std::end(cases), kItalianSeparators);
}

TEST(TypedNumberTest, EnglishTextsTradeTheSeparators) {
    // Under point separators the roles swap. "510,00" now holds a two-digit group and is
    // Incomplete, and an Italian-style text such as "1.234,5" is Refused.
    const Case cases[] = {
        {"1,234.5", kWell, "1234", "5"}, {"510.00", kWell, "510", "00"},
        {"510,00", kIncomplete},         {"2,5,", kRefused},
        {"1.234,5", kRefused},
    };
    ExpectForms(std::begin(cases), std::end(cases), kPointSeparators);
}

// A separator of several bytes (French groups digits with U+202F) is one
// character, matched whole.
TEST(TypedNumberTest, MultiByteThousandsSeparator) {
    const NumberSeparators french{U',', U'\u202F'};
    const Case cases[] = {
        {"1\u202F234,5", kWell, "1234", "5"},
        {"1\u202F23", kIncomplete},
        {"1\u202F", kIncomplete},
        {"1\xE2\x80", kRefused},  // half of the separator
        {"1 234", kRefused},      // a plain blank groups nothing
    };
    ExpectForms(std::begin(cases), std::end(cases), french);
}

// A well-formed text yields its value, with empty integer digits read as zero (" ,5 " gives 0.5).
// An incomplete text yields nullopt. A refused text throws EConvertError with a message quoting
// the text.
TEST(TypedNumberTest, ValueIsTheTolerantReadingOfAWellFormedText) {
    EXPECT_EQ(TypedNumberValue("1.234,5", kItalianSeparators), 1234.5);
    EXPECT_EQ(TypedNumberValue(" ,5 ", kItalianSeparators), 0.5);
    EXPECT_EQ(TypedNumberValue("12.50", kItalianSeparators), std::nullopt);
    EXPECT_EQ(TypedNumberValue("", kItalianSeparators), std::nullopt);
    const std::pair<std::string_view, std::string_view> refusals[] = {
        {"12a", "'12a' is not a valid floating point value"},
        {"-1000", "'-1000' is not a valid floating point value"},
        {"2.5 ", "'2.5 ' is not a valid floating point value"},
    };
    for (const auto& [text, message] : refusals) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        // Without a throw, ADD_FAILURE marks the case failed and the loop goes on. "2.5 " is
        // refused even though "2.5" alone is only incomplete, just as the table above has "1. "
        // against "1.".
        try {
            TypedNumberValue(text, kItalianSeparators);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string_view(error.what()), message);
        }
    }
}

}  // namespace
}  // namespace fireload
