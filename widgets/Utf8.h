// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

// The calculations' texts are UTF-8; the controls hold QStrings.
inline QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
