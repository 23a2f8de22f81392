// SPDX-License-Identifier: MIT
#include "fireload/MaterialFireLoad.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "fireload/Errors.h"
#include "fireload/NumberText.h"

namespace fireload {
namespace {

const Material& Find(std::string_view name) {
    const Material* material = FindMaterial(name);
    if (material == nullptr) throw std::invalid_argument("no material " + std::string(name));
    return *material;
}

// Texts far beyond what a table literal can show: 300 nines (about 1e300),
// a decimal 1e-300, 400 digits (beyond the double range).
const std::string kNines300(300, '9');
const std::string kMinute = "0," + std::string(299, '0') + "1";
const std::string kTooLong = "1" + std::string(399, '0');

TEST(MaterialFireLoadTest, QuantityTimesHeatValueOverArea) {
    struct Case {
        std::string_view label;
        std::string_view material;
        std::string quantity;
        std::string area;
        std::optional<std::string_view> loadText;  // none: a text is still being typed
        std::optional<double> exactLoad;           // where the load is a short binary fraction
    };
    const Case cases[] = {
        {"Abiti 100 over 50", "Abiti", "100", "50", "42,00", 42},
        {"Legno standard 100 over 10", "Legno standard", "100", "10", "184,80", std::nullopt},
        {"Pianoforte 1 over 1", "Pianoforte", "1", "1", "2.846,00", 2846},
        {"Abiti su stampelle 3 over 12", "Abiti su stampelle, per metro lineare", "3", "12",
         "127,50", 127.5},
        // 4,745 x 2 / 100 = 0.0949.
        {"Concimi 4,745 over 100", "Concimi, solfato e nitrato di ammonio", "4,745", "100", "0,09",
         std::nullopt},
        {"thousands points read away", "Abiti", "1.000", "1.000", "21,00", 21},
        {"grouped with decimals", "Abiti", "1.000,5", " 2 ", "10.505,25", 10505.25},
        // A person still typing "12.500" or ",5" is not told off, and no
        // other number is read meanwhile.
        {"area 12.50 still being typed", "Abiti", "100", "12.50", std::nullopt, std::nullopt},
        {"quantity 1. still being typed", "Abiti", "1.", "abc", std::nullopt, std::nullopt},
        {"area a lone comma", "Abiti", "10", ",", std::nullopt, std::nullopt},
        {"area blanks only", "Abiti", "10", "  ", std::nullopt, std::nullopt},
        // Underflow is not an error: a minute load is zero.
        {"minute load", "Abiti", kMinute, kNines300, "0,00", 0},
        // Just under 10^18: the largest loads the pattern still writes.
        {"just under 10^18", "Legno standard", "54112554112554000", "1",
         "999.999.999.999.997.952,00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label));
        const std::optional<double> load =
            MaterialFireLoad(Find(c.material), c.quantity, c.area, kItalianSeparators);
        ASSERT_EQ(load.has_value(), c.loadText.has_value());
        if (!load) continue;
        EXPECT_EQ(NumberToText(*load, kItalianSeparators), *c.loadText);
        if (c.exactLoad) {
            EXPECT_EQ(*load, *c.exactLoad);
        }
    }
}

TEST(MaterialFireLoadTest, ReportsTheFirstFailingStep) {
    struct Case {
        std::string_view label;
        std::string quantity;
        std::string area;
        const std::type_info& error;
        std::string_view message;
    };
    const std::string_view kNotANumber = "'abc' is not a valid floating point value";
    const Case cases[] = {
        // The quantity is converted first; the area is not examined.
        {"abc over xyz", "abc", "xyz", typeid(EConvertError), kNotANumber},
        {"abc over 400 digits", "abc", kTooLong, typeid(EConvertError), kNotANumber},
        {"400 digits over xyz", kTooLong, "xyz", typeid(EOverflow), "Floating point overflow"},
        {"10 over abc", "10", "abc", typeid(EConvertError), kNotANumber},
        // A text that is no number is quoted as typed, never read as another.
        {"-100 over 50", "-100", "50", typeid(EConvertError),
         "'-100' is not a valid floating point value"},
        {"10 over 1e3", "10", "1e3", typeid(EConvertError),
         "'1e3' is not a valid floating point value"},
        {"10 over 12a", "10", "12a", typeid(EConvertError),
         "'12a' is not a valid floating point value"},
        {"10 over 400 digits", "10", kTooLong, typeid(EOverflow), "Floating point overflow"},
        {"10 over 0", "10", "0", typeid(EZeroDivide), "Floating point division by zero"},
        {"10 over 0,", "10", "0,", typeid(EZeroDivide), "Floating point division by zero"},
        {"0 over 0", "0", "0", typeid(EInvalidOp), "Invalid floating point operation"},
        // 2.1e301 over 1e-300: fine in extended precision, beyond the double range.
        {"300 nines over 1e-300", kNines300, kMinute, typeid(EOverflow), "Floating point overflow"},
        // 10^18 and more cannot be written as "#,##0.00" and read back.
        {"10^18 over 1", "1000000000000000000", "1", typeid(EOverflow), "Floating point overflow"},
        {"25 digits over 1", "1234567890123456789012345", "1", typeid(EOverflow),
         "Floating point overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label));
        try {
            MaterialFireLoad(Find("Abiti"), c.quantity, c.area, kItalianSeparators);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(typeid(e), c.error) << typeid(e).name();
            EXPECT_EQ(std::string_view(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace fireload
