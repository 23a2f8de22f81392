// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace avi {

// Walks one RLE8 or RLE4 frame, the run-length coding of Windows bitmaps,
// calling paint(row, x, count, first, second) for each run of pixels: the
// run alternates the palette indices first, second (in RLE8 they are equal).
// Rows are stored rows, 0 first. The stream is a list of byte pairs:
//   n v       (n > 0) a run of n pixels of index v (RLE4: the nibbles of v in turn)
//   0 0       end of line: go to the start of the next row
//   0 1       end of bitmap: the frame is complete
//   0 2 dx dy delta: move right dx and on dy rows; the pixels passed keep what they showed
//   0 n ...   (n >= 3) absolute mode: n indices follow (RLE4: n nibbles),
//             padded to an even number of bytes
// Returns true for a well-formed frame: it ends with end of bitmap and paints
// only inside width x height. The cursor may rest on the right edge or on the
// row just past the last one (an end of line after the last row is common),
// but not paint there. Bytes after the end of bitmap are ignored. Each step
// consumes at least two bytes, so the walk ends on any input.
//   {2, 7, 0, 1} on a 2 x 1 frame  -> true, paints (0, 0, 2, 7, 7)
//   {3, 7, 0, 1} on a 2 x 1 frame  -> false (the run passes the right edge)
//   {2, 7}                         -> false (no end of bitmap)
template <typename Paint>
bool WalkRle(std::span<const std::uint8_t> data, std::size_t width, std::size_t height,
             bool fourBit, Paint&& paint) {
    std::size_t at = 0;
    std::size_t x = 0;
    std::size_t row = 0;
    for (;;) {
        if (data.size() - at < 2) {
            return false;
        }
        const std::size_t count = data[at];
        const std::uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            if (row >= height || count > width - x) {
                return false;
            }
            const std::uint8_t first = fourBit ? value >> 4 : value;
            const std::uint8_t second = fourBit ? value & 0x0F : value;
            paint(row, x, count, first, second);
            x += count;
            continue;
        }
        switch (value) {
            case 0:
                x = 0;
                if (++row > height) {
                    return false;
                }
                break;
            case 1:
                return true;
            case 2: {
                if (data.size() - at < 2) {
                    return false;
                }
                const std::size_t dx = data[at];
                const std::size_t dy = data[at + 1];
                at += 2;
                if (dx > width - x || dy > height - row) {
                    return false;
                }
                x += dx;
                row += dy;
                break;
            }
            default: {
                const std::size_t pixels = value;
                std::size_t bytes = fourBit ? (pixels + 1) / 2 : pixels;
                bytes += bytes & 1;
                if (data.size() - at < bytes || row >= height || pixels > width - x) {
                    return false;
                }
                for (std::size_t i = 0; i < pixels; ++i) {
                    const std::uint8_t index =
                        fourBit ? (i % 2 == 0 ? data[at + i / 2] >> 4 : data[at + i / 2] & 0x0F)
                                : data[at + i];
                    paint(row, x + i, std::size_t{1}, index, index);
                }
                x += pixels;
                at += bytes;
                break;
            }
        }
    }
}

}  // namespace avi
