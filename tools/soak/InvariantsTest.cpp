// SPDX-License-Identifier: MIT
// The soak's checker on dumps as calcolo-replay prints them: a consistent
// window holds, and each field changed by one cent, one tick or one
// designation is caught with the sentence that names it. Error boxes count
// only after an action on the material route.
#include <gtest/gtest.h>

#include <string>

#include "tools/soak/Invariants.h"
#include "tools/soak/WindowDump.h"

namespace soak {
namespace {

// "Alberghi" with factor 27 ticked and the first characteristic.
constexpr const char* kConsistent =
    "ComboBox1 \"Alberghi\"\nComboBox3 \"\"\nEdit7 \"\"\nEdit8 \"\"\nLabel11 \"Quantità:\"\n"
    "Edit1 \"340,00\"\nEdit2 \"18,40\"\nEdit3 \"-12,00\"\nEdit4 \"0,57\"\nEdit5 \"10,49\"\n"
    "ComboBox2 \"Resistenza meccanica\"\nEdit6 \"R 15\"\nticked \"27\"\n"
    "Animate1 hidden 80x80\nImage1 visible\n";

// Parses the replay output and requires exactly one dump, so each case checks a single step. Parse
// problems come back as a string, so a failing expectation prints the reason in place of "holds"
// or the broken invariant's sentence.
std::string Checked(const std::string& output, const char* control) {
    const ReadOutput read = ReadReplayOutput(output);
    if (read.error) return "unreadable: " + *read.error;
    if (read.steps.size() != 1) return "not one dump";
    return BrokenInvariant(read.steps[0], control, fireload::kItalianSeparators).value_or("holds");
}

// Replaces the first occurrence of `from` in the consistent window. `from` must occur, because
// otherwise find returns npos and std::string::replace throws std::out_of_range.
std::string Changed(const std::string& from, const std::string& to) {
    std::string output = kConsistent;
    output.replace(output.find(from), from.size(), to);
    return output;
}

// Each case alters one field of a window that holds. The checker must name that field. For
// example, unticking factor 27 makes the index of the ticked factors "", while Edit3 still shows
// "-12,00".
TEST(BrokenInvariant, NamesTheFirstFieldThatDisagrees) {
    const struct {
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"Edit1 \"340,00\"", "Edit1 \"341,00\"",
         "Edit1 shows \"341,00\" beside the room use \"Alberghi\", whose load is \"340,00\""},
        {"Edit2 \"18,40\"", "Edit2 \"18,41\"",
         "Edit2 shows \"18,41\" but must show \"18,40\" (the wood equivalent of Edit1 \"340,00\")"},
        {"ticked \"27\"", "ticked \"\"",
         "Edit3 shows \"-12,00\" but must show \"\" (the index of the ticked factors)"},
        {"Edit4 \"0,57\"", "Edit4 \"0,58\"",
         "Edit4 shows \"0,58\" but must show \"0,57\" (the coefficient of Edit3 \"-12,00\")"},
        {"Edit5 \"10,49\"", "Edit5 \"10,48\"",
         "Edit5 shows \"10,48\" but must show \"10,49\" (the class from Edit2 \"18,40\" and Edit4 "
         "\"0,57\")"},
        {"Edit6 \"R 15\"", "Edit6 \"R 30\"",
         "Edit6 shows \"R 30\" but must show \"R 15\" (the designation of Edit5 \"10,49\" for "
         "ComboBox2 \"Resistenza meccanica\")"},
        {"ComboBox2 \"Resistenza meccanica\"", "ComboBox2 \"resistenza meccanica\"",
         "Edit6 shows \"R 15\" but must show \"\" (the designation of Edit5 \"10,49\" for "
         "ComboBox2 "
         "\"resistenza meccanica\")"},
        {"ComboBox3 \"\"", "ComboBox3 \"Abiti\"",
         "ComboBox1 \"Alberghi\" and ComboBox3 \"Abiti\" both hold text"},
        // What only the program's own check of a file looks at.
        {"Label11 \"Quantità:\"", "Label11 \"Quantità, mc:\"",
         "the figure check finds Label11 \"Quantità, mc:\" where it computes \"Quantità:\""},
    };
    // The unaltered window must hold first, so each case's broken sentence comes from its one edit
    // alone.
    EXPECT_EQ(Checked(kConsistent, "Edit7"), "holds");
    for (const auto& c : cases)
        EXPECT_EQ(Checked(Changed(c.from, c.to), "Edit7"), c.expected) << c.to;
}

// An event line goes before the dump of the same step. Overflow after Edit7 and "'12a'" after
// Edit8 pass, because the material route may raise them. An empty quote and "'12,5'" fail, because
// '12,5' is a number in these separators. Any box after CheckListBox1 fails. Lines the reader does
// not know are reported as they stand.
TEST(BrokenInvariant, TakesErrorBoxesOnlyFromTheMaterialRoute) {
    const struct {
        const char* event;
        const char* control;
        const char* expected;
    } cases[] = {
        {"error \"Floating point overflow.\"", "Edit7", "holds"},
        {"error \"'12a' is not a valid floating point value.\"", "Edit8", "holds"},
        {"error \"'' is not a valid floating point value.\"", "Edit8",
         "an error box no calculation raises: error \"'' is not a valid floating point "
         "value.\""},
        {"error \"Floating point overflow.\"", "CheckListBox1",
         "an error box after an action on CheckListBox1: error \"Floating point overflow.\""},
        {"error \"'12,5' is not a valid floating point value.\"", "Edit7",
         "an error box no calculation raises: error \"'12,5' is not a valid floating point "
         "value.\""},
        {"about shown", "Button1", "holds"},
        {"mismatch Edit1", "Edit7", "unexpected output line: mismatch Edit1"},
    };
    // The control the step acted on decides which error boxes are allowed, so the same window is
    // checked under each case's control.
    for (const auto& c : cases)
        EXPECT_EQ(Checked(std::string(c.event) + "\n" + kConsistent, c.control), c.expected)
            << c.event;
}

}  // namespace
}  // namespace soak
