// SPDX-License-Identifier: MIT
#include "tools/ReplayScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace replay {
namespace {

// What an action should hold; fields a verb does not use stay at their defaults.
struct Expected {
    Verb verb;
    std::string control = {};
    std::string text = {};
    int factor = 0;
    bool on = false;
    std::string key = {};  // as Chord() writes it
};

// "Ctrl+Shift+Alt+KEY", modifiers in this order; "" when there is no key.
std::string Chord(const KeyChord& chord) {
    if (chord.key.empty()) return "";
    return std::string(chord.ctrl ? "Ctrl+" : "") + (chord.shift ? "Shift+" : "") +
           (chord.alt ? "Alt+" : "") + chord.key;
}

void ExpectAction(const Action& action, const Expected& expected) {
    EXPECT_EQ(action.verb, expected.verb);
    EXPECT_EQ(action.control, expected.control);
    EXPECT_EQ(action.text, expected.text);
    EXPECT_EQ(action.factor, expected.factor);
    EXPECT_EQ(action.on, expected.on);
    EXPECT_EQ(Chord(action.key), expected.key);
}

std::vector<Action> Actions(const std::string& script) {
    ParseResult parsed = ParseScript(script);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<std::vector<Action>>(std::move(parsed));
}

TEST(ParseScript, ReadsEachActionOfALine) {
    const struct {
        const char* line;
        Expected action;
    } cases[] = {
        {R"(pick ComboBox1 "Alberghi")", {Verb::Pick, "ComboBox1", "Alberghi"}},
        {R"(type Edit7 "12,5")", {Verb::Type, "Edit7", "12,5"}},
        {R"(type Button1 " ")", {Verb::Type, "Button1", " "}},
        {R"(type Edit8 "")", {Verb::Type, "Edit8", ""}},
        {"key Edit7 Backspace", {Verb::Key, "Edit7", "", 0, false, "Backspace"}},
        {"key ComboBox2 Ctrl+A", {Verb::Key, "ComboBox2", "", 0, false, "Ctrl+A"}},
        {"key Edit8 Shift+Tab", {Verb::Key, "Edit8", "", 0, false, "Shift+Tab"}},
        {"key Edit1 Alt+E", {Verb::Key, "Edit1", "", 0, false, "Alt+E"}},
        {"key Edit1 Shift+Ctrl+End", {Verb::Key, "Edit1", "", 0, false, "Ctrl+Shift+End"}},
        {"key CheckListBox1 Space", {Verb::Key, "CheckListBox1", "", 0, false, "Space"}},
        {"key Edit7 7", {Verb::Key, "Edit7", "", 0, false, "7"}},
        {R"(paste ComboBox3 "Abiti")", {Verb::Paste, "ComboBox3", "Abiti"}},
        {"clear Edit8", {Verb::Clear, "Edit8"}},
        {"check 0", {Verb::Check, "", "", 0}},
        {"select 39", {Verb::Select, "", "", 39}},
        {"click Button2", {Verb::Click, "Button2"}},
        {"dump", {Verb::Dump}},
        {R"(expect Label11 "Quantità, Kg:")", {Verb::Expect, "Label11", "Quantità, Kg:"}},
        {R"(expect ticked "0,8")", {Verb::ExpectTicked, "ticked", "0,8"}},
        {R"(expect ticked "")", {Verb::ExpectTicked, "ticked", ""}},
        {"trace on", {Verb::Trace, "", "", 0, true}},
        {"trace off", {Verb::Trace, "", "", 0, false}},
        {"about click Label16", {Verb::AboutClick, "Label16"}},
        {"about click ProgramIcon", {Verb::AboutClick, "ProgramIcon"}},
        {"about key Alt+C", {Verb::AboutKey, "", "", 0, false, "Alt+C"}},
        {"about key Escape", {Verb::AboutKey, "", "", 0, false, "Escape"}},
        {R"(open "progetti/Alberghi.calcolo")", {Verb::Open, "", "progetti/Alberghi.calcolo"}},
        {R"(save "stanza 1")", {Verb::Save, "", "stanza 1"}},
        {R"(report "stanza.pdf")", {Verb::Report, "", "stanza.pdf"}},
        {"new", {Verb::New}},
        // Escapes; every other character stands for itself.
        {R"(type Edit7 "a\"b")", {Verb::Type, "Edit7", "a\"b"}},
        {R"(type Edit7 "back\\slash")", {Verb::Type, "Edit7", "back\\slash"}},
        {R"(type Edit7 "two\nlines")", {Verb::Type, "Edit7", "two\nlines"}},
        {R"(type Edit7 "tab\there")", {Verb::Type, "Edit7", "tab\there"}},
        {R"(type Edit7 "\x41\q")", {Verb::Type, "Edit7", "\\x41\\q"}},
        {R"(type Edit7 "\\n")", {Verb::Type, "Edit7", "\\n"}},
        {R"(type Edit7 "ends with \\")", {Verb::Type, "Edit7", "ends with \\"}},
        {R"(expect Edit1 "#not a comment")", {Verb::Expect, "Edit1", "#not a comment"}},
        {R"(paste Edit7 "  Città  di	Roma ")", {Verb::Paste, "Edit7", "  Città  di\tRoma "}},
        // Words are separated by any run of blanks and tabs.
        {"  key\tEdit7   Home  ", {Verb::Key, "Edit7", "", 0, false, "Home"}},
        {"expect\tEdit2\t\"18,40\"\t", {Verb::Expect, "Edit2", "18,40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<Action> actions = Actions(c.line);
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].line, 1);
        ExpectAction(actions[0], c.action);
    }
}

TEST(ParseScript, SkipsCommentsAndBlankLinesAndCountsEveryLine) {
    const std::vector<Action> actions = Actions(
        "# a comment\r\n"
        "\r\n"
        "   \t\n"
        "pick ComboBox1 \"Alberghi\"\r\n"
        "  # an indented comment \"with a quote\r\n"
        "expect Edit1 \"340,00\"\r\n"
        "\n"
        "dump");
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].line, 4);
    ExpectAction(actions[0], {Verb::Pick, "ComboBox1", "Alberghi"});
    EXPECT_EQ(actions[1].line, 6);
    ExpectAction(actions[1], {Verb::Expect, "Edit1", "340,00"});
    EXPECT_EQ(actions[2].line, 8);
    ExpectAction(actions[2], {Verb::Dump});

    EXPECT_TRUE(Actions("").empty());
    EXPECT_TRUE(Actions("\n\n# only comments\n").empty());
}

TEST(ParseScript, ReportsTheFirstErrorWithItsLine) {
    const struct {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"jump Edit1", 1, "unknown action 'jump'"},
        {"Dump", 1, "unknown action 'Dump'"},
        {"dump\r\n\r\n# c\r\njump", 4, "unknown action 'jump'"},
        {"\"pick\" ComboBox1", 1, "a line must begin with an action"},
        {"dump\npick Edit1 \"x\"", 2, "unknown control 'Edit1' for 'pick'"},
        {"type Label11 \"x\"", 1, "unknown control 'Label11' for 'type'"},
        {"paste CheckListBox1 \"x\"", 1, "unknown control 'CheckListBox1' for 'paste'"},
        {"key Label1 Enter", 1, "unknown control 'Label1' for 'key'"},
        {"clear Button1", 1, "unknown control 'Button1' for 'clear'"},
        {"click Edit1", 1, "unknown control 'Edit1' for 'click'"},
        {"expect Label1 \"x\"", 1, "unknown control 'Label1' for 'expect'"},
        {"pick ComboBox1", 1, "'pick' takes 2 arguments"},
        {"pick ComboBox1 \"a\" \"b\"", 1, "'pick' takes 2 arguments"},
        {"dump now", 1, "'dump' takes 0 arguments"},
        {"check 1 2", 1, "'check' takes 1 argument"},
        {"clear", 1, "'clear' takes 1 argument"},
        {"click", 1, "'click' takes 1 argument"},
        {"key Edit7", 1, "'key' takes 2 arguments"},
        {"type Edit7 abc", 1, "argument 2 of 'type' must be a quoted text"},
        {"type \"Edit7\" \"abc\"", 1, "argument 1 of 'type' must be a word"},
        {"check \"1\"", 1, "argument 1 of 'check' must be a word"},
        {"type Edit7 \"abc", 1, "malformed string: no closing quote"},
        {"type Edit7 \"abc\\\"", 1, "malformed string: no closing quote"},
        {"type Edit7 \"abc\"def", 1, "malformed string: text after the closing quote"},
        {"type Edit7 \"abc\"\"def\"", 1, "malformed string: text after the closing quote"},
        {"type Edit7 ab\"c\"", 1, "malformed string: a quote inside a word"},
        {"check -1", 1, "unknown factor number '-1'"},
        {"check 1x", 1, "unknown factor number '1x'"},
        {"select x", 1, "unknown factor number 'x'"},
        {"check 99999999999", 1, "unknown factor number '99999999999'"},
        {"key Edit7 Ctrl+", 1, "unknown key 'Ctrl+'"},
        {"key Edit7 Ctrl+Ctrl+A", 1, "unknown key 'Ctrl+Ctrl+A'"},
        {"key Edit7 Meta+A", 1, "unknown key 'Meta+A'"},
        {"key Edit7 Ctrl+Alt", 1, "unknown key 'Ctrl+Alt'"},
        {"key Edit7 AB", 1, "unknown key 'AB'"},
        {"key Edit7 F13", 1, "unknown key 'F13'"},
        {"about key Bogus", 1, "unknown key 'Bogus'"},
        {"trace maybe", 1, "'trace' takes on or off"},
        {"about", 1, "'about' takes click or key"},
        {"about jump", 1, "'about' takes click or key"},
        {"about click Label17", 1, "unknown control 'Label17' of the About dialog"},
        {"about click Label01", 1, "unknown control 'Label01' of the About dialog"},
        {"about click Edit1", 1, "unknown control 'Edit1' of the About dialog"},
        {"open", 1, "'open' takes 1 argument"},
        {"save a.calcolo", 1, "argument 1 of 'save' must be a quoted text"},
        {R"(report "")", 1, "'report' takes a file name"},
        {"new \"a.calcolo\"", 1, "'new' takes 0 arguments"},
        // Invalid UTF-8: a lone lead byte, an overlong form, a surrogate, a
        // code point past U+10FFFF; also in a comment.
        {"type Edit7 \"\xC3\"", 1, "the line is not UTF-8"},
        {"dump\ntype Edit7 \"\xC0\xAF\"", 2, "the line is not UTF-8"},
        {"type Edit7 \"\xED\xA0\x80\"", 1, "the line is not UTF-8"},
        {"type Edit7 \"\xF4\x90\x80\x80\"", 1, "the line is not UTF-8"},
        {"# \xFF", 1, "the line is not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ParseResult parsed = ParseScript(c.script);
        const auto* error = std::get_if<ScriptError>(&parsed);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->message, c.message);
    }
}

TEST(Quoted, EscapesQuoteBackslashNewLineAndTabOnly) {
    const struct {
        const char* text;
        const char* quoted;
    } cases[] = {
        {"", R"("")"},
        {"a\"b", R"("a\"b")"},
        {"back\\slash", R"("back\\slash")"},
        {"two\nlines", R"("two\nlines")"},
        {"tab\there", R"("tab\there")"},
        {"Quantità, Kg:", R"("Quantità, Kg:")"},
        {"carriage\rreturn", "\"carriage\rreturn\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Quoted(c.text), c.quoted) << "text " << c.text;
}

TEST(Quoted, RoundTripsThroughTheParser) {
    for (const char* text :
         {"", "\"", "\\", "\\\"", "a\"b", "\\n", "end\\", "two\nlines", "\t tab and blanks \t",
          "Città\n\"x\"\\y", "# not a comment", "carriage\rreturn"}) {
        SCOPED_TRACE(Quoted(text));
        const std::vector<Action> actions = Actions("expect Edit1 " + Quoted(text));
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].text, text);
    }
}

}  // namespace
}  // namespace replay
