// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "avi/AviClip.h"
#include "tests/avi/AviWriter.h"
#include "tests/avi/ClipFixtures.h"

namespace avi::test {
namespace {

using Pixels = std::vector<std::uint32_t>;

// Opaque applied to four fixture colours. The one-letter names keep each expected frame on one
// line.
constexpr std::uint32_t G = Opaque(kGrey);
constexpr std::uint32_t O = Opaque(kOrange);
constexpr std::uint32_t Y = Opaque(kYellow);
constexpr std::uint32_t B = Opaque(kBrown);

// Every frame as shown when the clip plays from the start on one canvas,
// top row first.
std::vector<Pixels> PlayAll(const AviClip& clip) {
    // Frames are painted in order onto one canvas that is never cleared. A frame that passes over
    // pixels therefore shows what earlier frames, or the blank canvas, left there.
    std::vector<Pixels> shown;
    Pixels canvas = clip.BlankCanvas();
    for (std::size_t i = 0; i < clip.FrameCount(); ++i) {
        clip.PaintFrame(i, canvas);
        // push_back copies the canvas, so painting later frames leaves recorded frames unchanged.
        shown.push_back(canvas);
    }
    return shown;
}

// Negates the height, so the clip's rows are stored top first. In each TopDown row the expected
// pixels are the bottom-up ones with the rows swapped, e.g. {B,B,B,G,O,Y} becomes {G,O,Y,B,B,B}.
ClipPlan TopDown(ClipPlan plan) {
    plan.height = -plan.height;
    return plan;
}

// make is a plain function pointer, so the lambdas in the table must capture nothing.
struct ClipCase {
    const char* name;
    ClipPlan (*make)();
    int width;
    int height;
    std::vector<Pixels> frames;
    std::uint32_t transparent;
};

// Lets gtest print the case's name in failure output in place of the struct's bytes.
void PrintTo(const ClipCase& c, std::ostream* out) {
    *out << c.name;
}

const Pixels kPaletteUp0 = {B, B, B, G, O, Y};
const Pixels kPaletteUp1 = {B, B, B, O, Y, G};
const Pixels kRleUp0 = {B, G, G, Y, Y, B, Y, O, O, O, O, O};
const Pixels kRleUp1 = {O, O, O, Y, Y, G, G, O, O, O, O, O};
const Pixels kRleDown0 = {O, O, O, O, Y, B, Y, O, B, G, G, Y};
const Pixels kRleDown1 = {O, O, O, O, Y, G, G, O, O, O, O, Y};

// In every row the transparent colour equals the top-left pixel of the first frame as shown. Each
// RLE clip expects three frames, the third equal to the second.
const ClipCase kClipCases[] = {
    {"Palette8BottomUp", Palette8Clip, 3, 2, {kPaletteUp0, kPaletteUp1}, B},
    {"Palette8TopDown",
     [] { return TopDown(Palette8Clip()); },
     3,
     2,
     {{G, O, Y, B, B, B}, {O, Y, G, B, B, B}},
     G},
    {"Rgb24BottomUp",
     Rgb24Clip,
     3,
     2,
     {{0xFFAABBCC, 0xFFDDEEFF, 0xFF010203, 0xFF112233, 0xFF445566, 0xFF778899}},
     0xFFAABBCC},
    {"Rgb24TopDown",
     [] { return TopDown(Rgb24Clip()); },
     3,
     2,
     {{0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC, 0xFFDDEEFF, 0xFF010203}},
     0xFF112233},
    {"Rgb16",
     Rgb16Clip,
     3,
     2,
     {{0xFF848484, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
     0xFF848484},
    {"Rgb32", Rgb32Clip, 2, 1, {{0xFF112233, 0xFF445566}}, 0xFF112233},
    {"Rle8BottomUp", Rle8Clip, 4, 3, {kRleUp0, kRleUp1, kRleUp1}, B},
    {"Rle8TopDown", [] { return TopDown(Rle8Clip()); }, 4, 3, {kRleDown0, kRleDown1, kRleDown1}, O},
    // The top-left pixel is passed over by a delta: it keeps the blank canvas's colour.
    {"Rle4", Rle4Clip, 6, 2, {{G, O, Y, B, O, Y, O, Y, O, B, Y, O}}, G},
    {"WithoutIndex",
     [] {
         ClipPlan plan = Palette8Clip();
         // With no index the frames must still be found, and they are the same as in the indexed
         // clip.
         plan.withIndex = false;
         return plan;
     },
     3,
     2,
     {kPaletteUp0, kPaletteUp1},
     B},
    {"IndexFromFileStart",
     [] {
         ClipPlan plan = Palette8Clip();
         // Index offsets counted from the file start must give the same frames as the default
         // offsets.
         plan.indexFromFileStart = true;
         return plan;
     },
     3,
     2,
     {kPaletteUp0, kPaletteUp1},
     B},
    {"JunkRecListsAnd00dc",
     [] {
         ClipPlan plan = Rle8Clip();
         // Extra JUNK chunks, frames inside rec lists and a 00dc frame code together still give
         // Rle8BottomUp's frames.
         plan.withJunk = true;
         plan.framesInRecLists = true;
         plan.frameCode = "00dc";
         return plan;
     },
     4,
     3,
     {kRleUp0, kRleUp1, kRleUp1},
     B},
    {"JunkRecListsWithoutIndex",
     [] {
         ClipPlan plan = Rle8Clip();
         plan.withJunk = true;
         plan.framesInRecLists = true;
         plan.withIndex = false;
         return plan;
     },
     4,
     3,
     {kRleUp0, kRleUp1, kRleUp1},
     B},
    {"Palette8AfterAV5Header",
     [] {
         ClipPlan plan = Palette8Clip();
         // Only the declared bitmap header size changes, and the expected frames are those of the
         // plain palette clip.
         plan.bitmapHeaderSize = 124;
         return plan;
     },
     3,
     2,
     {kPaletteUp0, kPaletteUp1},
     B},
    // The palette has four entries; the others are black.
    {"IndexPastThePalette",
     [] {
         ClipPlan plan = Palette8Clip();
         // The clip is stored bottom row first, so 9, 255, 1 form the shown bottom row. The first
         // two values are past the palette and show black; 1 shows O, and each 3 shows B.
         const std::uint32_t rows[] = {9, 255, 1, 3, 3, 3};
         plan.frames = {PackRows(3, 2, 8, rows)};
         return plan;
     },
     3,
     2,
     {{B, B, B, 0xFF000000, 0xFF000000, O}},
     B},
    {"MainHeaderCountsOneFrameOfTwo",
     [] {
         ClipPlan plan = Palette8Clip();
         // The plan still holds two frames, but only the first is expected.
         plan.totalFrames = 1;
         return plan;
     },
     3,
     2,
     {kPaletteUp0},
     B},
};

class ClipTest : public testing::TestWithParam<ClipCase> {};

// Each plan is written to bytes and read back, so the reader is checked against a file whose
// layout the plan fixes.
TEST_P(ClipTest, PaintsEveryFrameInOrder) {
    const ClipCase& c = GetParam();
    const AviClip clip = ReadAviClip(WriteClip(c.make()));
    EXPECT_EQ(clip.Width(), c.width);
    EXPECT_EQ(clip.Height(), c.height);
    EXPECT_EQ(PlayAll(clip), c.frames);
    EXPECT_EQ(clip.TransparentColour(), c.transparent);
}

// Names each test after its case, e.g. Clips/ClipTest.PaintsEveryFrameInOrder/Rle4. gtest requires
// these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Clips, ClipTest, testing::ValuesIn(kClipCases),
                         [](const testing::TestParamInfo<ClipCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ClipLoopTest, PaintsTheFirstFrameOverTheLast) {
    // As the animation control loops: the first frame's delta passes over
    // two pixels of the top row, which keep what the last frame left there.
    const AviClip clip = ReadAviClip(WriteClip(Rle8Clip()));
    Pixels canvas = clip.BlankCanvas();
    clip.PaintFrame(1, canvas);
    // Frame 1 on a blank canvas leaves most pixels G, unlike kRleUp1, where frame 0 had painted
    // first.
    EXPECT_EQ(canvas, (Pixels{O, O, O, G, G, G, G, G, G, G, G, G}));
    clip.PaintFrame(0, canvas);
    // Top-row pixels 1 and 2 keep frame 1's O, where playing from the start shows G.
    EXPECT_EQ(canvas, (Pixels{B, O, O, Y, Y, B, Y, O, O, O, O, O}));
}

// The 3 by 2 clip needs 6 pixels, so a canvas of 5 throws invalid_argument. Index 2 equals
// FrameCount and throws out_of_range.
TEST(ClipPaintTest, RefusesAWrongCanvasOrFrame) {
    const AviClip clip = ReadAviClip(WriteClip(Palette8Clip()));
    Pixels small(5);
    EXPECT_THROW(clip.PaintFrame(0, small), std::invalid_argument);
    Pixels canvas = clip.BlankCanvas();
    EXPECT_THROW(clip.PaintFrame(2, canvas), std::out_of_range);
}

struct DelayCase {
    const char* name;
    std::uint32_t microSecPerFrame;
    std::chrono::microseconds delay;
};

void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << c.name;
}

// 0 gives 100 ms; any other value is held within 10 ms to 10 s. For example, 9,999 becomes 10,000,
// 66,666 passes through, and 10,000,001 becomes 10,000,000.
const DelayCase kDelayCases[] = {
    {"Unset", 0, std::chrono::microseconds{100'000}},
    {"Below10ms", 9'999, std::chrono::microseconds{10'000}},
    {"Exactly10ms", 10'000, std::chrono::microseconds{10'000}},
    {"FifteenPerSecond", 66'666, std::chrono::microseconds{66'666}},
    {"Exactly10s", 10'000'000, std::chrono::microseconds{10'000'000}},
    {"Above10s", 10'000'001, std::chrono::microseconds{10'000'000}},
    {"Largest", 0xFFFFFFFF, std::chrono::microseconds{10'000'000}},
};

class DelayTest : public testing::TestWithParam<DelayCase> {};

TEST_P(DelayTest, ComesFromTheMainHeaderWithinBounds) {
    ClipPlan plan = Palette8Clip();
    plan.microSecPerFrame = GetParam().microSecPerFrame;
    // Only microSecPerFrame differs from the plain palette clip.
    EXPECT_EQ(ReadAviClip(WriteClip(plan)).FrameDelay(), GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayTest, testing::ValuesIn(kDelayCases),
                         [](const testing::TestParamInfo<DelayCase>& info) {
                             // Same naming scheme as the clip cases, so each delay row's test is
                             // named after its case.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace avi::test
