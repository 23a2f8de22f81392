// SPDX-License-Identifier: MIT
#include "tools/soak/SoakActions.h"

#include <array>
#include <cctype>
#include <string_view>

#include "classification/FireResistance.h"
#include "fireload/MaterialCatalogue.h"
#include "fireload/RoomUseCatalogue.h"
#include "tools/ReplayScript.h"

namespace soak {

namespace {

// Encodes code points below 0x10000 as one to three UTF-8 bytes. For example, U+002C gives the
// single byte 0x2C, and U+202F gives E2 80 AF.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

using replay::Quoted;

// Controls a person types in; the read-only ones only take the focus.
constexpr std::array kTypedControls = {"Edit7", "Edit8", "ComboBox1", "ComboBox3", "ComboBox2"};
// Read-only fields that the generator still sends Backspace and pastes to (see the roll below 89
// in Next).
constexpr std::array kReadOnly = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
// Backspace appears three times and Delete twice, so deletions are drawn more often than the other
// keys.
constexpr std::array kEditKeys = {
    "Backspace", "Backspace",  "Backspace", "Delete", "Delete", "Home",      "End",   "Left",
    "Right",     "Shift+Home", "Shift+End", "Ctrl+A", "Ctrl+X", "Ctrl+Z",    "Space", "Enter",
    "Escape",    "Tab",        "Shift+Tab", "Up",     "Down",   "Shift+Left"};
// Texts typed by mistake as a quantity or an area. Some of them are multi-byte UTF-8.
constexpr std::array kJunk = {"abc", "3 kg", "-7",    "1e3", "x",   " ",    "€", "Quantità",
                              "+",   "--5",  "12 34", "N/A", "1/2", "0x1F", "∞"};
constexpr std::array kAboutInside = {
    "about click Label1", "about click Label5",  "about click Label9",  "about click Label16",
    "about key Tab",      "about click Label12", "about key Shift+Tab", "about key Shift+Escape"};
constexpr std::array kAboutClose = {"about click Button1", "about click Panel1",
                                    "about click Panel2",  "about click ProgramIcon",
                                    "about key Alt+C",     "about key Escape"};

}  // namespace

// The separators are stored as UTF-8 text, so that Number can splice them into figures. The seed
// sequence mixes both 32-bit halves of the seed and of the chunk number. Each chunk's stream
// therefore depends on (seed, chunk) alone, and that is what lets a single chunk be generated
// again.
ActionGenerator::ActionGenerator(std::uint64_t seed, std::uint64_t chunk,
                                 fireload::NumberSeparators separators)
    : decimal_(Utf8(separators.decimal)), thousands_(Utf8(separators.thousands)) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(chunk),
                           static_cast<std::uint32_t>(chunk >> 32)};
    random_.seed(sequence);
}

// Each digit is drawn independently, so leading zeros can occur.
std::string ActionGenerator::Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + Below(10)));
    return digits;
}

// What people type as a quantity or an area, in the run's separators, and
// what they type by mistake.
std::string ActionGenerator::Number() {
    // Twenty equally likely cases, several sharing a branch. Cases 0–3 (20%) give plain integers
    // from 1 to 999, and cases 17–19 (15%) give integers from 0 to 99999.
    switch (Below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return std::to_string(1 + Below(999));
        case 4:
        case 5:
            return std::to_string(Below(100)) + decimal_ + Digits(1 + Below(2));
        case 6:
            // A grouped figure: 1–99, the thousands separator, three digits, the decimal
            // separator, then two digits.
            return std::to_string(1 + Below(99)) + thousands_ + Digits(3) + decimal_ + Digits(2);
        case 7:
        case 8:
            return Digits(1);
        case 9: {
            constexpr std::array kZeros = {"0", "00", "0,00", "0.00", "000"};
            // One time in four, the decimal separator alone. Otherwise one of the fixed zero
            // spellings, whose "0,00" and "0.00" do not follow the run's locale.
            return OneIn(4) ? decimal_ : kZeros[Below(kZeros.size())];
        }
        case 10:
        case 11:
            return kJunk[Below(kJunk.size())];
        case 12:  // huge: past the range of a double now and then
            // The leading '9' keeps the figure from starting with zero. One time in three it has
            // 301–400 digits, which passes the largest double once there are more than 309.
            // Otherwise it has 16–55 digits.
            return Digits(OneIn(3) ? 300 + Below(100) : 15 + Below(40)).insert(0, 1, '9');
        case 13:  // minute
            // "0", the decimal separator, 5–64 zeros, then a final 1.
            return "0" + decimal_ + std::string(5 + Below(60), '0') + "1";
        case 14:  // the other locale's way of writing it
            // The decimal separator not in use: "." when the run uses ",", and "," otherwise.
            return std::to_string(1 + Below(99)) + (decimal_ == "," ? "." : ",") + Digits(2);
        case 15:
            // Three digits with two decimal separators between them.
            return Digits(1) + decimal_ + Digits(1) + decimal_ + Digits(1);
        case 16:
            // "1" followed by 0–24 zeros.
            return std::string(Below(25), '0').insert(0, 1, '1');
        default:
            return std::to_string(Below(100000));
    }
}

// A beginning of a catalogue name as a person types it, in its own case, in
// small letters or in capitals; now and then with a slip at the end.
std::string ActionGenerator::NameTyped(std::string_view name) {
    // Prefix length from 1 to min(size, 10). The name must not be empty, since Below(0) would
    // build a distribution over an empty range.
    std::size_t length = 1 + Below(std::min<int>(static_cast<int>(name.size()), 10));
    // Whole characters only: never cut inside an accented letter.
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        ++length;
    // The loop above moves the cut past UTF-8 continuation bytes (10xxxxxx). A cut that lands
    // inside an accented letter therefore keeps the whole letter.
    std::string typed(name.substr(0, length));
    // Letter case changes only for ASCII letters; accented ones stay.
    const int letterCase = Below(3);
    for (char& c : typed) {
        if (static_cast<unsigned char>(c) >= 0x80) continue;
        if (letterCase == 1) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (letterCase == 2) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // One time in eight, a stray letter goes after the prefix.
    if (OneIn(8)) typed += "q";
    return typed;
}

std::string ActionGenerator::Characteristic() {
    // Draws from the first three entries of Characteristics.
    std::string text(classification::Characteristics[Below(3)]);
    switch (Below(5)) {
        case 0:
            text[0] = 'r';
            break;  // a small initial: no characteristic
        case 1:
            // A prefix of 1–12 characters. substr clamps the count, so a text shorter than that
            // comes out whole.
            text = text.substr(0, 1 + Below(12));
            break;
        case 2:
            text += " ";
            break;
        default:
            break;  // the whole text, typed
    }
    return text;
}

Step ActionGenerator::Key() {
    // Keystrokes go only to the controls a person types in, and the step records that control as
    // the one acted on.
    const char* control = kTypedControls[Below(kTypedControls.size())];
    return {{std::string("key ") + control + " " + kEditKeys[Below(kEditKeys.size())]}, control};
}

// Opened with the button or Alt+A; clicks on texts leave it open, the
// picture, the panels, "&Chiudi", Alt+C and Escape close it.
Step ActionGenerator::About() {
    // The step's control is "Button1" even when Alt+A is pressed in Edit7. An error box during the
    // episode is therefore traced to the About route, not to the material route.
    Step step{{OneIn(2) ? "click Button1" : "key Edit7 Alt+A"}, "Button1"};
    // Zero to three lines that keep the dialog open, then exactly one closing line, so each
    // episode ends with the dialog closed.
    for (int i = Below(4); i > 0; --i)
        step.lines.push_back(kAboutInside[Below(kAboutInside.size())]);
    step.lines.push_back(kAboutClose[Below(kAboutClose.size())]);
    return step;
}

Step ActionGenerator::Next() {
    const auto& uses = fireload::RoomUseCatalogue;
    const auto& materials = fireload::MaterialCatalogue;
    // The roll splits 100 into shares: pick a room use 9, type one 5, pick a material 5, type one
    // 4, type a number 14, paste one 5, key 10, clear 4, tick 16, select 2, list key 1, pick a
    // characteristic 6, type one 4, paste into a name box 2, read-only 2, About 1, and one digit
    // 10.
    const int roll = Below(100);
    if (roll < 9) return {{"pick ComboBox1 " + Quoted(uses[Below(uses.size())].name)}, "ComboBox1"};
    if (roll < 14)
        return {{"type ComboBox1 " + Quoted(NameTyped(uses[Below(uses.size())].name))},
                "ComboBox1"};
    if (roll < 19)
        return {{"pick ComboBox3 " + Quoted(materials[Below(materials.size())].name)}, "ComboBox3"};
    if (roll < 23)
        return {{"type ComboBox3 " + Quoted(NameTyped(materials[Below(materials.size())].name))},
                "ComboBox3"};
    if (roll < 37) {
        const char* edit = OneIn(2) ? "Edit7" : "Edit8";
        return {{std::string("type ") + edit + " " + Quoted(Number())}, edit};
    }
    if (roll < 42) {
        const char* edit = OneIn(2) ? "Edit7" : "Edit8";
        return {{std::string("paste ") + edit + " " + Quoted(Number())}, edit};
    }
    if (roll < 52) return Key();
    if (roll < 56) {
        const char* control = kTypedControls[Below(kTypedControls.size())];
        return {{std::string("clear ") + control}, control};
    }
    if (roll < 72) return {{"check " + std::to_string(Below(40))}, "CheckListBox1"};
    if (roll < 74) return {{"select " + std::to_string(Below(40))}, "CheckListBox1"};
    if (roll < 75) {
        constexpr std::array kListKeys = {"Space", "Up", "Down", "Home", "End"};
        return {{std::string("key CheckListBox1 ") + kListKeys[Below(kListKeys.size())]},
                "CheckListBox1"};
    }
    if (roll < 81)
        return {{"pick ComboBox2 " + Quoted(classification::Characteristics[Below(3)])},
                "ComboBox2"};
    if (roll < 85) return {{"type ComboBox2 " + Quoted(Characteristic())}, "ComboBox2"};
    if (roll < 87) {
        const bool roomUse = OneIn(2);
        const char* control = roomUse ? "ComboBox1" : "ComboBox3";
        std::string text = roomUse ? std::string(uses[Below(uses.size())].name)
                                   : std::string(materials[Below(materials.size())].name);
        // Half of these pastes put a number into the name box instead of a name.
        if (OneIn(2)) text = Number();
        return {{std::string("paste ") + control + " " + Quoted(text)}, control};
    }
    if (roll < 89) {
        const char* control = kReadOnly[Below(kReadOnly.size())];
        const std::string line = OneIn(2) ? std::string("key ") + control + " Backspace"
                                          : std::string("paste ") + control + " \"1\"";
        return {{line}, control};
    }
    if (roll < 90) return About();
    // Most of the rest: one more keystroke in a quantity or an area.
    const char* edit = OneIn(2) ? "Edit7" : "Edit8";
    return {{std::string("type ") + edit + " " + Quoted(Digits(1))}, edit};
}

// A dump follows each step's lines, so the n-th dump in the output belongs to the n-th step. An
// About episode's several lines share one dump.
std::string ScriptOf(const std::vector<Step>& steps) {
    std::string script;
    for (const Step& step : steps) {
        for (const std::string& line : step.lines) script += line + "\n";
        script += "dump\n";
    }
    return script;
}

}  // namespace soak
