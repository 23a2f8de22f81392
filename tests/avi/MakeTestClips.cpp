// SPDX-License-Identifier: MIT
// Writes the clips the window's scenarios play as "Fuoco.avi" into a folder:
//   flame-rle8.avi   64 x 48, RLE8, six frames, a grey background
//   flame-24bit.avi  80 x 80, 24 bits, four frames
//   two-frames.avi   32 x 32, 8 bits, two frames
//   truncated.avi    flame-24bit.avi cut in the middle of its frames
//   not-a-clip.avi   a text file
//   window-size.avi  501 x 439, RLE8: as large as the window's client area
//   too-wide.avi     502 x 48, RLE8: one pixel wider than the window
//   too-tall.avi     64 x 440, RLE8: one pixel taller than the window
//
//   make-test-clips FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/avi/ClipFixtures.h"

using namespace avi::test;

namespace {

void Save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A flame of rising bands: frame n shifts the rows by n, over a background
// of palette entry 0 at the corners.
ClipPlan Flame8(int width, int height, int frames, std::uint32_t compression) {
    ClipPlan plan;
    plan.width = width;
    plan.height = height;
    plan.bitsPerPixel = 8;
    plan.compression = compression;
    plan.palette = {kGrey, kOrange, kYellow, kBrown};
    for (int frame = 0; frame < frames; ++frame) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool inside = x > width / 4 && x < 3 * width / 4 && y < 3 * height / 4;
                pixels.push_back(inside ? 1 + static_cast<std::uint32_t>((y + frame) % 3) : 0);
            }
        }
        if (compression == kBiRgb) {
            plan.frames.push_back(PackRows(width, height, 8, pixels));
        } else {
            // RLE8: each row as runs, then end of line; end of bitmap at the end.
            std::vector<std::uint8_t> data;
            for (int y = 0; y < height; ++y) {
                int x = 0;
                while (x < width) {
                    const std::uint32_t value = pixels[static_cast<std::size_t>(y * width + x)];
                    int run = 1;
                    while (x + run < width && run < 255 &&
                           pixels[static_cast<std::size_t>(y * width + x + run)] == value)
                        ++run;
                    data.push_back(static_cast<std::uint8_t>(run));
                    data.push_back(static_cast<std::uint8_t>(value));
                    x += run;
                }
                data.push_back(0);
                data.push_back(y + 1 == height ? 1 : 0);
            }
            plan.frames.push_back(data);
        }
    }
    return plan;
}

ClipPlan Flame24(int side, int frames) {
    ClipPlan plan;
    plan.width = side;
    plan.height = side;
    plan.bitsPerPixel = 24;
    for (int frame = 0; frame < frames; ++frame) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool inside =
                    (x - side / 2) * (x - side / 2) + (y - side / 3) * (y - side / 3) <
                    (side / 4 + frame) * (side / 4 + frame);
                pixels.push_back(inside ? kOrange : kGrey);
            }
        }
        plan.frames.push_back(PackRows(side, side, 24, pixels));
    }
    return plan;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make-test-clips FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    Save(folder / "flame-rle8.avi", WriteClip(Flame8(64, 48, 6, kBiRle8)));
    const std::vector<std::uint8_t> flame24 = WriteClip(Flame24(80, 4));
    Save(folder / "flame-24bit.avi", flame24);
    Save(folder / "two-frames.avi", WriteClip(Flame8(32, 32, 2, kBiRgb)));
    Save(folder / "truncated.avi", {flame24.begin(), flame24.begin() + flame24.size() / 2});
    std::ofstream(folder / "not-a-clip.avi") << "Questo non è un filmato.\n";
    Save(folder / "window-size.avi", WriteClip(Flame8(501, 439, 2, kBiRle8)));
    Save(folder / "too-wide.avi", WriteClip(Flame8(502, 48, 2, kBiRle8)));
    Save(folder / "too-tall.avi", WriteClip(Flame8(64, 440, 2, kBiRle8)));
    return 0;
}
