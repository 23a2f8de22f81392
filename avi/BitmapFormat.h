// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace avi {

enum class Compression { Rgb, Rle8, Rle4 };

// The frames' bitmap as the video stream's format (a BITMAPINFOHEADER with
// its palette) describes it.
struct BitmapFormat {
    int width = 0;
    int height = 0;        // rows as displayed, always positive
    bool bottomUp = true;  // rows stored bottom row first (a positive biHeight)
    int bitsPerPixel = 0;  // 4 (RLE4 only), 8, 16, 24 or 32
    Compression compression = Compression::Rgb;
    // 0xFFRRGGBB. Entries the file does not give stay opaque black, so any
    // stored index has a colour.
    std::array<std::uint32_t, 256> palette{};

    // Bytes per stored row of an uncompressed frame, padded to 4:
    // width 5 at 24 bits -> 16.
    std::size_t RowStride() const;
    // Bytes an uncompressed frame needs: RowStride() * height.
    std::size_t FrameBytes() const;
    // Where stored row `row` shows, counted from the top.
    std::size_t DisplayRow(std::size_t row) const;
};

// Reads a 'strf' chunk's data. Accepted: BI_RGB at 8 bits (palette after the
// header), 16 bits (5-5-5), 24 and 32 bits; BI_RLE8 at 8 bits and BI_RLE4 at
// 4 bits, both with their palette. The palette holds biClrUsed entries, or
// 2^bits when biClrUsed is 0; more entries than 2^bits, or a palette cut
// short by the chunk's end, is refused. Sides of 0 or past the limits in
// AviClip.h are refused; fileSize bounds the pixels an RLE frame may cover.
// Throws CannotOpenAvi.
BitmapFormat ParseBitmapFormat(std::span<const std::uint8_t> strf, std::size_t fileSize);

// Converts one stored row of an uncompressed frame (at least
// width * bits / 8 bytes) into `width` pixels 0xFFRRGGBB. 5-bit channels
// widen by repeating their top bits: 0x1F -> 0xFF, 0x10 -> 0x84.
void ConvertRow(const BitmapFormat& format, std::span<const std::uint8_t> row,
                std::span<std::uint32_t> pixels);

}  // namespace avi
