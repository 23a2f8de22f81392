// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "avi/RleStream.h"

namespace avi {
namespace {

// One painted run as WalkRle reports it: stored row, x, count, the two indices.
struct PaintedRun {
    // row counts stored rows from the start of the stream. For an 8-bit run first and second are
    // the same index, while an RLE4 run carries two alternating nibbles: {3, 0x12} is reported as
    // {0,0,3,1,2}.
    std::size_t row, x, count;
    int first, second;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of runs, field by field.
    bool operator==(const PaintedRun&) const = default;
};

// gtest finds this overload by argument lookup, so a failing comparison shows each run as a brace
// tuple.
void PrintTo(const PaintedRun& run, std::ostream* out) {
    *out << "{" << run.row << "," << run.x << "," << run.count << "," << run.first << ","
         << run.second << "}";
}

struct RleCase {
    const char* name;
    std::vector<std::uint8_t> stream;
    std::size_t width;
    std::size_t height;
    // Selects RLE4 decoding, where a run or absolute byte holds two indices as nibbles, instead of
    // RLE8.
    bool fourBit;
    // The value WalkRle is expected to return for this stream.
    bool wellFormed;
    // A rejected stream still lists the runs painted before the fault. MissingEndOfBitmap paints
    // {0,0,1,4,4} and then fails, while RunPastRightEdge paints nothing because the oversized run
    // is refused before any of it is reported.
    std::vector<PaintedRun> runs;  // painted before the walk ended, in order
};

// Only the name is printed, so gtest does not dump the byte stream in parameter messages.
void PrintTo(const RleCase& c, std::ostream* out) {
    *out << c.name;
}

// The edges traced here for width 2 and height 1: a delta or end of line may move to row 1, one
// past the last, but painting there fails. The same holds for a second end of line or a move to
// row 2. AbsoluteWithPad has an odd count of 3, so one pad byte follows before the next escape.
const RleCase kRleCases[] = {
    {"OnlyEndOfBitmap", {0, 1}, 2, 1, false, true, {}},
    {"RunToRightEdge", {2, 7, 0, 1}, 2, 1, false, true, {{0, 0, 2, 7, 7}}},
    {"RunPastRightEdge", {3, 7, 0, 1}, 2, 1, false, false, {}},
    {"EndOfLineAfterLastRow", {2, 7, 0, 0, 0, 1}, 2, 1, false, true, {{0, 0, 2, 7, 7}}},
    {"TwoEndsOfLineAfterLastRow", {2, 7, 0, 0, 0, 0, 0, 1}, 2, 1, false, false, {{0, 0, 2, 7, 7}}},
    {"RunOnRowPastLast", {0, 0, 1, 7, 0, 1}, 2, 1, false, false, {}},
    {"RunAfterEndOfLine",
     {1, 5, 0, 0, 2, 6, 0, 1},
     2,
     2,
     false,
     true,
     {{0, 0, 1, 5, 5}, {1, 0, 2, 6, 6}}},
    {"DeltaToRightEdge", {0, 2, 2, 0, 0, 1}, 2, 1, false, true, {}},
    {"DeltaPastRightEdge", {0, 2, 3, 0, 0, 1}, 2, 1, false, false, {}},
    {"DeltaToRowPastLast", {0, 2, 0, 1, 0, 1}, 2, 1, false, true, {}},
    {"DeltaBeyondRowPastLast", {0, 2, 0, 2, 0, 1}, 2, 1, false, false, {}},
    {"DeltaThenRun", {0, 2, 1, 1, 1, 9, 0, 1}, 2, 2, false, true, {{1, 1, 1, 9, 9}}},
    {"DeltaCutShort", {0, 2, 1}, 2, 1, false, false, {}},
    {"AbsoluteWithPad",
     {0, 3, 1, 2, 3, 0, 0, 1},
     3,
     1,
     false,
     true,
     {{0, 0, 1, 1, 1}, {0, 1, 1, 2, 2}, {0, 2, 1, 3, 3}}},
    // The end of bitmap is taken for the pad, and what is left is no pair.
    {"AbsoluteWithoutPad",
     {0, 3, 1, 2, 3, 0, 1},
     3,
     1,
     false,
     false,
     {{0, 0, 1, 1, 1}, {0, 1, 1, 2, 2}, {0, 2, 1, 3, 3}}},
    {"AbsolutePastRightEdge", {0, 3, 1, 2, 3, 0, 0, 1}, 2, 1, false, false, {}},
    {"AbsoluteCutShort", {0, 5, 1, 2}, 8, 1, false, false, {}},
    {"BytesAfterEndOfBitmap", {0, 1, 0xFF, 0xFF, 0xFF}, 1, 1, false, true, {}},
    {"Empty", {}, 1, 1, false, false, {}},
    {"OneByte", {0}, 1, 1, false, false, {}},
    {"MissingEndOfBitmap", {1, 4}, 1, 1, false, false, {{0, 0, 1, 4, 4}}},
    {"Rle4RunAlternates", {3, 0x12, 0, 1}, 3, 1, true, true, {{0, 0, 3, 1, 2}}},
    {"Rle4AbsoluteOddNibbles",
     {0, 3, 0x12, 0x30, 0, 1},
     3,
     1,
     true,
     true,
     {{0, 0, 1, 1, 1}, {0, 1, 1, 2, 2}, {0, 2, 1, 3, 3}}},
    {"Rle4AbsoluteWithoutPad",
     {0, 5, 0x12, 0x34, 0x50, 0, 1},
     5,
     1,
     true,
     false,
     {{0, 0, 1, 1, 1}, {0, 1, 1, 2, 2}, {0, 2, 1, 3, 3}, {0, 3, 1, 4, 4}, {0, 4, 1, 5, 5}}},
};

class RleStreamTest : public testing::TestWithParam<RleCase> {};

TEST_P(RleStreamTest, WalksOnlyWellFormedFrames) {
    const RleCase& c = GetParam();
    std::vector<PaintedRun> runs;
    // The callback receives the indices as bytes. They widen into the int fields, so the
    // comparison is numeric rather than by character.
    const bool wellFormed = WalkRle(c.stream, c.width, c.height, c.fourBit,
                                    [&](std::size_t row, std::size_t x, std::size_t count,
                                        std::uint8_t first, std::uint8_t second) {
                                        runs.push_back({row, x, count, first, second});
                                    });
    // Both checks run on every case, so a stream that fails late must still have painted exactly
    // the expected prefix.
    EXPECT_EQ(wellFormed, c.wellFormed);
    EXPECT_EQ(runs, c.runs);
}

// Each instance is named after its case, and gtest requires these names to be unique identifiers
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Streams, RleStreamTest, testing::ValuesIn(kRleCases),
                         [](const testing::TestParamInfo<RleCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace avi
