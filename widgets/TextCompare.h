// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

// Whether a control's text equals a UTF-8 text, character for character,
// letter case included: the test every write makes before it changes anything.
inline bool SameText(const QString& current, std::string_view utf8) {
    return current == QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
