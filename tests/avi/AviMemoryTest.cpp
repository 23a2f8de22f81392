// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "avi/AviClip.h"
#include "tests/avi/AllocationMeter.h"
#include "tests/avi/AviWriter.h"
#include "tests/avi/ClipFixtures.h"

namespace avi::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The promise of AviClip.h: reading holds less than ten times the file.
constexpr std::size_t kMostBytesPerFileByte = 10;

// Reaches the bitmap header by skipping the 'strf' code and size (8 bytes), then overwrites its
// width (offset 4) and height (offset 8); the avih and strh sizes keep their written values.
Bytes WithBitmapSize(Bytes bytes, std::uint32_t width, std::uint32_t height) {
    const std::size_t strf = FindCode(bytes, "strf") + 8;
    PokeU32(bytes, strf + 4, width);
    PokeU32(bytes, strf + 8, height);
    return bytes;
}

// An RLE clip whose canvas takes exactly 64 pixels per byte of the file.
Bytes LargestRleCanvasForItsSize() {
    // Two empty RLE frames on a 64-by-1 canvas; the height then becomes the file's byte count N,
    // so the canvas is 64 × N pixels, exactly 64 per file byte.
    const Bytes bytes = WriteClip(EmptyRle8Clip(64, 1, 2));
    return WithBitmapSize(bytes, 64, static_cast<std::uint32_t>(bytes.size()));
}

// `readable` is whether ReadAviClip must accept the file; accepted or refused, the peak must stay
// under the limit.
struct MemoryCase {
    const char* name;
    Bytes (*make)();
    bool readable;
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const MemoryCase& c, std::ostream* out) {
    *out << c.name;
}

// Cases marked false must throw CannotOpenAvi; LargestCanvasAsTinyRle asks for 2048 × 2048 =
// 4,194,304 pixels from a file of a few hundred bytes.
const MemoryCase kMemoryCases[] = {
    {"ManyTinyRleFrames", [] { return WriteClip(EmptyRle8Clip(1, 1, 5000)); }, true},
    {"ManyTinyRleFramesWithoutIndex",
     [] {
         ClipPlan plan = EmptyRle8Clip(1, 1, 5000);
         plan.withIndex = false;
         return WriteClip(plan);
     },
     true},
    {"ManyTinyRleFramesInRecLists",
     [] {
         ClipPlan plan = EmptyRle8Clip(1, 1, 5000);
         plan.framesInRecLists = true;
         return WriteClip(plan);
     },
     true},
    {"ManyEmptyUncompressedFrames",
     [] {
         ClipPlan plan = Palette8Clip();
         plan.frames.assign(5000, {});
         plan.withIndex = false;
         return WriteClip(plan);
     },
     false},
    {"BillionsOfFramesClaimed",
     [] {
         ClipPlan plan = Palette8Clip();
         // avih claims 0xFFFFFFFF frames while only the plan's frames are written.
         plan.totalFrames = 0xFFFFFFFF;
         return WriteClip(plan);
     },
     false},
    {"LargestRleCanvasForItsSize", LargestRleCanvasForItsSize, true},
    {"LargestCanvasAsTinyRle",
     [] { return WithBitmapSize(WriteClip(EmptyRle8Clip(1, 1, 1)), 2048, 2048); }, false},
    {"Rgb32Of256By256",
     [] {
         ClipPlan plan;
         plan.width = 256;
         plan.height = 256;
         plan.bitsPerPixel = 32;
         // One frame of 256 × 256 × 4 = 262,144 bytes, so the decoded canvas is about as large as
         // the file.
         plan.frames = {std::vector<std::uint8_t>(256 * 256 * 4, 0x80)};
         return WriteClip(plan);
     },
     true},
};

class MemoryTest : public testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryTest, ReadingHoldsLessThanTenTimesTheFile) {
    // Built before the meter starts, so the file's own bytes are not counted against it.
    const Bytes bytes = GetParam().make();
    bool readable = true;
    std::size_t peak = 0;
    {
        AllocationMeter meter;
        try {
            const AviClip clip = ReadAviClip(bytes);
            // Read while `clip` is still alive, so the clip's own storage is part of the peak.
            peak = meter.PeakBytes();
        } catch (const CannotOpenAvi&) {
            readable = false;
            peak = meter.PeakBytes();
        }
    }
    EXPECT_EQ(readable, GetParam().readable);
    // Strict bound: the peak must be below ten times the file size, not equal to it.
    EXPECT_LT(peak, kMostBytesPerFileByte * bytes.size()) << "file of " << bytes.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Files, MemoryTest, testing::ValuesIn(kMemoryCases),
                         [](const testing::TestParamInfo<MemoryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CanvasLimitTest, IsSixtyFourPixelsPerFileByte) {
    const Bytes bytes = LargestRleCanvasForItsSize();
    const AviClip clip = ReadAviClip(bytes);
    // Widened to size_t before multiplying so the pixel count cannot overflow int; the next check
    // shows one more row (64 × (N + 1) pixels) is refused.
    EXPECT_EQ(static_cast<std::size_t>(clip.Width()) * clip.Height(), 64 * bytes.size());
    EXPECT_THROW(
        ReadAviClip(WithBitmapSize(bytes, 64, static_cast<std::uint32_t>(bytes.size() + 1))),
        CannotOpenAvi);
}

}  // namespace
}  // namespace avi::test
