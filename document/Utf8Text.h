// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 as the calculation's texts and files use it: strict, so that a file
// that reads as valid here shows in the window exactly as written.
namespace document {

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no
// truncated sequence, no overlong form, no surrogate, nothing past U+10FFFF.
//   IsUtf8("Quantità") -> true       IsUtf8("\xC3") -> false (cut short)
//   IsUtf8("\xC0\xAF") -> false (an overlong '/')
//   IsUtf8("\xED\xA0\x80") -> false (U+D800)   IsUtf8("\xF4\x90\x80\x80") -> false
bool IsUtf8(std::string_view text);

// The length in bytes of the character that the lead byte begins: 1 to 4,
// or 1 for a byte that begins none (so that a scan always moves on).
std::size_t Utf8Length(char leadByte);

// The code point that a text of exactly one character spells; nothing for
// an empty text, two characters or more, or bytes that are not UTF-8.
//   SingleCodePoint(",") -> U','    SingleCodePoint("\u202F") -> U+202F
//   SingleCodePoint("ab") -> nothing
std::optional<char32_t> SingleCodePoint(std::string_view text);

// The UTF-8 bytes of a code point. A value that is no Unicode character (a
// surrogate, or past U+10FFFF) is written as U+FFFD, as the number texts
// write it.   Utf8Encoded(U'\u202F') -> "\xE2\x80\xAF"
std::string Utf8Encoded(char32_t codePoint);

// At most `characters` characters of a valid UTF-8 text, followed by "…"
// when some were left out; for quoting a piece of input in a message.
//   Abbreviated("Edit9", 40) -> "Edit9"    Abbreviated("àèìòù", 2) -> "àè…"
std::string Abbreviated(std::string_view text, std::size_t characters);

}  // namespace document
