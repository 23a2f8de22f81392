// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace avi {

// A four-character code as the four bytes read in file order, little-endian:
// FourCc("RIFF") -> 0x46464952.
using FourCcValue = std::uint32_t;
constexpr FourCcValue FourCc(const char (&code)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])) << 24;
}

// Little-endian reads. The caller has checked that the bytes are there;
// a read past the end throws std::out_of_range rather than reading beyond.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at);
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at);
std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at);

// One chunk: an 8-byte header (code, size) and its data. A LIST's data
// starts with its list type, which is kept apart.
struct RiffChunk {
    FourCcValue id = 0;
    std::size_t begin = 0;     // first data byte, just after the header
    std::size_t size = 0;      // data size as declared, without the pad byte
    FourCcValue listType = 0;  // for "LIST" and "RIFF": the first four data bytes; else 0

    std::size_t HeaderAt() const { return begin - 8; }
    std::size_t End() const { return begin + size; }
    // The children of a LIST start after the list type.
    std::size_t ChildrenBegin() const { return begin + 4; }
};

// Walks the chunks laid one after another in bytes[begin, end), each padded
// to an even size. A walk stops at the first broken chunk: a header or data
// running past end, or a LIST too short to hold its type. A pad byte missing
// after the parent's last chunk is forgiven (some writers leave it out).
class ChunkWalker {
public:
    ChunkWalker(std::span<const std::uint8_t> bytes, std::size_t begin, std::size_t end);

    // The next chunk, or nullopt at the end or at a broken chunk.
    std::optional<RiffChunk> Next();
    bool Broken() const { return broken_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
    std::size_t end_;
    bool broken_ = false;
};

}  // namespace avi
