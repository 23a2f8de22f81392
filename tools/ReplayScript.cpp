// SPDX-License-Identifier: MIT
#include "tools/ReplayScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>

#include "document/Utf8Text.h"

namespace replay {

namespace {

constexpr std::array kComboBoxes = {"ComboBox1", "ComboBox2", "ComboBox3"};
constexpr std::array kTextControls = {"ComboBox1", "ComboBox2", "ComboBox3", "Edit1",
                                      "Edit2",     "Edit3",     "Edit4",     "Edit5",
                                      "Edit6",     "Edit7",     "Edit8"};
constexpr std::array kFocusControls = {"ComboBox1", "ComboBox2",     "ComboBox3", "Edit1",  "Edit2",
                                       "Edit3",     "Edit4",         "Edit5",     "Edit6",  "Edit7",
                                       "Edit8",     "CheckListBox1", "Button1",   "Button2"};
constexpr std::array kButtons = {"Button1", "Button2"};
constexpr std::array kExpectControls = {"ComboBox1", "ComboBox2", "ComboBox3", "Edit1",
                                        "Edit2",     "Edit3",     "Edit4",     "Edit5",
                                        "Edit6",     "Edit7",     "Edit8",     "Label11"};

template <std::size_t N>
bool OneOf(std::string_view word, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(),
                       [word](const char* name) { return word == name; });
}

bool IsAboutControl(std::string_view name) {
    if (name == "ProgramIcon" || name == "Panel1" || name == "Panel2" || name == "Button1")
        return true;
    if (!name.starts_with("Label")) return false;
    int number = 0;
    const std::string_view digits = name.substr(5);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() && digits[0] != '0' &&
           number >= 1 && number <= 16;
}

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
    bool ReadQuoted(std::string& text, std::string& error) {
        ++at_;  // the opening quote
        while (at_ < line_.size()) {
            const char c = line_[at_++];
            if (c == '"') {
                if (at_ < line_.size() && !IsBlank(line_[at_])) {
                    error = "malformed string: text after the closing quote";
                    return false;
                }
                return true;
            }
            // Unlike a file, a script keeps a backslash that makes no
            // escape: every other character stands for itself.
            if (c == '\\' && at_ < line_.size()) {
                if (const std::optional<char> escaped = document::EscapedCharacter(line_[at_])) {
                    text += *escaped;
                    ++at_;
                    continue;
                }
            }
            text += c;
        }
        error = "malformed string: no closing quote";
        return false;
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
    const auto& names = KeyNames();
    const bool named = std::find(names.begin(), names.end(), word) != names.end();
    const bool letterOrDigit = word.size() == 1 && ((word[0] >= 'A' && word[0] <= 'Z') ||
                                                    (word[0] >= '0' && word[0] <= '9'));
    if (!named && !letterOrDigit) return false;
    chord.key = word;
    return true;
}

class Parser {
public:
    ParseResult Parse(std::string_view script) {
        // Some editors begin a UTF-8 file with a byte-order mark.
        if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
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
            Action action;
            action.line = number;
            if (!ParseAction(words, action, error)) return ScriptError{number, error};
            actions_.push_back(std::move(action));
        }
        return std::move(actions_);
    }

private:
    // Checks the words after the verb: a pattern of 'c' (control word), 'w'
    // (other word) and 't' (quoted text).
    static bool Shape(const std::vector<Word>& words, std::string_view pattern,
                      std::string& error) {
        if (words.size() - 1 != pattern.size()) {
            error = "'" + words[0].text + "' takes " + std::to_string(pattern.size()) +
                    " argument" + (pattern.size() == 1 ? "" : "s");
            return false;
        }
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const bool wantText = pattern[i] == 't';
            if (words[i + 1].quoted != wantText) {
                error = std::string("argument ") + std::to_string(i + 1) + " of '" + words[0].text +
                        "' must be " + (wantText ? "a quoted text" : "a word");
                return false;
            }
        }
        return true;
    }

    template <std::size_t N>
    static bool Control(const std::string& name, const std::array<const char*, N>& allowed,
                        std::string_view verb, std::string& error) {
        if (OneOf(name, allowed)) return true;
        error = "unknown control '" + name + "' for '" + std::string(verb) + "'";
        return false;
    }

    static bool Factor(const std::string& word, int& factor, std::string& error) {
        const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), factor);
        if (failure == std::errc() && end == word.data() + word.size() && factor >= 0) return true;
        error = "unknown factor number '" + word + "'";
        return false;
    }

    static bool Key(const std::string& word, KeyChord& key, std::string& error) {
        if (ParseKey(word, key)) return true;
        error = "unknown key '" + word + "'";
        return false;
    }

    static bool ParseAction(const std::vector<Word>& words, Action& action, std::string& error) {
        if (words[0].quoted) {
            error = "a line must begin with an action";
            return false;
        }
        const std::string& verb = words[0].text;
        auto arg = [&words](std::size_t i) -> const std::string& { return words[i].text; };
        if (verb == "pick" || verb == "type" || verb == "paste") {
            action.verb = verb == "pick" ? Verb::Pick : verb == "type" ? Verb::Type : Verb::Paste;
            if (!Shape(words, "ct", error)) return false;
            const bool known = verb == "pick"   ? Control(arg(1), kComboBoxes, verb, error)
                               : verb == "type" ? Control(arg(1), kFocusControls, verb, error)
                                                : Control(arg(1), kTextControls, verb, error);
            action.control = arg(1);
            action.text = arg(2);
            return known;
        }
        if (verb == "key") {
            action.verb = Verb::Key;
            if (!Shape(words, "cw", error) || !Control(arg(1), kFocusControls, verb, error))
                return false;
            action.control = arg(1);
            return Key(arg(2), action.key, error);
        }
        if (verb == "clear") {
            action.verb = Verb::Clear;
            action.control = words.size() > 1 ? arg(1) : "";
            return Shape(words, "c", error) && Control(arg(1), kTextControls, verb, error);
        }
        if (verb == "check" || verb == "select") {
            action.verb = verb == "check" ? Verb::Check : Verb::Select;
            return Shape(words, "w", error) && Factor(arg(1), action.factor, error);
        }
        if (verb == "click") {
            action.verb = Verb::Click;
            action.control = words.size() > 1 ? arg(1) : "";
            return Shape(words, "c", error) && Control(arg(1), kButtons, verb, error);
        }
        if (verb == "dump") {
            action.verb = Verb::Dump;
            return Shape(words, "", error);
        }
        if (verb == "expect") {
            if (!Shape(words, "ct", error)) return false;
            action.text = arg(2);
            action.control = arg(1);
            if (arg(1) == "ticked") {
                action.verb = Verb::ExpectTicked;
                return true;
            }
            action.verb = Verb::Expect;
            return Control(arg(1), kExpectControls, verb, error);
        }
        if (verb == "trace") {
            action.verb = Verb::Trace;
            if (!Shape(words, "w", error)) return false;
            action.on = arg(1) == "on";
            if (action.on || arg(1) == "off") return true;
            error = "'trace' takes on or off";
            return false;
        }
        if (verb == "about") {
            if (words.size() < 2 || words[1].quoted) {
                error = "'about' takes click or key";
                return false;
            }
            const std::vector<Word> rest(words.begin() + 1, words.end());
            if (arg(1) == "click") {
                action.verb = Verb::AboutClick;
                if (!Shape(rest, "c", error)) return false;
                action.control = rest[1].text;
                if (IsAboutControl(action.control)) return true;
                error = "unknown control '" + action.control + "' of the About dialog";
                return false;
            }
            if (arg(1) == "key") {
                action.verb = Verb::AboutKey;
                return Shape(rest, "w", error) && Key(rest[1].text, action.key, error);
            }
            error = "'about' takes click or key";
            return false;
        }
        error = "unknown action '" + verb + "'";
        return false;
    }

    std::vector<Action> actions_;
};

}  // namespace

ParseResult ParseScript(std::string_view script) {
    return Parser().Parse(script);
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

const std::vector<std::string_view>& KeyNames() {
    static const std::vector<std::string_view> names = {
        "Backspace", "Delete", "Space", "Enter",  "Escape",   "Tab",    "Up",  "Down", "Left",
        "Right",     "Home",   "End",   "PageUp", "PageDown", "Insert", "F1",  "F2",   "F3",
        "F4",        "F5",     "F6",    "F7",     "F8",       "F9",     "F10", "F11",  "F12"};
    return names;
}

}  // namespace replay
