// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/QuotedText.h"

// The script language of calcolo-replay: one action per line, words
// separated by blanks, texts in double quotes with the escapes \" \\ \n \t
// (every other character stands for itself). Parsing is plain C++, apart
// from the window, so that it can be fuzzed on its own.
namespace replay {

enum class Verb {
    Pick,
    Type,
    Key,
    Paste,
    Clear,
    Check,
    Select,
    Click,
    Dump,
    Expect,
    ExpectTicked,
    Trace,
    AboutClick,
    AboutKey,
};

// A key as the script names it: "Backspace", "A", "Ctrl+A", "Shift+Tab".
struct KeyChord {
    std::string key;  // a key name from KeyNames(), or one letter or digit
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

struct Action {
    Verb verb{};
    int line = 0;         // 1-based line of the script
    std::string control;  // the control or dialog control named
    std::string text;     // unescaped text argument
    int factor = 0;       // check, select
    bool on = false;      // trace
    KeyChord key;         // key, about key
};

struct ScriptError {
    int line = 0;
    std::string message;
};

using ParseResult = std::variant<std::vector<Action>, ScriptError>;

//   ParseScript("pick ComboBox1 \"Alberghi\"\nexpect Edit1 \"340,00\"") -> two actions
//   ParseScript("jump Edit1")  -> ScriptError{1, "unknown action 'jump'"}
ParseResult ParseScript(std::string_view script);

// Texts in double quotes, shared with the .calcolo files (document/QuotedText.h):
//   Quoted("a\"b") -> "\"a\\\"b\""    Unquoted("\"a\\xb\"") -> nothing
using document::Quoted;
using document::Unquoted;

// The actions of a script file, or of standard input when path is null. A
// file that cannot be read, or a script error, is told on err as
// "line N: ..." and gives nothing.
std::optional<std::vector<Action>> LoadScript(const char* path, std::ostream& err);

// The key names a chord may end with, besides one letter or digit.
const std::vector<std::string_view>& KeyNames();

}  // namespace replay
