// SPDX-License-Identifier: MIT
#include "document/QuotedText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace document {
namespace {

TEST(ReadQuoted, ReadsOneTextAndStopsAfterItsClosingQuote) {
    // at is both input and output: it starts at from and, on success, ends just past the closing
    // quote, so a second text on the line is left unread, as in "a""b", which stops at 3. Offsets
    // count bytes, so "Quantità:" with its two-byte à ends at 12. A raw carriage return is taken,
    // yet the escape \r is refused, and on an unknown escape at points at the backslash, 2.
    const struct {
        std::string_view line;
        std::size_t from;
        QuoteFault fault;
        std::string text;  // when read
        std::size_t at;    // where it stopped
        UnknownEscapes unknownEscapes = UnknownEscapes::Refused;
    } cases[] = {
        {R"("" rest)", 0, QuoteFault::None, "", 2},
        {R"(name "a\tb" rest)", 5, QuoteFault::None, "a\tb", 11},
        {R"("\"\\\n")", 0, QuoteFault::None, "\"\\\n", 8},
        {R"("a""b")", 0, QuoteFault::None, "a", 3},
        {"\"Quantità:\"", 0, QuoteFault::None, "Quantità:", 12},
        {"\"a\rb\"", 0, QuoteFault::None, "a\rb", 5},
        {"x", 0, QuoteFault::NoOpeningQuote, "", 0},
        {"", 0, QuoteFault::NoOpeningQuote, "", 0},
        {R"("abc)", 0, QuoteFault::NoClosingQuote, "", 0},
        {R"("abc\")", 0, QuoteFault::NoClosingQuote, "", 0},
        {R"("abc\)", 0, QuoteFault::NoClosingQuote, "", 0},
        {R"("a\xb")", 0, QuoteFault::UnknownEscape, "", 2},
        {R"("a\rb")", 0, QuoteFault::UnknownEscape, "", 2},
        {R"("a\ b")", 0, QuoteFault::UnknownEscape, "", 2},
        // A script keeps a backslash that makes no escape as it is.
        {R"("a\xb")", 0, QuoteFault::None, R"(a\xb)", 6, UnknownEscapes::Kept},
        {R"("C:\dati\n.calcolo")", 0, QuoteFault::None, "C:\\dati\n.calcolo", 19,
         UnknownEscapes::Kept},
        {R"("a\x\")", 0, QuoteFault::NoClosingQuote, "", 0, UnknownEscapes::Kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::size_t at = c.from;
        std::string text;
        EXPECT_EQ(ReadQuoted(c.line, at, text, c.unknownEscapes), c.fault);
        if (c.fault == QuoteFault::None) {
            EXPECT_EQ(text, c.text);
        }
        // The stop is checked only where it is defined, after a read or at the refused escape. The
        // text is checked only when reading succeeded.
        if (c.fault == QuoteFault::None || c.fault == QuoteFault::UnknownEscape) {
            EXPECT_EQ(at, c.at);
        }
    }
}

// Unquoted takes a whole quoted string with nothing after it, and refuses a trailing space, a bare
// inner quote or an unknown escape. The second loop proves that Quoted then Unquoted gives back
// each text, including backslashes, quotes, tabs and a carriage return.
TEST(Unquoted, ReadsExactlyWhatQuotedWrites) {
    const struct {
        std::string_view quoted;
        std::optional<std::string> text;
    } cases[] = {
        {R"("")", ""},
        {R"("a\"b")", "a\"b"},
        {R"("\\n")", "\\n"},
        {R"("two\nlines\ttab")", "two\nlines\ttab"},
        {R"("a\xb")", std::nullopt},
        {R"("a" )", std::nullopt},
        {R"("a"b")", std::nullopt},
        {R"(a")", std::nullopt},
        {R"(")", std::nullopt},
        {R"("\")", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Unquoted(c.quoted), c.text) << c.quoted;
    for (const std::string_view text :
         {"", "\"", "\\", "\\\"", "end\\", "Città\n\"x\"\\y\t", "carriage\rreturn"})
        EXPECT_EQ(Unquoted(Quoted(text)), std::string(text)) << text;
}

}  // namespace
}  // namespace document
