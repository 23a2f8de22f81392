// SPDX-License-Identifier: MIT
#include "app/LocaleSeparators.h"

#include <QLocale>
#include <QString>
#include <cstdlib>

#include "widgets/Utf8.h"

std::string_view NumericLocaleName() {
    // A variable that is set but empty counts as unset. For example, with LC_ALL="" and LC_NUMERIC
    // set, LC_NUMERIC is returned.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // The view points at the environment's own string, as std::getenv returns it.
        if (value && *value) return value;
    }
    return {};
}

namespace {

char32_t FirstCodePoint(const QString& text, char32_t fallback) {
    // Converting to UCS-4 makes a separator outside the Basic Multilingual Plane a single code
    // point. An empty separator string gives the fallback.
    const QList<uint> codePoints = text.toUcs4();
    return codePoints.isEmpty() ? fallback : static_cast<char32_t>(codePoints.first());
}

}  // namespace

fireload::NumberSeparators SeparatorsOfLocale(std::string_view localeName) {
    const fireload::NumberSeparators fallback = fireload::kPointSeparators;
    // With no name there is no locale to ask, so Qt is not consulted.
    if (localeName.empty()) return fallback;
    const QLocale locale(FromUtf8(localeName));
    fireload::NumberSeparators separators{
        FirstCodePoint(locale.decimalPoint(), fallback.decimal),
        FirstCodePoint(locale.groupSeparator(), fallback.thousands)};
    // A locale without grouping would make the decimal point double as the
    // thousands separator; keep the two apart.
    if (separators.thousands == separators.decimal)
        separators.thousands = separators.decimal == U',' ? U'.' : U',';
    return separators;
}
