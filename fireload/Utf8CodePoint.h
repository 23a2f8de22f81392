// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace fireload {

// A code point as the UTF-8 bytes that spell it: how the number texts match
// and write a separator, and how every other text of a calculation writes one,
// so that all agree. A value that is no Unicode scalar value (a surrogate, or
// past U+10FFFF) stands for U+FFFD, for reading and writing alike.
//   Utf8CodePoint(U',').view()      -> ","
//   Utf8CodePoint(U'\u202F').view() -> "\xE2\x80\xAF"
//   Utf8CodePoint(0xD800).view()    -> "\xEF\xBF\xBD" (U+FFFD)
// Inline and without allocation: every number conversion builds one or two.
class Utf8CodePoint {
public:
    explicit Utf8CodePoint(char32_t c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
        if (c < 0x80) {
            bytes_[0] = static_cast<char>(c);
            size_ = 1;
        } else if (c < 0x800) {
            bytes_[0] = static_cast<char>(0xC0 | (c >> 6));
            bytes_[1] = static_cast<char>(0x80 | (c & 0x3F));
            size_ = 2;
        } else if (c < 0x10000) {
            bytes_[0] = static_cast<char>(0xE0 | (c >> 12));
            bytes_[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes_[2] = static_cast<char>(0x80 | (c & 0x3F));
            size_ = 3;
        } else {
            bytes_[0] = static_cast<char>(0xF0 | (c >> 18));
            bytes_[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes_[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes_[3] = static_cast<char>(0x80 | (c & 0x3F));
            size_ = 4;
        }
    }

    std::size_t size() const { return size_; }
    std::string_view view() const { return {bytes_.data(), size_}; }

    // Whether the character begins at byte `at` of the text. Matching these
    // bytes where a character may begin is matching whole code points: a lead
    // byte fixes the length of its character, and a character never begins
    // with a continuation byte, so it cannot match inside another character
    // or take half of one. A byte-by-byte scan therefore skips a foreign
    // multi-byte character whole.
    bool StartsAt(std::string_view text, std::size_t at) const {
        return text[at] == bytes_[0] && text.size() - at >= size_ &&
               std::memcmp(text.data() + at + 1, bytes_.data() + 1, size_ - 1) == 0;
    }

    // Writes the bytes so that they end just before `end`; returns the new start.
    char* PutBefore(char* end) const {
        end -= size_;
        std::memcpy(end, bytes_.data(), size_);
        return end;
    }

private:
    std::array<char, 4> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace fireload
