// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

// The calculations' texts are UTF-8; the controls hold QStrings. A text is
// taken whole: Qt's own conversion drops a byte-order mark at the start,
// which would make the window show another text than the file or the
// calculation holds (and the figure check then disagree with the window).
// Decision: a text is kept whole, a byte-order mark at its start included (docs/decisions.md)
inline QString FromUtf8(std::string_view utf8) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(kByteOrderMark)) {
        utf8.remove_prefix(kByteOrderMark.size());
        return QChar(0xFEFF) + QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
