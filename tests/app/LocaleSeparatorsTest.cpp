// SPDX-License-Identifier: MIT
#include "app/LocaleSeparators.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using fireload::NumberSeparators;

// Each name goes straight to SeparatorsOfLocale. The rows cover a name with a codeset, one
// without, one with a modifier, the C and POSIX names, the empty name and the unknown xx_YY. Every
// one of the last group expects the same pair as en_US.UTF-8.
TEST(SeparatorsOfLocale, TakesTheLocalesDecimalAndThousandsSeparators) {
    const struct {
        const char* localeName;
        NumberSeparators separators;
    } cases[] = {
        {"it_IT.UTF-8", {U',', U'.'}},
        {"it_IT", {U',', U'.'}},
        {"it_IT@euro", {U',', U'.'}},
        {"en_US.UTF-8", {U'.', U','}},
        {"C", {U'.', U','}},
        {"C.UTF-8", {U'.', U','}},
        {"POSIX", {U'.', U','}},
        {"", {U'.', U','}},
        {"de_CH.UTF-8", {U'.', U'\u2019'}},
        {"fr_FR.UTF-8", {U',', U'\u202F'}},
        {"xx_YY.UTF-8", {U'.', U','}},
    };
    for (const auto& c : cases) {
        const NumberSeparators separators = SeparatorsOfLocale(c.localeName);
        // The locale name is streamed into each failure message so that a failing row can be told
        // apart within the single loop.
        EXPECT_EQ(separators.decimal, c.separators.decimal) << "locale \"" << c.localeName << '"';
        EXPECT_EQ(separators.thousands, c.separators.thousands)
            << "locale \"" << c.localeName << '"';
    }
}

// Sets the three variables for one test and puts back what was there.
class LocaleEnvironment {
public:
    // saved_ keeps one slot per entry here, at the same index, so the constructor and destructor
    // walk both arrays in step.
    static constexpr std::array<const char*, 3> kVariables = {"LC_ALL", "LC_NUMERIC", "LANG"};

    // A variable unset at construction leaves its slot empty, so the destructor unsets it again
    // rather than setting it to an empty string. A variable set to an empty value is kept as an
    // empty string and restored as set.
    LocaleEnvironment() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            if (const char* value = std::getenv(kVariables[i])) saved_[i] = value;
        }
    }
    // Restores all three variables even if a test changed only some of them.
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) Set(kVariables[i], saved_[i]);
    }
    // Copying is deleted so that only one destructor puts the saved values back.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    // nullptr unsets the variable.
    static void Set(const char* variable, const std::optional<std::string>& value) {
        // The third argument 1 makes setenv overwrite a value already present.
        if (value) {
            setenv(variable, value->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

private:
    std::array<std::optional<std::string>, 3> saved_;
};

TEST(NumericLocaleName, IsLcAllElseLcNumericElseLangSkippingEmptyValues) {
    // An empty optional removes the variable, which differs from the "" rows, where the variable
    // exists with an empty value.
    const std::optional<std::string> unset;
    const struct {
        const char* input;
        std::optional<std::string> lcAll, lcNumeric, lang;
        const char* name;
    } cases[] = {
        {"all three set", "it_IT.UTF-8", "C", "en_US.UTF-8", "it_IT.UTF-8"},
        {"LC_ALL only", "de_CH.UTF-8", unset, unset, "de_CH.UTF-8"},
        {"LC_ALL unset", unset, "C", "en_US.UTF-8", "C"},
        {"LC_ALL empty", "", "fr_FR.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"},
        {"LANG only", unset, unset, "it_IT.UTF-8", "it_IT.UTF-8"},
        {"LC_ALL and LC_NUMERIC empty", "", "", "it_IT.UTF-8", "it_IT.UTF-8"},
        {"all three empty", "", "", "", ""},
        {"none set", unset, unset, unset, ""},
    };
    // Made before the loop, so each row's values stay until the test ends and are then restored.
    // Every row sets all three variables, so nothing leaks from the previous row.
    LocaleEnvironment environment;
    for (const auto& c : cases) {
        LocaleEnvironment::Set("LC_ALL", c.lcAll);
        LocaleEnvironment::Set("LC_NUMERIC", c.lcNumeric);
        LocaleEnvironment::Set("LANG", c.lang);
        // With LC_ALL empty, LC_NUMERIC's fr_FR.UTF-8 wins, so an empty value is skipped like an
        // unset one. With all three empty or all unset, the expected name is the empty string.
        EXPECT_EQ(std::string(NumericLocaleName()), c.name) << c.input;
    }
}

}  // namespace
