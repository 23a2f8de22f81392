// SPDX-License-Identifier: MIT
#include "tests/avi/ClipFixtures.h"

namespace avi::test {

ClipPlan Palette8Clip() {
    ClipPlan plan;
    plan.width = 3;
    plan.height = 2;
    plan.bitsPerPixel = 8;
    plan.palette = {kGrey, kOrange, kYellow, kBrown};
    const std::uint32_t first[] = {0, 1, 2, 3, 3, 3};
    const std::uint32_t second[] = {1, 2, 0, 3, 3, 3};
    plan.frames = {PackRows(3, 2, 8, first), PackRows(3, 2, 8, second)};
    return plan;
}

ClipPlan Rle8Clip() {
    ClipPlan plan;
    plan.width = 4;
    plan.height = 3;
    plan.bitsPerPixel = 8;
    plan.compression = kBiRle8;
    plan.palette = {kGrey, kOrange, kYellow, kBrown};
    plan.frames = {
        // row 0: a run of four 1; row 1: absolute 2 3 2 (padded), a run of one 1;
        // row 2: one 3, a delta over two pixels, one 2; end of bitmap.
        {4, 1, 0, 0, 0, 3, 2, 3, 2, 0, 1, 1, 0, 0, 1, 3, 0, 2, 2, 0, 1, 2, 0, 1},
        // a delta to row 1, x 1; two 0; end of line; absolute 1 1 1; end of
        // bitmap, then a stray byte that is never read (the chunk is odd-sized).
        {0, 2, 1, 1, 2, 0, 0, 0, 0, 3, 1, 1, 1, 0, 0, 1, 0xEE},
        {0, 1},
    };
    return plan;
}

ClipPlan Rgb24Clip() {
    ClipPlan plan;
    plan.width = 3;  // 9 bytes a row, stored as 12
    plan.height = 2;
    plan.bitsPerPixel = 24;
    const std::uint32_t rows[] = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203};
    plan.frames = {PackRows(3, 2, 24, rows)};
    return plan;
}

ClipPlan Rgb16Clip() {
    ClipPlan plan;
    plan.width = 3;
    plan.height = 2;
    plan.bitsPerPixel = 16;
    // Red, green, blue with the unused top bit set; mid grey, black, white.
    const std::uint32_t rows[] = {0x7C00, 0x03E0, 0x801F, 0x4210, 0x0000, 0x7FFF};
    plan.frames = {PackRows(3, 2, 16, rows)};
    return plan;
}

ClipPlan Rgb32Clip() {
    ClipPlan plan;
    plan.width = 2;
    plan.height = 1;
    plan.bitsPerPixel = 32;
    const std::uint32_t rows[] = {0x7F112233, 0x00445566};  // the fourth byte is ignored
    plan.frames = {PackRows(2, 1, 32, rows)};
    return plan;
}

ClipPlan Rle4Clip() {
    ClipPlan plan;
    plan.width = 6;
    plan.height = 2;
    plan.bitsPerPixel = 4;
    plan.compression = kBiRle4;
    plan.palette = {kGrey, kOrange, kYellow, kBrown};
    // row 0: a run of 1 2 1, absolute 3 2 1; end of line; a delta over one
    // pixel; absolute 1 2 3 1 2 (five nibbles, padded to four bytes); end of bitmap.
    plan.frames = {
        {3, 0x12, 0, 3, 0x32, 0x10, 0, 0, 0, 2, 1, 0, 0, 5, 0x12, 0x31, 0x20, 0x00, 0, 1}};
    return plan;
}

ClipPlan EmptyRle8Clip(int width, int height, std::size_t frames) {
    ClipPlan plan;
    plan.width = width;
    plan.height = height;
    plan.bitsPerPixel = 8;
    plan.compression = kBiRle8;
    plan.palette = {kGrey};
    plan.frames.assign(frames, {0, 1});
    return plan;
}

}  // namespace avi::test
