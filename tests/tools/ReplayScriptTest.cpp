// SPDX-License-Identifier: MIT
#include "tools/ReplayScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace replay {
namespace {}  // namespace

// Failures show an act as the script line that makes it.
namespace act {
// Googletest looks up PrintTo by argument-dependent lookup, so it sits in namespace act beside the
// act types. Any failed EXPECT_EQ on an Act then prints it through ScriptLine as script text, such
// as pick ComboBox1 "Alberghi", instead of as raw bytes.
void PrintTo(const Act& act, std::ostream* out) {
    *out << ScriptLine(act);
}
}  // namespace act

namespace {

// Parses a whole script and hands back only its actions, so each test can compare plain vectors. A
// parse error becomes a test failure, with the error's line and message, and an empty vector.
std::vector<Action> Actions(const std::string& script) {
    ParseResult parsed = ParseScript(script);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        // ADD_FAILURE is non-fatal, so the test goes on after it. The caller's own size assertion
        // then fails as well, and the failure log shows both the parser's message and the size
        // mismatch.
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    // Calling std::get on the moved variant yields an rvalue, so the vector of actions is moved
    // out of the result rather than copied.
    return std::get<std::vector<Action>>(std::move(parsed));
}

// Each row pairs one script line with the act it must parse to. Raw string literals keep the
// backslashes literal, so a row such as "a\"b" gives the parser a real backslash escape. The R"x(
// )x" delimiter is needed where the text itself contains )". The "\x41\q" row shows that unknown
// escapes keep their backslash: the text parses to \x41\q with both backslashes intact.
TEST(ParseScript, ReadsEachActionOfALine) {
    const struct {
        const char* line;
        Act act;
    } cases[] = {
        {R"(pick ComboBox1 "Alberghi")", act::Pick{"ComboBox1", "Alberghi"}},
        {R"(type Edit7 "12,5")", act::Type{"Edit7", "12,5"}},
        {R"(type Button1 " ")", act::Type{"Button1", " "}},
        {R"(type Edit8 "")", act::Type{"Edit8", ""}},
        {"key Edit7 Backspace", act::Key{"Edit7", KeyChord{.key = "Backspace"}}},
        {"key ComboBox2 Ctrl+A", act::Key{"ComboBox2", KeyChord{.key = "A", .ctrl = true}}},
        {"key Edit8 Shift+Tab", act::Key{"Edit8", KeyChord{.key = "Tab", .shift = true}}},
        {"key Edit1 Alt+E", act::Key{"Edit1", KeyChord{.key = "E", .alt = true}}},
        {"key Edit1 Shift+Ctrl+End",
         act::Key{"Edit1", KeyChord{.key = "End", .ctrl = true, .shift = true}}},
        {"key CheckListBox1 Space", act::Key{"CheckListBox1", KeyChord{.key = "Space"}}},
        {"key Edit7 7", act::Key{"Edit7", KeyChord{.key = "7"}}},
        {R"(paste ComboBox3 "Abiti")", act::Paste{"ComboBox3", "Abiti"}},
        {"clear Edit8", act::Clear{"Edit8"}},
        {"check 0", act::Check{0}},
        {"select 39", act::Select{39}},
        {"click Button2", act::Click{"Button2"}},
        {"dump", act::Dump{}},
        {R"(expect Label11 "Quantità, Kg:")", act::Expect{"Label11", "Quantità, Kg:"}},
        {R"(expect ticked "0,8")", act::Expect{"ticked", "0,8"}},
        {R"(expect ticked "")", act::Expect{"ticked", ""}},
        {"trace on", act::Trace{true}},
        {"trace off", act::Trace{false}},
        {"about click Label16", act::AboutClick{"Label16"}},
        {"about click ProgramIcon", act::AboutClick{"ProgramIcon"}},
        {"about key Alt+C", act::AboutKey{KeyChord{.key = "C", .alt = true}}},
        {"about key Escape", act::AboutKey{KeyChord{.key = "Escape"}}},
        {R"(open "progetti/Alberghi.calcolo")", act::Open{"progetti/Alberghi.calcolo"}},
        {R"(save "stanza 1")", act::Save{"stanza 1"}},
        {R"(report "stanza.pdf")", act::Report{"stanza.pdf"}},
        {"new", act::New{}},
        {"compartment show", act::Compartment{act::CompartmentShow{}}},
        {"compartment close", act::Compartment{act::CompartmentClose{}}},
        {R"(compartment set area "1.234,5")",
         act::Compartment{act::CompartmentSet{"area", "1.234,5"}}},
        {R"(compartment set reason "")", act::Compartment{act::CompartmentSet{"reason", ""}}},
        {R"(compartment risk "III")", act::Compartment{act::CompartmentRisk{"III"}}},
        {R"x(compartment source "Teatri (cinema)")x",
         act::Compartment{act::CompartmentSource{"Teatri (cinema)"}}},
        {R"(compartment source "valore")", act::Compartment{act::CompartmentSource{"valore"}}},
        {"compartment control 0", act::Compartment{act::CompartmentControl{0}}},
        {"compartment control 6", act::Compartment{act::CompartmentControl{6}}},
        {"compartment measure 10", act::Compartment{act::CompartmentMeasure{10}}},
        {R"(compartment cell 12 psi "0,85")",
         act::Compartment{act::CompartmentCell{12, "psi", "0,85"}}},
        {R"(compartment cell 1 material "Legno \"standard\"")",
         act::Compartment{act::CompartmentCell{1, "material", "Legno \"standard\""}}},
        {"compartment delete 3", act::Compartment{act::CompartmentDelete{3}}},
        {"compartment dump", act::Compartment{act::CompartmentDump{}}},
        // Escapes; every other character stands for itself.
        {R"(type Edit7 "a\"b")", act::Type{"Edit7", "a\"b"}},
        {R"(type Edit7 "back\\slash")", act::Type{"Edit7", "back\\slash"}},
        {R"(type Edit7 "two\nlines")", act::Type{"Edit7", "two\nlines"}},
        {R"(type Edit7 "tab\there")", act::Type{"Edit7", "tab\there"}},
        {R"(type Edit7 "\x41\q")", act::Type{"Edit7", "\\x41\\q"}},
        {R"(type Edit7 "\\n")", act::Type{"Edit7", "\\n"}},
        {R"(type Edit7 "ends with \\")", act::Type{"Edit7", "ends with \\"}},
        {R"(expect Edit1 "#not a comment")", act::Expect{"Edit1", "#not a comment"}},
        {R"(paste Edit7 "  Città  di	Roma ")", act::Paste{"Edit7", "  Città  di\tRoma "}},
        // Words are separated by any run of blanks and tabs.
        {"  key\tEdit7   Home  ", act::Key{"Edit7", KeyChord{.key = "Home"}}},
        {"expect\tEdit2\t\"18,40\"\t", act::Expect{"Edit2", "18,40"}},
    };
    // SCOPED_TRACE adds the row's line to every failure inside this iteration, so a failed row can
    // be told apart from the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<Action> actions = Actions(c.line);
        // ASSERT_EQ returns from the whole TEST body, not just this iteration, so after a size
        // mismatch no later rows are checked.
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].line, 1);
        EXPECT_EQ(actions[0].act, c.act);
        // Written back as a line, the act reads the same.
        const std::vector<Action> again = Actions(ScriptLine(c.act));
        // The act from the table, written back by ScriptLine, must parse to exactly one action.
        // For example, Type{"Edit7", "two\nlines"} has to be written with its newline escaped to
        // stay on one line.
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].act, c.act);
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
    EXPECT_EQ(actions[0].act, Act(act::Pick{"ComboBox1", "Alberghi"}));
    EXPECT_EQ(actions[1].line, 6);
    EXPECT_EQ(actions[1].act, Act(act::Expect{"Edit1", "340,00"}));
    EXPECT_EQ(actions[2].line, 8);
    EXPECT_EQ(actions[2].act, Act(act::Dump{}));

    // An empty script, or one with only blank lines and comments, is not an error: it parses to no
    // actions.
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
        {"type ticked \"x\"", 1, "unknown control 'ticked' for 'type'"},
        {"expect ticked", 1, "'expect' takes 2 arguments"},
        {"about click", 1, "'click' takes 1 argument"},
        {"about key \"A\"", 1, "argument 1 of 'key' must be a word"},
        {"about \"click\" Label1", 1, "'about' takes click or key"},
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
        {"compartment", 1,
         "'compartment' takes show or close or set or risk or source or control or measure or "
         "cell or delete or dump"},
        {"compartment open", 1,
         "'compartment' takes show or close or set or risk or source or control or measure or "
         "cell or delete or dump"},
        {"compartment show now", 1, "'show' takes 0 arguments"},
        {"compartment set Area \"1\"", 1, "unknown field 'Area' of the compartment"},
        {"compartment set area 1", 1, "argument 2 of 'set' must be a quoted text"},
        {"compartment risk II", 1, "argument 1 of 'risk' must be a quoted text"},
        {"compartment risk \"IV\"", 1, "unknown risk class \"IV\""},
        {"compartment source \"Inventario dei materiali\"", 1,
         "unknown source \"Inventario dei materiali\""},
        {"compartment control 7", 1, "unknown fire-control number '7'"},
        {"compartment control -1", 1, "unknown fire-control number '-1'"},
        {"compartment measure 6", 1, "unknown measure number '6'"},
        {"compartment measure 11", 1, "unknown measure number '11'"},
        {"compartment cell 0 material \"x\"", 1, "unknown row number '0'"},
        {"compartment cell 1 energy \"x\"", 1, "unknown column 'energy' of the inventory"},
        {"compartment cell 1 ψ \"1\"", 1, "unknown column 'ψ' of the inventory"},
        {"compartment delete x", 1, "unknown row number 'x'"},
        {"compartment delete", 1, "'delete' takes 1 argument"},
        // Invalid UTF-8: a lone lead byte, an overlong form, a surrogate, a
        // code point past U+10FFFF; also in a comment.
        {"type Edit7 \"\xC3\"", 1, "the line is not UTF-8"},
        {"dump\ntype Edit7 \"\xC0\xAF\"", 2, "the line is not UTF-8"},
        {"type Edit7 \"\xED\xA0\x80\"", 1, "the line is not UTF-8"},
        {"type Edit7 \"\xF4\x90\x80\x80\"", 1, "the line is not UTF-8"},
        {"# \xFF", 1, "the line is not UTF-8"},
    };
    // ASSERT_NE is fatal: if any script parses without error, the test stops there rather than
    // reading the error through a null pointer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ParseResult parsed = ParseScript(c.script);
        const auto* error = std::get_if<ScriptError>(&parsed);
        ASSERT_NE(error, nullptr);
        // Comparing the line as well as the message proves the error comes from the first bad line
        // and not from a later one.
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->message, c.message);
    }
}

// Quoted escapes only the double quote, backslash, newline and tab. Every other character passes
// through unchanged, including non-ASCII letters and a carriage return. The carriage-return row is
// an ordinary literal because its expected output holds a real CR byte, which a raw string could
// not show as \r.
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
    // The text is streamed into the failure message, so a failing row names its input.
    for (const auto& c : cases) EXPECT_EQ(Quoted(c.text), c.quoted) << "text " << c.text;
}

// For every text, "expect Edit1 " followed by Quoted(text) must parse back to exactly that text.
// Edit1 is a control that expect accepts, as the error table shows.
TEST(Quoted, RoundTripsThroughTheParser) {
    // The list covers texts that look like escapes once quoted (\n as two characters, a lone or
    // trailing backslash), a quote right after a backslash, edge blanks and tabs, a leading '#',
    // and a carriage return.
    for (const char* text :
         {"", "\"", "\\", "\\\"", "a\"b", "\\n", "end\\", "two\nlines", "\t tab and blanks \t",
          "Città\n\"x\"\\y", "# not a comment", "carriage\rreturn"}) {
        SCOPED_TRACE(Quoted(text));
        const std::vector<Action> actions = Actions("expect Edit1 " + Quoted(text));
        ASSERT_EQ(actions.size(), 1u);
        // Wrapping the alternative in Act makes EXPECT_EQ compare two values of the same type,
        // through Act's own equality operator.
        EXPECT_EQ(actions[0].act, Act(act::Expect{"Edit1", text}));
    }
}

}  // namespace
}  // namespace replay
