// SPDX-License-Identifier: MIT
#pragma once

// Colours and clips shared by the reader's tests.

#include <cstdint>
#include <vector>

#include "tests/avi/AviWriter.h"

namespace avi::test {

inline constexpr std::uint32_t kGrey = 0xD4D0C8;  // palette entry 0 of the palettised clips
inline constexpr std::uint32_t kOrange = 0xFF8000;
inline constexpr std::uint32_t kYellow = 0xFFFF00;
inline constexpr std::uint32_t kBrown = 0x402000;

constexpr std::uint32_t Opaque(std::uint32_t rgb) {
    return 0xFF000000u | rgb;
}

// 3 x 2 pixels at 8 bits, palette grey, orange, yellow, brown, stored
// bottom-up; two frames: {0,1,2, 3,3,3} and {1,2,0, 3,3,3} (stored rows).
ClipPlan Palette8Clip();

// 4 x 3 pixels, BI_RLE8 with the palette above, three frames: the first
// with runs, absolute mode, end of line and a delta; the second a delta
// frame over it; the third only an end of bitmap.
ClipPlan Rle8Clip();

// One-frame clips: 3 x 2 at 24 bits (rows padded from 9 to 12 bytes);
// 3 x 2 at 16 bits (red, green, blue with the unused top bit set; mid grey,
// black, white); 2 x 1 at 32 bits with the unused fourth byte set.
ClipPlan Rgb24Clip();
ClipPlan Rgb16Clip();
ClipPlan Rgb32Clip();

// 6 x 2 pixels, BI_RLE4 with the palette above, one frame: runs, absolute
// mode with an odd count of nibbles, end of line, a delta, end of bitmap.
ClipPlan Rle4Clip();

// Clips of `frames` frames, each of them only an end of bitmap.
ClipPlan EmptyRle8Clip(int width, int height, std::size_t frames);

}  // namespace avi::test
