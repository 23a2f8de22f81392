// SPDX-License-Identifier: MIT
#include "avi/RiffChunk.h"

#include <algorithm>
#include <stdexcept>

namespace avi {

namespace {

// Throws unless `count` bytes start at `at`. The test is written as a subtraction so that `at +
// count` is never computed and cannot wrap.
void CheckRead(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    if (at > bytes.size() || bytes.size() - at < count) {
        throw std::out_of_range("read past the end of the clip");
    }
}

}  // namespace

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    CheckRead(bytes, at, 2);
    // Low byte first: the bytes {0x34, 0x12} read as 0x1234.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    CheckRead(bytes, at, 4);
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(ReadU32(bytes, at));
}

ChunkWalker::ChunkWalker(std::span<const std::uint8_t> bytes, std::size_t begin, std::size_t end)
    : bytes_(bytes), end_(std::min(end, bytes.size())) {
    // A begin past end is clamped to end, so the walk is empty and reads nothing.
    at_ = std::min(begin, end_);
}

// Reads the 8-byte header at at_ and checks that the declared size fits before end_. It then takes
// a LIST's or RIFF's type and moves past the data and its pad. Once broken_ is set, every later
// call returns nullopt.
std::optional<RiffChunk> ChunkWalker::Next() {
    if (broken_ || at_ == end_) {
        return std::nullopt;
    }
    if (end_ - at_ < 8) {
        broken_ = true;
        return std::nullopt;
    }
    RiffChunk chunk;
    chunk.id = ReadU32(bytes_, at_);
    chunk.size = ReadU32(bytes_, at_ + 4);
    chunk.begin = at_ + 8;
    // The size is tested against the room left, not added to begin, so a size near 2^32 cannot
    // wrap past end_.
    if (chunk.size > end_ - chunk.begin) {
        broken_ = true;
        return std::nullopt;
    }
    if (chunk.id == FourCc("LIST") || chunk.id == FourCc("RIFF")) {
        if (chunk.size < 4) {
            broken_ = true;
            return std::nullopt;
        }
        chunk.listType = ReadU32(bytes_, chunk.begin);
    }
    // An odd size skips one pad byte: a chunk at 0 of size 5 leaves at_ at 14 (8 + 5 + 1). The
    // clamp to end_ forgives a missing pad after the last chunk.
    at_ = std::min(chunk.End() + (chunk.size & 1), end_);
    return chunk;
}

}  // namespace avi
