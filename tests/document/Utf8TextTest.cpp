// SPDX-License-Identifier: MIT
#include "document/Utf8Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace document {
namespace {

// Each case pairs a byte string with whether IsUtf8 must accept it, and its name is streamed into
// the expectation so a failure says which case broke. The NUL case is built with an explicit
// length of 3, so IsUtf8 must take the length from the string_view and not stop at the zero byte.
// The rejected cases cover truncated sequences, a lone continuation byte, overlong forms of every
// length, both ends of the surrogate range, a value past U+10FFFF and lead bytes no sequence may
// start with.
TEST(IsUtf8, RefusesEveryIllFormedSequence) {
    const struct {
        std::string_view name;
        std::string_view bytes;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII with NUL", std::string_view("a\0b", 3), true},
        {"two bytes", "Quantità", true},
        {"three bytes", "\u202F€", true},
        {"four bytes", "😀", true},
        {"last code point", "\xF4\x8F\xBF\xBF", true},
        {"cut short", "\xC3", false},
        {"cut short four", "\xF0\x9F\x98", false},
        {"stray continuation", "\x80", false},
        {"overlong two", "\xC0\xAF", false},
        {"overlong three", "\xE0\x80\xAF", false},
        {"overlong four", "\xF0\x80\x80\xAF", false},
        {"first surrogate", "\xED\xA0\x80", false},
        {"last surrogate", "\xED\xBF\xBF", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", false},
        {"FF", "\xFF", false},
        {"continuation missing", "\xC3(", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.bytes), c.valid) << c.name;
}

// SingleCodePoint gives a value only when the whole text is exactly one well-formed character.
// Empty text, two characters ("ab", "à,"), a cut-short sequence and an encoded surrogate all give
// nullopt.
TEST(SingleCodePoint, ReadsOneWholeCharacterOnly) {
    const struct {
        std::string_view text;
        std::optional<char32_t> code;
    } cases[] = {
        {",", U','},          {"\u202F", U'\u202F'},          {"😀", U'😀'},
        {"", std::nullopt},   {"ab", std::nullopt},           {"\xC3", std::nullopt},
        {"à,", std::nullopt}, {"\xED\xA0\x80", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleCodePoint(c.text), c.code) << c.text;
}

// The cases cover one to four encoded bytes, plus two values that are not Unicode scalar values: a
// surrogate and 0x110000. Both are written as U+FFFD.
TEST(Utf8Encoded, WritesEveryLengthAndReplacesNonCharacters) {
    const struct {
        char32_t code;
        std::string_view bytes;
    } cases[] = {
        {U',', ","},
        {U'\u066B', "\xD9\xAB"},
        {U'\u202F', "\xE2\x80\xAF"},
        {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
        {char32_t{0xD800}, "\uFFFD"},
        {char32_t{0x110000}, "\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8Encoded(c.code), c.bytes) << static_cast<unsigned>(c.code);
        EXPECT_EQ(SingleCodePoint(c.bytes),
                  c.code < 0xD800 || (c.code > 0xDFFF && c.code <= 0x10FFFF)
                      ? std::optional<char32_t>(c.code)
                      : std::optional<char32_t>(U'\uFFFD'));
    }
}

// The limit counts characters, not bytes. "àèìòù" cut at 2 keeps "àè" (four bytes) and then "…". A
// text exactly at the limit ("Edit9", 5) is returned whole, while one over the limit keeps that
// many characters followed by the ellipsis.
TEST(Abbreviated, CutsWholeCharacters) {
    const struct {
        std::string_view text;
        std::size_t characters;
        std::string_view shown;
    } cases[] = {
        {"Edit9", 40, "Edit9"}, {"Edit9", 5, "Edit9"}, {"Edit9", 4, "Edit…"},
        {"àèìòù", 2, "àè…"},    {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Abbreviated(c.text, c.characters), c.shown) << c.text;
}

}  // namespace
}  // namespace document
