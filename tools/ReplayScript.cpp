// SPDX-License-Identifier: MIT
#include "tools/ReplayScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>

#include "compartment/CodeTables.h"
#include "compartment/LoadSource.h"
#include "document/ProjectInfo.h"
#include "document/Utf8Text.h"

namespace replay {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// One line split into words; a quoted text is one word, kept unescaped.
struct Word {
    std::string text;
    bool quoted = false;
};

class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    // False with an error message on a malformed string.
    bool Split(std::vector<Word>& words, std::string& error) {
        while (true) {
            while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
            if (at_ == line_.size()) return true;
            if (line_[at_] == '"') {
                Word word{"", true};
                if (!ReadQuoted(word.text, error)) return false;
                words.push_back(std::move(word));
            } else {
                const std::size_t start = at_;
                while (at_ < line_.size() && !IsBlank(line_[at_])) {
                    if (line_[at_] == '"') {
                        error = "malformed string: a quote inside a word";
                        return false;
                    }
                    ++at_;
                }
                words.push_back({std::string(line_.substr(start, at_ - start)), false});
            }
        }
    }

private:
    // Unlike a file, a script keeps a backslash that makes no escape: every
    // other character stands for itself. A word ends at a blank.
    bool ReadQuoted(std::string& text, std::string& error) {
        if (document::ReadQuoted(line_, at_, text, document::UnknownEscapes::Kept) !=
            document::QuoteFault::None) {
            error = "malformed string: no closing quote";
            return false;
        }
        if (at_ < line_.size() && !IsBlank(line_[at_])) {
            error = "malformed string: text after the closing quote";
            return false;
        }
        return true;
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

bool ParseKey(std::string_view word, KeyChord& chord) {
    while (true) {
        const auto plus = word.find('+');
        if (plus == std::string_view::npos || plus + 1 == word.size()) break;
        const std::string_view modifier = word.substr(0, plus);
        bool* flag = modifier == "Ctrl"    ? &chord.ctrl
                     : modifier == "Shift" ? &chord.shift
                     : modifier == "Alt"   ? &chord.alt
                                           : nullptr;
        if (!flag || *flag) return false;
        *flag = true;
        word.remove_prefix(plus + 1);
    }
    const bool named = std::find(kKeyNames.begin(), kKeyNames.end(), word) != kKeyNames.end();
    const bool letterOrDigit = word.size() == 1 && ((word[0] >= 'A' && word[0] <= 'Z') ||
                                                    (word[0] >= '0' && word[0] <= '9'));
    if (!named && !letterOrDigit) return false;
    chord.key = word;
    return true;
}

// The arguments of a line, read by the letters of its verb's shape.
struct Args {
    std::string control;
    std::string text;
    std::string word;  // a field or a column of the design fire load's window
    KeyChord key;
    int factor = 0;
    int number = 0;  // a fire-control or a measure number
    int row = 0;
    bool on = false;
};

// A verb of the language: the words that name it, the words after them, one
// letter each,
//   c  a control of the main window, of a kind in `controls`
//   a  a control of the About dialog
//   k  a key chord
//   f  a factor number, from 0
//   o  on or off
//   t  a quoted text
//   n  a file name: a quoted text, not empty
// and, for the design fire load's window,
//   F  a field of kCompartmentFields
//   r  a risk class: a quoted text, "I", "II" or "III"
//   s  a source of q_f: a quoted text, "inventario", an activity or "valore"
//   x  a fire-control number, 0 (none) to 6
//   m  a measure number, 7 to 10
//   w  a row number, from 1
//   l  a column of kCompartmentColumns
// and, for the calculation's data,
//   I  a field of document::kProjectInfoFields
// and the act it makes of them.
struct VerbForm {
    std::string_view words;
    std::string_view shape;
    ControlKinds controls;
    Act (*make)(const Args&);
};

constexpr ControlKinds kNoControl = {};
constexpr ControlKinds kComboBoxes = {ControlKind::ComboBox};
constexpr ControlKinds kButtons = {ControlKind::Button};
constexpr ControlKinds kHoldingText = {ControlKind::ComboBox, ControlKind::Edit};
constexpr ControlKinds kFocusable = {ControlKind::ComboBox, ControlKind::Edit,
                                     ControlKind::CheckListBox, ControlKind::Button};

// The arguments of each verb are read in order: an error names the first
// that is wrong. One verb a line, aligned, reads as the table it is.
// clang-format off
const VerbForm kVerbs[] = {
    {"pick",        "ct", kComboBoxes,  [](const Args& a) -> Act { return act::Pick{a.control, a.text}; }},
    {"type",        "ct", kFocusable,   [](const Args& a) -> Act { return act::Type{a.control, a.text}; }},
    {"key",         "ck", kFocusable,   [](const Args& a) -> Act { return act::Key{a.control, a.key}; }},
    {"paste",       "ct", kHoldingText, [](const Args& a) -> Act { return act::Paste{a.control, a.text}; }},
    {"clear",       "c",  kHoldingText, [](const Args& a) -> Act { return act::Clear{a.control}; }},
    {"check",       "f",  kNoControl,   [](const Args& a) -> Act { return act::Check{a.factor}; }},
    {"select",      "f",  kNoControl,   [](const Args& a) -> Act { return act::Select{a.factor}; }},
    {"click",       "c",  kButtons,     [](const Args& a) -> Act { return act::Click{a.control}; }},
    {"dump",        "",   kNoControl,   [](const Args&) -> Act { return act::Dump{}; }},
    {"expect",      "ct", kShowingText, [](const Args& a) -> Act { return act::Expect{a.control, a.text}; }},
    {"trace",       "o",  kNoControl,   [](const Args& a) -> Act { return act::Trace{a.on}; }},
    {"about click", "a",  kNoControl,   [](const Args& a) -> Act { return act::AboutClick{a.control}; }},
    {"about key",   "k",  kNoControl,   [](const Args& a) -> Act { return act::AboutKey{a.key}; }},
    {"open",        "n",  kNoControl,   [](const Args& a) -> Act { return act::Open{a.text}; }},
    {"save",        "n",  kNoControl,   [](const Args& a) -> Act { return act::Save{a.text}; }},
    {"report",      "n",  kNoControl,   [](const Args& a) -> Act { return act::Report{a.text}; }},
    {"new",         "",   kNoControl,   [](const Args&) -> Act { return act::New{}; }},
    {"info dump",   "",   kNoControl,   [](const Args&) -> Act { return act::InfoDump{}; }},
    {"info",        "It", kNoControl,   [](const Args& a) -> Act { return act::Info{a.word, a.text}; }},
    {"compartment show",    "",    kNoControl, [](const Args&) -> Act { return act::Compartment{act::CompartmentShow{}}; }},
    {"compartment close",   "",    kNoControl, [](const Args&) -> Act { return act::Compartment{act::CompartmentClose{}}; }},
    {"compartment set",     "Ft",  kNoControl, [](const Args& a) -> Act { return act::Compartment{act::CompartmentSet{a.word, a.text}}; }},
    {"compartment risk",    "r",   kNoControl, [](const Args& a) -> Act { return act::Compartment{act::CompartmentRisk{a.text}}; }},
    {"compartment source",  "s",   kNoControl, [](const Args& a) -> Act { return act::Compartment{act::CompartmentSource{a.text}}; }},
    {"compartment control", "x",   kNoControl, [](const Args& a) -> Act { return act::Compartment{act::CompartmentControl{a.number}}; }},
    {"compartment measure", "m",   kNoControl, [](const Args& a) -> Act { return act::Compartment{act::CompartmentMeasure{a.number}}; }},
    {"compartment cell",    "wlt", kNoControl, [](const Args& a) -> Act { return act::Compartment{act::CompartmentCell{a.row, a.word, a.text}}; }},
    {"compartment delete",  "w",   kNoControl, [](const Args& a) -> Act { return act::Compartment{act::CompartmentDelete{a.row}}; }},
    {"compartment dump",    "",    kNoControl, [](const Args&) -> Act { return act::Compartment{act::CompartmentDump{}}; }},
};
// clang-format on

// Which letters of a verb's shape stand for a quoted text.
bool IsQuoted(char letter) {
    return letter == 't' || letter == 'n' || letter == 'r' || letter == 's';
}

// A whole decimal number from `least` to `most`, as a word.
bool ReadNumber(const std::string& word, int least, int most, int& number) {
    const char* end = word.data() + word.size();
    const auto [stop, failure] = std::from_chars(word.data(), end, number);
    return failure == std::errc() && stop == end && number >= least && number <= most;
}

template <std::size_t Size>
bool IsOneOf(const std::string& word, const std::array<std::string_view, Size>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// "about click" -> {"about", "click"};  "pick" -> {"pick", ""}
std::pair<std::string_view, std::string_view> SplitVerb(std::string_view words) {
    const auto blank = words.find(' ');
    if (blank == std::string_view::npos) return {words, {}};
    return {words.substr(0, blank), words.substr(blank + 1)};
}

// The verb a line begins with, and how many of its words name it.
const VerbForm* FindVerb(const std::vector<Word>& words, std::size_t& named, std::string& error) {
    std::string choices;
    for (const VerbForm& form : kVerbs) {
        const auto [first, second] = SplitVerb(form.words);
        if (first != words[0].text) continue;
        named = second.empty() ? 1 : 2;
        if (second.empty()) return &form;
        if (words.size() > 1 && !words[1].quoted && words[1].text == second) return &form;
        choices += (choices.empty() ? "" : " or ") + std::string(second);
    }
    error = choices.empty() ? "unknown action '" + words[0].text + "'"
                            : "'" + words[0].text + "' takes " + choices;
    return nullptr;
}

// The number of arguments, and which of them are quoted.
bool CheckShape(std::string_view verb, const Word* arguments, std::size_t count,
                std::string_view shape, std::string& error) {
    if (count != shape.size()) {
        error = "'" + std::string(verb) + "' takes " + std::to_string(shape.size()) + " argument" +
                (shape.size() == 1 ? "" : "s");
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const bool wantText = IsQuoted(shape[i]);
        if (arguments[i].quoted != wantText) {
            error = "argument " + std::to_string(i + 1) + " of '" + std::string(verb) +
                    "' must be " + (wantText ? "a quoted text" : "a word");
            return false;
        }
    }
    return true;
}

bool ReadArgument(char letter, const std::string& word, const VerbForm& form, std::string_view verb,
                  Args& into, std::string& error) {
    const std::string quotedVerb = "'" + std::string(verb) + "'";
    switch (letter) {
        case 'c': {
            const std::optional<ControlKind> kind = KindOf(word);
            if (kind && form.controls.Has(*kind)) {
                into.control = word;
                return true;
            }
            error = "unknown control '" + word + "' for " + quotedVerb;
            return false;
        }
        case 'a':
            if (std::find(kAboutControls.begin(), kAboutControls.end(), word) !=
                kAboutControls.end()) {
                into.control = word;
                return true;
            }
            error = "unknown control '" + word + "' of the About dialog";
            return false;
        case 'k':
            if (ParseKey(word, into.key)) return true;
            error = "unknown key '" + word + "'";
            return false;
        case 'f': {
            const char* end = word.data() + word.size();
            const auto [stop, failure] = std::from_chars(word.data(), end, into.factor);
            if (failure == std::errc() && stop == end && into.factor >= 0) return true;
            error = "unknown factor number '" + word + "'";
            return false;
        }
        case 'o':
            into.on = word == "on";
            if (into.on || word == "off") return true;
            error = quotedVerb + " takes on or off";
            return false;
        case 'n':
            if (word.empty()) {
                error = quotedVerb + " takes a file name";
                return false;
            }
            [[fallthrough]];
        case 't':
            into.text = word;
            return true;
        case 'F':
            into.word = word;
            if (IsOneOf(word, kCompartmentFields)) return true;
            error = "unknown field '" + word + "' of the compartment";
            return false;
        case 'I':
            into.word = word;
            if (document::FindProjectInfoField(word)) return true;
            error = "unknown field '" + word + "' of the calculation's data";
            return false;
        case 'l':
            into.word = word;
            if (IsOneOf(word, kCompartmentColumns)) return true;
            error = "unknown column '" + word + "' of the inventory";
            return false;
        case 'r':
            into.text = word;
            if (compartment::FindRiskClass(word)) return true;
            error = "unknown risk class " + Quoted(word);
            return false;
        case 's':
            into.text = word;
            if (compartment::FindLoadSource(word)) return true;
            error = "unknown source " + Quoted(word);
            return false;
        case 'x':
            if (ReadNumber(word, 0, compartment::kFireControlChoices, into.number)) return true;
            error = "unknown fire-control number '" + word + "'";
            return false;
        case 'm':
            if (ReadNumber(word, compartment::kFirstOtherMeasure,
                           compartment::kFirstOtherMeasure + compartment::kOtherMeasures - 1,
                           into.number))
                return true;
            error = "unknown measure number '" + word + "'";
            return false;
        case 'w':
            if (ReadNumber(word, 1, std::numeric_limits<int>::max(), into.row)) return true;
            error = "unknown row number '" + word + "'";
            return false;
    }
    error = "no argument of shape '" + std::string(1, letter) + "'";
    return false;
}

std::optional<Act> ParseAction(const std::vector<Word>& words, std::string& error) {
    if (words[0].quoted) {
        error = "a line must begin with an action";
        return std::nullopt;
    }
    std::size_t named = 0;
    const VerbForm* form = FindVerb(words, named, error);
    if (!form) return std::nullopt;
    // An error names the verb by its last word: 'click' of "about click".
    const std::string_view verb =
        named == 1 ? SplitVerb(form->words).first : SplitVerb(form->words).second;
    const Word* arguments = words.data() + named;
    if (!CheckShape(verb, arguments, words.size() - named, form->shape, error)) return std::nullopt;
    Args read;
    for (std::size_t i = 0; i < form->shape.size(); ++i) {
        if (!ReadArgument(form->shape[i], arguments[i].text, *form, verb, read, error))
            return std::nullopt;
    }
    return form->make(read);
}

}  // namespace

ParseResult ParseScript(std::string_view script) {
    // Some editors begin a UTF-8 file with a byte-order mark.
    if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
    std::vector<Action> actions;
    int number = 0;
    while (!script.empty()) {
        const auto end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!document::IsUtf8(line)) return ScriptError{number, "the line is not UTF-8"};
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::string error;
        std::vector<Word> words;
        if (!LineReader(line).Split(words, error)) return ScriptError{number, error};
        std::optional<Act> act = ParseAction(words, error);
        if (!act) return ScriptError{number, error};
        actions.push_back({number, std::move(*act)});
    }
    return actions;
}

std::optional<ControlKind> KindOf(std::string_view control) {
    for (const MainControl& known : kMainControls) {
        if (known.name == control) return known.kind;
    }
    return std::nullopt;
}

std::optional<std::vector<Action>> LoadScript(const char* path, std::ostream& err) {
    std::string script;
    if (path) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            err << "cannot read " << path << std::endl;
            return std::nullopt;
        }
        script.assign(std::istreambuf_iterator<char>(file), {});
    } else {
        script.assign(std::istreambuf_iterator<char>(std::cin), {});
    }
    ParseResult parsed = ParseScript(script);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        err << "line " << error->line << ": " << error->message << std::endl;
        return std::nullopt;
    }
    return std::get<std::vector<Action>>(std::move(parsed));
}

}  // namespace replay
