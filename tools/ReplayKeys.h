// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "tools/ReplayScript.h"

namespace replay {

// One key press as Qt delivers it: the key, the text it types, the modifiers.
struct QtKeyPress {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// The press of a named key or chord.
//   "A" -> Key_A typing "a";  "Shift+A" -> typing "A";  "Ctrl+A" -> no text
QtKeyPress ToQtKeyPress(const KeyChord& chord);

// One press for each character of a text: a new line presses Enter, a tab
// presses Tab, every other character types itself.
std::vector<QtKeyPress> KeyPressesTyping(const QString& text);

}  // namespace replay
