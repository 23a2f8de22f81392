// SPDX-License-Identifier: MIT
#pragma once

// Writes small AVI clips for the reader's tests and the fuzzer's seed corpus,
// laid out the way Windows' AVI writers lay them out: RIFF 'AVI ', LIST
// 'hdrl' (avih, one LIST 'strl' per stream), LIST 'movi', then idx1.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace avi::test {

inline constexpr std::uint32_t kBiRgb = 0;
inline constexpr std::uint32_t kBiRle8 = 1;
inline constexpr std::uint32_t kBiRle4 = 2;

struct ClipPlan {
    std::int32_t width = 2;
    std::int32_t height = 2;  // negative: a top-down bitmap
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = kBiRgb;
    std::uint32_t bitmapHeaderSize = 40;  // 108 or 124 for the later headers: zeros follow the 40
    std::vector<std::uint32_t> palette;   // 0xRRGGBB, written after the bitmap header
    std::vector<std::vector<std::uint8_t>> frames;  // each frame chunk's data as stored
    std::uint32_t microSecPerFrame = 100'000;
    std::optional<std::uint32_t> totalFrames;  // avih's frame count; by default frames.size()
    std::string frameCode = "00db";
    bool withIndex = true;
    bool indexFromFileStart = false;  // idx1 offsets from the file's start, not from 'movi'
    bool withJunk = false;            // odd-sized JUNK and unknown chunks at every level
    bool framesInRecLists = false;    // each frame inside its own LIST 'rec '
    bool audioStream = false;         // a second 'strl', of sound
};

std::vector<std::uint8_t> WriteClip(const ClipPlan& plan);

// One uncompressed frame: `values` are the stored pixels row by row in
// storage order (an index at 8 bits, a 5-5-5 word at 16, 0xRRGGBB at 24 and
// 32), each row padded to 4 bytes with zeros.
//   PackRows(3, 1, 8, {1, 2, 3}) -> {1, 2, 3, 0}
std::vector<std::uint8_t> PackRows(int width, int rows, int bits,
                                   std::span<const std::uint32_t> values);

// Where the first four-character code `code` lies at or after `from`;
// throws std::out_of_range when there is none.
std::size_t FindCode(std::span<const std::uint8_t> bytes, std::string_view code,
                     std::size_t from = 0);

// Overwrites four bytes, little-endian.
void PokeU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);

}  // namespace avi::test
