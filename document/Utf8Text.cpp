// SPDX-License-Identifier: MIT
#include "document/Utf8Text.h"

#include <cstdint>
#include <cstring>

#include "fireload/Utf8CodePoint.h"

namespace document {

namespace {

// Continuation bytes have the form 10xxxxxx.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The code point of the character at `at`, or nothing when the bytes there
// are not one well-formed character.
std::optional<char32_t> DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    // The lead byte's high bits give the length: 110xxxxx gives 2, 1110xxxx gives 3, 11110xxx
    // gives 4. A continuation byte or F8 to FF gives 0 and is refused, as is a sequence running
    // past the end.
    const auto lead = static_cast<unsigned char>(text[at]);
    length = lead < 0x80           ? 1
             : (lead >> 5) == 0x6  ? 2
             : (lead >> 4) == 0xE  ? 3
             : (lead >> 3) == 0x1E ? 4
                                   : 0;
    if (length == 0 || text.size() - at < length) return std::nullopt;
    // 0x7F >> length keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuation(text[at + k])) return std::nullopt;
        code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    // Each length has a smallest code point it may spell, so shorter forms are refused: C0 AF
    // decodes to 0x2F, below 0x80, and is overlong. F4 90 80 80 decodes to 0x110000, which is past
    // the limit.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); at += length) {
        // ASCII is the common case: eight bytes at a time, without decoding.
        std::uint64_t eight = 0;
        // memcpy reads eight bytes without alignment. Byte order does not matter, since the mask
        // tests the high bit of each byte.
        if (text.size() - at >= sizeof eight) {
            std::memcpy(&eight, text.data() + at, sizeof eight);
            if ((eight & kHighBits) == 0) {
                length = sizeof eight;
                continue;
            }
        }
        // A byte below 0x80 is one character; this also covers the tail shorter than eight bytes.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            length = 1;
            continue;
        }
        // DecodeAt sets `length` to the character's byte count, which advances the loop.
        if (!DecodeAt(text, at, length)) return false;
    }
    return true;
}

std::size_t Utf8Length(char leadByte) {
    const auto lead = static_cast<unsigned char>(leadByte);
    // No validation is done here: a continuation or invalid byte counts as 1, so callers always
    // advance.
    return (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

std::optional<char32_t> SingleCodePoint(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t length = 0;
    const std::optional<char32_t> code = DecodeAt(text, 0, length);
    // The decoded length must cover the whole text: "ab" decodes 'a' with length 1 out of 2 and is
    // refused.
    if (!code || length != text.size()) return std::nullopt;
    return code;
}

std::string Utf8Encoded(char32_t c) {
    return std::string(fireload::Utf8CodePoint(c).view());
}

std::string Abbreviated(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < characters; ++count)
        at += Utf8Length(text[at]);
    if (at >= text.size()) return std::string(text);
    return std::string(text.substr(0, at)) + "…";
}

}  // namespace document
