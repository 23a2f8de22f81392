// SPDX-License-Identifier: MIT
#include "document/QuotedText.h"

namespace document {

// The reserve covers a text with nothing to escape, since each escape adds only one byte. Every
// byte other than the four escaped ones is copied unchanged, so multibyte UTF-8 characters and
// carriage returns pass through as they are.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::optional<char> EscapedCharacter(char letter) {
    switch (letter) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        default:
            return std::nullopt;
    }
}

QuoteFault ReadQuoted(std::string_view line, std::size_t& at, std::string& text,
                      UnknownEscapes unknownEscapes) {
    if (at >= line.size() || line[at] != '"') return QuoteFault::NoOpeningQuote;
    // The text is cleared only once the opening quote is found, so on NoOpeningQuote the caller's
    // text is left untouched. On the other faults it holds what was read so far.
    text.clear();
    std::size_t i = at + 1;
    while (true) {
        // Each plain run up to the next quote or backslash is appended in one piece instead of
        // byte by byte.
        const std::size_t special = line.find_first_of("\"\\", i);
        if (special == std::string_view::npos) return QuoteFault::NoClosingQuote;
        text.append(line.substr(i, special - i));
        if (line[special] == '"') {
            at = special + 1;
            return QuoteFault::None;
        }
        // A backslash as the last byte leaves the text unclosed, so this counts as NoClosingQuote,
        // not UnknownEscape.
        if (special + 1 == line.size()) return QuoteFault::NoClosingQuote;
        const std::optional<char> escaped = EscapedCharacter(line[special + 1]);
        // With Kept, the backslash itself goes into the text and scanning resumes at the letter
        // after it, which is then read as plain text: "\x" gives a backslash and then x.
        if (!escaped && unknownEscapes == UnknownEscapes::Kept) {
            text += '\\';
            i = special + 1;
            continue;
        }
        if (!escaped) {
            // `at` is left on the backslash so that the caller can point at it.
            at = special;
            return QuoteFault::UnknownEscape;
        }
        text += *escaped;
        i = special + 2;
    }
}

std::optional<std::string> Unquoted(std::string_view quoted) {
    std::size_t at = 0;
    std::string text;
    // The read must end exactly at the last byte, so trailing text such as "\"a\" b" is refused.
    // The default Refused mode also rejects unknown escapes.
    if (ReadQuoted(quoted, at, text) != QuoteFault::None || at != quoted.size())
        return std::nullopt;
    return text;
}

}  // namespace document
