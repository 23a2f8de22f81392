// SPDX-License-Identifier: MIT
#pragma once

namespace fireload {

// The decimal and thousands separators of the user's locale, read once at
// start and handed to every conversion as a value. Each is one character
// (a Unicode code point; texts are UTF-8).
struct NumberSeparators {
    char32_t decimal = U'.';
    char32_t thousands = U',';

    friend bool operator==(const NumberSeparators&, const NumberSeparators&) = default;
};

// Decimal comma and thousands point: the settings the program is written for.
inline constexpr NumberSeparators kItalianSeparators{U',', U'.'};
// What a locale that yields nothing gives (and the C and English locales).
inline constexpr NumberSeparators kPointSeparators{U'.', U','};

}  // namespace fireload
