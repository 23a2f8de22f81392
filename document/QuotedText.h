// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Texts in double quotes, as calcolo-replay's scripts and output and the
// .calcolo files write them: ", \, new line and tab are escaped as \" \\ \n
// \t, and every other byte stands for itself, so that a text printed by a
// dump, typed in a script and saved in a file reads the same everywhere. A
// file refuses a backslash that makes no escape; a script, typed by hand,
// keeps it as the character it is (ReadQuoted's `unknownEscapes`).
namespace document {

// Quoted("a\"b") -> "\"a\\\"b\""      Quoted("two\nlines") -> "\"two\\nlines\""
// Quoted("Quantità:") -> "\"Quantità:\""   (a carriage return stays as it is)
std::string Quoted(std::string_view text);

// The character an escape letter after a backslash stands for, or nothing
// for a letter that makes no escape.
//   EscapedCharacter('n') -> '\n'   EscapedCharacter('"') -> '"'   EscapedCharacter('x') -> nothing
std::optional<char> EscapedCharacter(char letter);

enum class QuoteFault {
    None,
    NoOpeningQuote,  // the text does not begin with '"'
    NoClosingQuote,  // the line ends inside the text (also right after a backslash)
    UnknownEscape,   // a backslash followed by anything but " \ n t
};

// What a backslash before any other letter than " \ n t is.
enum class UnknownEscapes { Refused, Kept };

// Reads the quoted text that begins at `at` into `text`. On success `at` is
// just past the closing quote, and whatever follows is the caller's to judge;
// on an unknown escape `at` is at its backslash.
//   line "\"a\\tb\" rest", at 0 -> None, text "a<TAB>b", at 7
//   line "\"a\\xb\"", at 0      -> UnknownEscape, at 2
//   line "\"a\\xb\"", at 0, Kept -> None, text "a\\xb" (the backslash kept), at 6
QuoteFault ReadQuoted(std::string_view line, std::size_t& at, std::string& text,
                      UnknownEscapes unknownEscapes = UnknownEscapes::Refused);

// The inverse of Quoted: nothing for a text that is not exactly one quoted
// text Quoted could have written.
//   Unquoted("\"a\\\"b\"") -> a"b    Unquoted("\"a\\xb\"") -> nothing
//   Unquoted("\"a\" b") -> nothing   Unquoted("\"a") -> nothing
std::optional<std::string> Unquoted(std::string_view quoted);

}  // namespace document
