// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/QuotedText.h"
#include "document/Snapshot.h"

// The script language of calcolo-replay: one action per line, words
// separated by blanks, texts in double quotes with the escapes \" \\ \n \t
// (every other character stands for itself). Parsing is plain C++, apart
// from the window, so that it can be fuzzed on its own.
namespace replay {

// The key names a chord may end with, besides one letter or digit. The
// player's table of Qt keys (tools/ReplayKeys.cpp) is checked against this
// list when it compiles: a name in one list only would not build.
inline constexpr auto kKeyNames = std::to_array<std::string_view>(
    {"Backspace", "Delete", "Space", "Enter",  "Escape",   "Tab",    "Up",  "Down", "Left",
     "Right",     "Home",   "End",   "PageUp", "PageDown", "Insert", "F1",  "F2",   "F3",
     "F4",        "F5",     "F6",    "F7",     "F8",       "F9",     "F10", "F11",  "F12"});

// A key as the script names it: "Backspace", "A", "Ctrl+A", "Shift+Tab".
struct KeyChord {
    std::string key;  // a name from kKeyNames, or one letter or digit
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool operator==(const KeyChord&) const = default;
};

// What a control of the main window is, as far as a script is concerned.
enum class ControlKind {
    ComboBox,      // takes the focus, holds a text, has items to pick
    Edit,          // takes the focus, holds a text
    Label,         // shows a text
    CheckListBox,  // takes the focus
    Button,        // takes the focus, is clicked
    Ticks,         // what CheckListBox1 has ticked, read as "0,8"
};

struct MainControl {
    std::string_view name;
    ControlKind kind = ControlKind::Edit;
};

constexpr ControlKind KindOfField(document::FieldControl control) {
    switch (control) {
        case document::FieldControl::ComboBox:
            return ControlKind::ComboBox;
        case document::FieldControl::Label:
            return ControlKind::Label;
        case document::FieldControl::Edit:
            break;
    }
    return ControlKind::Edit;
}

// The window's fields (document/Snapshot.h), in the order dump prints them,
// then the marks and the controls that show no text.
constexpr auto MainControls() {
    std::array<MainControl, document::kWindowFields.size() + 4> controls{};
    std::size_t i = 0;
    for (const document::WindowField& field : document::kWindowFields)
        controls[i++] = {field.name, KindOfField(field.control)};
    controls[i++] = {document::kTickedName, ControlKind::Ticks};
    controls[i++] = {"CheckListBox1", ControlKind::CheckListBox};
    controls[i++] = {"Button1", ControlKind::Button};
    controls[i++] = {"Button2", ControlKind::Button};
    return controls;
}

// The controls of the main window a script names, in the order dump prints
// those that show a text. The names are the layout's
// (resources/layouts/TorvelaMainUnit.ui), and its widgets are of these kinds;
// a test holds the two together, and the player stops the script on a name
// the window lacks.
inline constexpr auto kMainControls = MainControls();

// The kind of the control named, or nothing for a name not in kMainControls.
std::optional<ControlKind> KindOf(std::string_view control);

// The controls of the About dialog a script clicks, as its layout names them
// (resources/layouts/QuendraAboutUnit.ui); the same test holds them together.
inline constexpr auto kAboutControls = std::to_array<std::string_view>(
    {"ProgramIcon", "Panel1",  "Panel2",  "Button1", "Label1",  "Label2", "Label3",
     "Label4",      "Label5",  "Label6",  "Label7",  "Label8",  "Label9", "Label10",
     "Label11",     "Label12", "Label13", "Label14", "Label15", "Label16"});

// A set of control kinds: those a verb may name.
class ControlKinds {
public:
    constexpr ControlKinds(std::initializer_list<ControlKind> kinds) {
        for (const ControlKind kind : kinds) bits_ |= Bit(kind);
    }
    constexpr bool Has(ControlKind kind) const { return (bits_ & Bit(kind)) != 0; }

private:
    static constexpr unsigned Bit(ControlKind kind) { return 1u << static_cast<unsigned>(kind); }
    unsigned bits_ = 0;
};

// The fields of the design fire load's window that `compartment set` types
// in, and the columns of its inventory that `compartment cell` sets, in the
// table's order.
inline constexpr auto kCompartmentFields =
    std::to_array<std::string_view>({"name", "area", "value", "reason"});
inline constexpr auto kCompartmentColumns =
    std::to_array<std::string_view>({"material", "quantity", "unit", "heat", "m", "psi"});

// What expect reads and dump prints.
inline constexpr ControlKinds kShowingText = {ControlKind::ComboBox, ControlKind::Edit,
                                              ControlKind::Label, ControlKind::Ticks};

// One action per verb, each with the arguments its verb takes.
namespace act {
struct Pick {
    std::string control;
    std::string item;
    bool operator==(const Pick&) const = default;
};
struct Type {
    std::string control;
    std::string text;
    bool operator==(const Type&) const = default;
};
struct Key {
    std::string control;
    KeyChord key;
    bool operator==(const Key&) const = default;
};
struct Paste {
    std::string control;
    std::string text;
    bool operator==(const Paste&) const = default;
};
struct Clear {
    std::string control;
    bool operator==(const Clear&) const = default;
};
struct Check {  // a click in the factor's tick box
    int factor = 0;
    bool operator==(const Check&) const = default;
};
struct Select {  // a click on the factor's text, beside the tick box
    int factor = 0;
    bool operator==(const Select&) const = default;
};
struct Click {
    std::string control;
    bool operator==(const Click&) const = default;
};
struct Dump {
    bool operator==(const Dump&) const = default;
};
struct Expect {
    std::string control;  // "ticked" for the ticks of CheckListBox1
    std::string text;
    bool operator==(const Expect&) const = default;
};
struct Trace {
    bool on = false;
    bool operator==(const Trace&) const = default;
};
struct AboutClick {
    std::string control;  // of the About dialog
    bool operator==(const AboutClick&) const = default;
};
struct AboutKey {
    KeyChord key;
    bool operator==(const AboutKey&) const = default;
};
struct Open {
    std::string file;
    bool operator==(const Open&) const = default;
};
struct Save {
    std::string file;
    bool operator==(const Save&) const = default;
};
struct Report {
    std::string file;
    bool operator==(const Report&) const = default;
};
struct New {
    bool operator==(const New&) const = default;
};
// The calculation's data: `info FIELD "TEXT"` types TEXT into a field of
// the dialog "Dati del calcolo" (document::kProjectInfoFields) and
// confirms it; `info dump` prints them.
struct Info {
    std::string field;
    std::string text;
    bool operator==(const Info&) const = default;
};
struct InfoDump {
    bool operator==(const InfoDump&) const = default;
};

// The actions on the design fire load's window, `compartment VERB ...`.
struct CompartmentShow {
    bool operator==(const CompartmentShow&) const = default;
};
struct CompartmentClose {
    bool operator==(const CompartmentClose&) const = default;
};
struct CompartmentSet {
    std::string field;  // of kCompartmentFields
    std::string text;
    bool operator==(const CompartmentSet&) const = default;
};
struct CompartmentRisk {
    std::string risk;  // "I", "II" or "III"
    bool operator==(const CompartmentRisk&) const = default;
};
struct CompartmentSource {
    std::string source;  // a keyword of compartment::LoadSourceChoices
    bool operator==(const CompartmentSource&) const = default;
};
struct CompartmentControl {
    int control = 0;  // 0 for none, or n of δn1 to δn6
    bool operator==(const CompartmentControl&) const = default;
};
struct CompartmentMeasure {
    int measure = 0;  // n of δn7 to δn10
    bool operator==(const CompartmentMeasure&) const = default;
};
struct CompartmentCell {
    int row = 0;         // from 1
    std::string column;  // of kCompartmentColumns
    std::string text;
    bool operator==(const CompartmentCell&) const = default;
};
struct CompartmentDelete {
    int row = 0;  // from 1
    bool operator==(const CompartmentDelete&) const = default;
};
struct CompartmentDump {
    bool operator==(const CompartmentDump&) const = default;
};
using CompartmentAct =
    std::variant<CompartmentShow, CompartmentClose, CompartmentSet, CompartmentRisk,
                 CompartmentSource, CompartmentControl, CompartmentMeasure, CompartmentCell,
                 CompartmentDelete, CompartmentDump>;
struct Compartment {
    CompartmentAct act;
    bool operator==(const Compartment&) const = default;
};
}  // namespace act

using Act = std::variant<act::Pick, act::Type, act::Key, act::Paste, act::Clear, act::Check,
                         act::Select, act::Click, act::Dump, act::Expect, act::Trace,
                         act::AboutClick, act::AboutKey, act::Open, act::Save, act::Report,
                         act::New, act::Info, act::InfoDump, act::Compartment>;

// The handlers of a std::visit on an Act, one for each kind of act.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Which g++ deduces on its own, and clang before 17 does not.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

struct Action {
    int line = 0;  // 1-based line of the script
    Act act;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

using ParseResult = std::variant<std::vector<Action>, ScriptError>;

//   ParseScript("pick ComboBox1 \"Alberghi\"\nexpect Edit1 \"340,00\"") -> two actions
//   ParseScript("jump Edit1")  -> ScriptError{1, "unknown action 'jump'"}
ParseResult ParseScript(std::string_view script);

// The act as one line of a script, which ParseScript reads back as the same
// act; modifiers in the order Ctrl, Shift, Alt:
//   act::Key{"Edit1", {"End", true, true}}  -> "key Edit1 Ctrl+Shift+End"
//   act::Expect{"ticked", "0,8"}            -> "expect ticked \"0,8\""
//   act::Compartment{act::CompartmentCell{2, "heat", "21"}}
//                                            -> "compartment cell 2 heat \"21\""
std::string ScriptLine(const Act& act);

// Texts in double quotes, shared with the .calcolo files (document/QuotedText.h):
//   Quoted("a\"b") -> "\"a\\\"b\""    Unquoted("\"a\\xb\"") -> nothing
using document::Quoted;
using document::Unquoted;

// The actions of a script file, or of standard input when path is null. A
// file that cannot be read, or a script error, is told on err as
// "line N: ..." and gives nothing.
std::optional<std::vector<Action>> LoadScript(const char* path, std::ostream& err);

}  // namespace replay
