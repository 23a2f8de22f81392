// SPDX-License-Identifier: MIT
#include "tools/ReplayKeys.h"

#include <QList>
#include <algorithm>
#include <array>
#include <string_view>

namespace replay {

namespace {

struct NamedKey {
    std::string_view name;
    Qt::Key key;
    const char* text;  // what the key types without modifiers
};

// The Qt key of each name the script language knows, in kKeyNames' order.
constexpr std::array<NamedKey, kKeyNames.size()> kNamedKeys = {{
    {"Backspace", Qt::Key_Backspace, "\b"},
    {"Delete", Qt::Key_Delete, "\x7f"},
    {"Space", Qt::Key_Space, " "},
    {"Enter", Qt::Key_Return, "\r"},
    {"Escape", Qt::Key_Escape, "\x1b"},
    {"Tab", Qt::Key_Tab, "\t"},
    {"Up", Qt::Key_Up, ""},
    {"Down", Qt::Key_Down, ""},
    {"Left", Qt::Key_Left, ""},
    {"Right", Qt::Key_Right, ""},
    {"Home", Qt::Key_Home, ""},
    {"End", Qt::Key_End, ""},
    {"PageUp", Qt::Key_PageUp, ""},
    {"PageDown", Qt::Key_PageDown, ""},
    {"Insert", Qt::Key_Insert, ""},
    {"F1", Qt::Key_F1, ""},
    {"F2", Qt::Key_F2, ""},
    {"F3", Qt::Key_F3, ""},
    {"F4", Qt::Key_F4, ""},
    {"F5", Qt::Key_F5, ""},
    {"F6", Qt::Key_F6, ""},
    {"F7", Qt::Key_F7, ""},
    {"F8", Qt::Key_F8, ""},
    {"F9", Qt::Key_F9, ""},
    {"F10", Qt::Key_F10, ""},
    {"F11", Qt::Key_F11, ""},
    {"F12", Qt::Key_F12, ""},
}};

// A name the parser accepts but this table lacks would be pressed as its
// first letter; a missing row leaves an empty name here and fails the build.
constexpr bool NamesAgree() {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
        if (kNamedKeys[i].name != kKeyNames[i]) return false;
    }
    return true;
}
static_assert(NamesAgree(), "kNamedKeys must name the keys of kKeyNames, in the same order");

// Shift+Tab arrives as Backtab, as from a real keyboard.
Qt::Key WithShift(Qt::Key key, bool shift) {
    return shift && key == Qt::Key_Tab ? Qt::Key_Backtab : key;
}

}  // namespace

QtKeyPress ToQtKeyPress(const KeyChord& chord) {
    Qt::KeyboardModifiers modifiers;
    if (chord.ctrl) modifiers |= Qt::ControlModifier;
    if (chord.shift) modifiers |= Qt::ShiftModifier;
    if (chord.alt) modifiers |= Qt::AltModifier;
    const bool command = chord.ctrl || chord.alt;
    const auto named =
        std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                     [&chord](const NamedKey& key) { return key.name == chord.key; });
    if (named != kNamedKeys.end()) {
        return {WithShift(named->key, chord.shift),
                command ? QString() : QString::fromLatin1(named->text), modifiers};
    }
    // One letter or digit: its key code is the character's own.
    const QChar character = QChar::fromLatin1(chord.key.at(0));
    QString text;
    if (!command) text = chord.shift ? character.toUpper() : character.toLower();
    return {static_cast<Qt::Key>(character.toUpper().unicode()), text, modifiers};
}

std::vector<QtKeyPress> KeyPressesTyping(const QString& text) {
    std::vector<QtKeyPress> presses;
    for (const uint code : text.toUcs4()) {
        if (code == '\n') {
            presses.push_back({Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier});
        } else if (code == '\t') {
            presses.push_back({Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier});
        } else {
            const char32_t character = code;
            const QString typed = QString::fromUcs4(&character, 1);
            // Qt names a key by the upper case of what it types; keys beyond
            // Latin-1 have no name of their own.
            const QString upper = typed.toUpper();
            const Qt::Key key = code < 0x100 && upper.size() == 1
                                    ? static_cast<Qt::Key>(upper.at(0).unicode())
                                    : Qt::Key_unknown;
            presses.push_back({key, typed, Qt::NoModifier});
        }
    }
    return presses;
}

}  // namespace replay
