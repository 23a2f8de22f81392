// SPDX-License-Identifier: MIT
#include "fireload/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "fireload/Errors.h"

namespace fireload {
namespace {

// French grouping: the narrow no-break space U+202F (three UTF-8 bytes).
constexpr NumberSeparators kFrenchSeparators{U',', U'\u202F'};
// Swiss German grouping: the apostrophe U+2019.
constexpr NumberSeparators kSwissSeparators{U'.', U'\u2019'};
// Arabic decimal and thousands separators, U+066B and U+066C: both start
// with the byte 0xD9, so only whole-character comparison tells them apart.
constexpr NumberSeparators kArabicSeparators{U'\u066B', U'\u066C'};
// No Unicode character: read and written as U+FFFD.
constexpr NumberSeparators kSurrogateSeparators{char32_t{0xD800}, U'.'};

std::string Nines(std::size_t count) {
    return std::string(count, '9');
}

// The error a call raises, as "Type: message", or "no error".
template <typename Call>
std::string Failure(Call call) {
    try {
        call();
    } catch (const EConvertError& e) {
        return std::string("EConvertError: ") + e.what();
    } catch (const EOverflow& e) {
        return std::string("EOverflow: ") + e.what();
    } catch (const Exception& e) {
        return std::string("Exception: ") + e.what();
    }
    return "no error";
}

std::string ConvertError(std::string_view text) {
    return "EConvertError: '" + std::string(text) + "' is not a valid floating point value";
}

const std::string kOverflow = "EOverflow: Floating point overflow";

TEST(TextToNumber, KeepsDigitsAndTheFirstDecimalSeparator) {
    const struct {
        std::string text;
        NumberSeparators separators;
        double expected;
    } cases[] = {
        {"-7", kItalianSeparators, 7},
        {"1.234,56", kItalianSeparators, 1234.56},
        {"12,3,4", kItalianSeparators, 12.34},
        {"1e3", kItalianSeparators, 13},
        {" 42 ", kItalianSeparators, 42},
        {"3 kg", kItalianSeparators, 3},
        {",", kItalianSeparators, 0},
        {"abc,def", kItalianSeparators, 0},
        {"0,65", kItalianSeparators, 0.65},
        {"4,745", kItalianSeparators, 4.745},
        {"510,00", kPointSeparators, 51000},
        {"1.000,00", kPointSeparators, 1},
        {"1,234.56", kPointSeparators, 1234.56},
        // Past 19 significant digits: the general conversion, still rounded
        // to extended first and then to double.
        {"0,1000000000000000000000000001", kItalianSeparators, 0.1},
        {"12345678901234567890123", kItalianSeparators,
         static_cast<double>(12345678901234567890123.0L)},
        {"1\u202F234,5", kFrenchSeparators, 1234.5},
        {"1\u066C234\u066B5", kArabicSeparators, 1234.5},
        // A lone lead byte of the separator is no separator: dropped.
        {"12\xD9"
         "5",
         kArabicSeparators, 125},
        {"1.234\uFFFD50", kSurrogateSeparators, 1234.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToNumber(c.text, c.separators), c.expected);
    }
}

TEST(TextToNumber, FailuresNameTheKeptText) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ConvertError("")},
        {"abc", ConvertError("")},
        {"- + kg", ConvertError("")},
        // Within the extended range but beyond the double range.
        {Nines(400), kOverflow},
        // Below the double halfway point, but the extended rounding lands on
        // it and the rounding to double goes to even: past DBL_MAX.
        {"1797693134862315807937289" + std::string(284, '0'), kOverflow},
        {Nines(5000), ConvertError(Nines(5000))},
        {"-" + Nines(5000) + ",5 kg", ConvertError(Nines(5000) + ",5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(Failure([&] { TextToNumber(c.text, kItalianSeparators); }), c.expected);
    }
}

TEST(StrToFloat, ReadsTheGrammarToTheNearestExtended) {
    const struct {
        std::string text;
        NumberSeparators separators;
        Extended expected;
    } cases[] = {
        {" -35,00 ", kItalianSeparators, -35},
        {"0,65", kItalianSeparators, 0.65L},
        {",", kItalianSeparators, 0},
        {"+,5e1", kItalianSeparators, 5},
        {"1e", kItalianSeparators, 1},
        {"1e+", kItalianSeparators, 1},
        {"1e-", kItalianSeparators, 1},
        {"2,5E-3", kItalianSeparators, 2.5e-3L},
        {"1234,56", kItalianSeparators, 1234.56L},
        {"1234.56", kPointSeparators, 1234.56L},
        {"12\u066B5", kArabicSeparators, 12.5},
        {"9999999999999999999", kItalianSeparators, 9999999999999999999.0L},
        {"18446744073709551615", kItalianSeparators, 18446744073709551615.0L},
        {"1e27", kItalianSeparators, 1e27L},
        {"1e28", kItalianSeparators, 1e28L},
        {"0,000000000000000000000000000123", kItalianSeparators, 1.23e-28L},
        {"0,1000000000000000000000000001", kItalianSeparators, 0.1000000000000000000000000001L},
        {"123456789012345678901234567890", kItalianSeparators, 123456789012345678901234567890.0L},
        // Just below the halfway point between the largest extended and 2^16384.
        {"1,189731495357231765053511e4932", kItalianSeparators, LDBL_MAX},
        // Underflow is silent: a subnormal, or zero.
        {"1e-4950", kItalianSeparators, 1e-4950L},
        {"1e-5000", kItalianSeparators, 0},
        // Exponents saturate instead of wrapping around.
        {"1e-99999999999999999999999", kItalianSeparators, 0},
        {"0e99999999999999999999999", kItalianSeparators, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToFloat(c.text, c.separators), c.expected);
    }
}

TEST(StrToFloat, FailsNamingTheWholeText) {
    const struct {
        std::string text;
        NumberSeparators separators;
    } cases[] = {
        {"", kItalianSeparators},
        {" ", kItalianSeparators},
        {"1.234,56", kItalianSeparators},
        {"1,2,3", kItalianSeparators},
        {"e5", kItalianSeparators},
        {"1e5x", kItalianSeparators},
        {"+", kItalianSeparators},
        {"--1", kItalianSeparators},
        {"\t1", kItalianSeparators},
        {"1 e5", kItalianSeparators},
        {"1,5", kPointSeparators},
        {"1\u2019234.5", kSwissSeparators},
        {"12\u066C5", kArabicSeparators},
        {"1e99999", kItalianSeparators},
        {"1e99999999999999999999999", kItalianSeparators},
        {"1,189731495357231765053512e4932", kItalianSeparators},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Failure([&] { StrToFloat(c.text, c.separators); }), ConvertError(c.text));
    }
}

TEST(NumberToText, WritesThePattern) {
    const struct {
        double value;
        NumberSeparators separators;
        std::string expected;
    } cases[] = {
        {0, kItalianSeparators, "0,00"},
        {-0.0, kItalianSeparators, "0,00"},
        {0.5, kItalianSeparators, "0,50"},
        {1000, kItalianSeparators, "1.000,00"},
        {999.995, kItalianSeparators, "1.000,00"},
        {-35, kItalianSeparators, "-35,00"},
        {-0.004, kItalianSeparators, "0,00"},
        {1e-5, kItalianSeparators, "0,00"},
        {0.005, kItalianSeparators, "0,01"},
        {0.645, kItalianSeparators, "0,65"},
        {2.675, kItalianSeparators, "2,67"},
        {1.005, kItalianSeparators, "1,00"},
        {0.125, kItalianSeparators, "0,13"},
        {-0.125, kItalianSeparators, "-0,13"},
        {1234.5, kItalianSeparators, "1.234,50"},
        // Held as 1000000000000.2449951171875: its 18 digits end in ...24500,
        // and those digits, not the exact value, decide the half.
        {1000000000000.245, kItalianSeparators, "1.000.000.000.000,25"},
        // An exact half at the 18th digit goes to even.
        {1052059235516935.125, kItalianSeparators, "1.052.059.235.516.935,12"},
        {999999999999999872.0, kItalianSeparators, "999.999.999.999.999.872,00"},
        {1e18, kItalianSeparators, "1E18"},
        {-1e18, kItalianSeparators, "-1E18"},
        {1.5e20, kItalianSeparators, "1,5E20"},
        // Exactly 361767190021589499904: rounded once to 15 digits it stays
        // ...589; rounded first to 18 digits (...589500) and then to 15 it
        // would become ...59.
        {361767190021589499904.0, kItalianSeparators, "3,61767190021589E20"},
        {DBL_MAX, kItalianSeparators, "1,79769313486232E308"},
        {-DBL_MAX, kItalianSeparators, "-1,79769313486232E308"},
        {std::numeric_limits<double>::quiet_NaN(), kItalianSeparators, "NAN"},
        {std::numeric_limits<double>::infinity(), kItalianSeparators, "INF"},
        {-std::numeric_limits<double>::infinity(), kItalianSeparators, "-INF"},
        {1000, kPointSeparators, "1,000.00"},
        {-1234.5, kPointSeparators, "-1,234.50"},
        {1.5e20, kPointSeparators, "1.5E20"},
        {1234567.5, kFrenchSeparators, "1\u202F234\u202F567,50"},
        {1234.5, kSurrogateSeparators, "1.234\uFFFD50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(NumberToText(c.value, c.separators), c.expected);
    }
}

TEST(WoodEquivalentText, DividesTheDisplayedFireLoadBy18_48) {
    const struct {
        std::string fireLoadText;
        NumberSeparators separators;
        std::string expected;
    } cases[] = {
        {"510,00", kItalianSeparators, "27,60"},   {"340,00", kItalianSeparators, "18,40"},
        {"1.000,00", kItalianSeparators, "54,11"}, {"5.500,00", kItalianSeparators, "297,62"},
        {"0,00", kItalianSeparators, "0,00"},      {"340,00", kPointSeparators, "1,839.83"},
        {"1.000,00", kPointSeparators, "0.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fireLoadText);
        EXPECT_EQ(WoodEquivalentText(c.fireLoadText, c.separators), c.expected);
    }
}

}  // namespace
}  // namespace fireload
