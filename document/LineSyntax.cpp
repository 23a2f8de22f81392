// SPDX-License-Identifier: MIT
#include "document/LineSyntax.h"

#include "document/QuotedText.h"
#include "document/Utf8Text.h"

namespace document {

namespace {

// How much of a piece of input a reason quotes.
constexpr std::size_t kQuotedCharacters = 40;

// The reason a quoted text of the named line cannot be read.
std::string QuoteFaultReason(QuoteFault fault, std::string_view name, std::string_view line,
                             std::size_t at) {
    const std::string of = "il testo di " + InGuillemets(name);
    switch (fault) {
        case QuoteFault::NoOpeningQuote:
            return at >= line.size() ? "manca il testo tra virgolette di " + InGuillemets(name)
                                     : of + " deve cominciare con le virgolette";
        case QuoteFault::NoClosingQuote:
            return of + " non ha le virgolette di chiusura";
        case QuoteFault::UnknownEscape:
            return of + " contiene la sequenza sconosciuta " +
                   InGuillemets(line.substr(at, 1 + Utf8Length(line[at + 1]))) +
                   " (valgono solo \\\" \\\\ \\n \\t)";
        case QuoteFault::None:
            break;
    }
    return {};
}

}  // namespace

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimmedStart(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view Trimmed(std::string_view text) {
    text = TrimmedStart(text);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string InGuillemets(std::string_view text) {
    return "«" + Abbreviated(text, kQuotedCharacters) + "»";
}

// Reads the quoted text at `at`, with blanks before it; a reason when it is
// malformed.
std::optional<std::string> ReadText(std::string_view name, std::string_view line, std::size_t& at,
                                    std::string& text) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const QuoteFault fault = ReadQuoted(line, at, text);
    if (fault == QuoteFault::None) return std::nullopt;
    return QuoteFaultReason(fault, name, line, at);
}

// Nothing may follow the last text but blanks.
std::optional<std::string> TrailingFault(std::string_view name, std::string_view line,
                                         std::size_t at) {
    const std::string_view rest = TrimmedStart(line.substr(at));
    if (rest.empty()) return std::nullopt;
    return "dopo il testo di " + InGuillemets(name) + " c'è altro: " + InGuillemets(rest);
}

}  // namespace document
