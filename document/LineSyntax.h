// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The pieces a .calcolo file's lines are read with, shared by the main
// window's lines and the compartment's: blanks, quoted texts (QuotedText.h)
// and the reasons a line is refused for, in Italian, lower case, without a
// full stop.
namespace document {

bool IsBlank(char c);
std::string_view TrimmedStart(std::string_view text);
std::string_view Trimmed(std::string_view text);

// A piece of input as a reason quotes it: at most 40 characters.
//   InGuillemets("Edit9") -> "«Edit9»"
std::string InGuillemets(std::string_view text);

// Reads the quoted text at `at`, with blanks before it, into `text`; the
// reason when it is malformed, naming the line's `name`.
//   "Edit1 \"340\"", at 5 -> nothing, text "340", at 11
//   "Edit1 \"3\\x\"", at 5 -> "il testo di «Edit1» contiene la sequenza sconosciuta «\x» (...)"
std::optional<std::string> ReadText(std::string_view name, std::string_view line, std::size_t& at,
                                    std::string& text);

// Nothing may follow a line's last text but blanks.
//   "dopo il testo di «Edit1» c'è altro: «x»"
std::optional<std::string> TrailingFault(std::string_view name, std::string_view line,
                                         std::size_t at);

}  // namespace document
