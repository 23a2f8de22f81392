// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "avi/AviClip.h"
#include "tests/avi/AviErrorName.h"
#include "tests/avi/AviWriter.h"
#include "tests/avi/ClipFixtures.h"

namespace avi::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Palette8() {
    return WriteClip(Palette8Clip());
}

// Little-endian read; bytes.at throws std::out_of_range past the end, and the top byte is widened
// to uint32 first because a byte of 128 or more shifted 24 places as int would overflow.
std::uint32_t U32At(const Bytes& bytes, std::size_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
           static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}
Bytes Rle8() {
    return WriteClip(Rle8Clip());
}

// The `occurrence`-th (from 0) place of `code` in the file.
std::size_t Nth(const Bytes& bytes, std::string_view code, int occurrence) {
    // Each search restarts one byte past the previous hit, so raw bytes anywhere count, frame data
    // included; FindCode throws when there are fewer hits than asked for.
    std::size_t at = FindCode(bytes, code);
    for (int i = 0; i < occurrence; ++i) {
        at = FindCode(bytes, code, at + 1);
    }
    return at;
}

Bytes Recode(Bytes bytes, std::string_view from, std::string_view to, int occurrence = 0) {
    // Copies `to` over the match byte for byte; a four-character `to` keeps every offset and size
    // in the file unchanged.
    const std::size_t at = Nth(bytes, from, occurrence);
    std::copy(to.begin(), to.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

// Overwrites a word of the data of the chunk whose code is `code`.
Bytes WithField(Bytes bytes, std::string_view code, std::size_t offset, std::uint32_t value,
                int occurrence = 0) {
    // The +8 skips the chunk's code and size, so `offset` counts from the start of its data.
    PokeU32(bytes, Nth(bytes, code, occurrence) + 8 + offset, value);
    return bytes;
}

Bytes WithChunkSize(Bytes bytes, std::string_view code, std::uint32_t size, int occurrence = 0) {
    // The size word follows the four-byte code.
    PokeU32(bytes, Nth(bytes, code, occurrence) + 4, size);
    return bytes;
}

// Shrinks a chunk to `size` and turns the rest of its old data into a JUNK chunk.
Bytes ShortenedChunk(Bytes bytes, std::string_view code, std::uint32_t size) {
    const std::size_t at = FindCode(bytes, code);
    // The old size is read before it is overwritten, so the JUNK chunk can take up exactly the
    // freed span.
    const std::uint32_t oldSize = U32At(bytes, at + 4);
    PokeU32(bytes, at + 4, size);
    std::copy_n("JUNK", 4, bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + size));
    // The JUNK header takes 8 of the freed bytes; e.g. a 56-byte strh shortened to 44 leaves JUNK
    // of 56 − 44 − 8 = 4, so what follows stays in place. `size` must leave room for that header.
    PokeU32(bytes, at + 8 + size + 4, oldSize - size - 8);
    return bytes;
}

Bytes CutAt(Bytes bytes, std::size_t size, bool fixRiffSize) {
    bytes.resize(size);
    if (fixRiffSize) {
        // Rewrites the RIFF size to match the shorter file, so only inner chunks run past the end;
        // without it the outer size is broken too.
        PokeU32(bytes, 4, static_cast<std::uint32_t>(size - 8));
    }
    return bytes;
}

Bytes Write(ClipPlan plan) {
    return WriteClip(plan);
}

ClipPlan Palette8With(std::uint32_t totalFrames, bool withIndex) {
    ClipPlan plan = Palette8Clip();
    plan.totalFrames = totalFrames;
    plan.withIndex = withIndex;
    return plan;
}

// Replaces only the last frame, so any earlier frames stay valid.
ClipPlan Rle8WithLastFrame(std::vector<std::uint8_t> frame) {
    ClipPlan plan = Rle8Clip();
    plan.frames.back() = std::move(frame);
    return plan;
}

std::size_t IndexEntry(const Bytes& bytes, int entry) {
    // idx1 entries are 16 bytes each (code, flags, offset, size): +8 reaches an entry's offset and
    // +12 its size.
    return FindCode(bytes, "idx1") + 8 + 16 * entry;
}

struct RefusalCase {
    const char* name;
    Bytes (*make)();
    AviError reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

// strf field offsets follow the bitmap header: 0 header size, 4 width, 8 height, 16 compression,
// 32 colour count. As a signed height, 0xFFFFEFFF is −4097, a top-down bitmap 4097 rows high, and
// 4096 × 2048 is 8,388,608 pixels.
const RefusalCase kRefusalCases[] = {
    {"Empty", [] { return Bytes{}; }, AviError::NotRiffAvi},
    {"ElevenBytes", [] { return CutAt(Palette8(), 11, false); }, AviError::NotRiffAvi},
    {"RifxHeader", [] { return Recode(Palette8(), "RIFF", "RIFX"); }, AviError::NotRiffAvi},
    {"WaveForm", [] { return Recode(Palette8(), "AVI ", "WAVE"); }, AviError::NotRiffAvi},

    {"RiffSizePastFileEnd",
     [] {
         Bytes bytes = Palette8();
         // Claims 2 bytes more than the file holds.
         PokeU32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8 + 2));
         return bytes;
     },
     AviError::BrokenChunk},
    {"RiffSizeBelowFour", [] { return WithChunkSize(Palette8(), "RIFF", 2); },
     AviError::BrokenChunk},
    {"CutInStreamFormat",
     [] {
         const Bytes bytes = Palette8();
         // 20 bytes past the code is 12 bytes into the bitmap header's data.
         return CutAt(bytes, FindCode(bytes, "strf") + 20, false);
     },
     AviError::BrokenChunk},
    {"CutInStreamFormatRiffSizeFixed",
     [] {
         const Bytes bytes = Palette8();
         return CutAt(bytes, FindCode(bytes, "strf") + 20, true);
     },
     AviError::BrokenChunk},
    {"CutInMovieRiffSizeFixed",
     [] {
         const Bytes bytes = Palette8();
         return CutAt(bytes, FindCode(bytes, "movi") + 14, true);
     },
     AviError::BrokenChunk},
    {"CutInIndexRiffSizeFixed",
     [] {
         const Bytes bytes = Palette8();
         // 20 bytes past the code ends 12 bytes into the first index entry, inside its offset
         // word.
         return CutAt(bytes, FindCode(bytes, "idx1") + 20, true);
     },
     AviError::BrokenChunk},
    {"CutLastByte",
     [] {
         const Bytes bytes = Palette8();
         return CutAt(bytes, bytes.size() - 1, false);
     },
     AviError::BrokenChunk},
    {"CutLastByteRiffSizeFixed",
     [] {
         const Bytes bytes = Palette8();
         return CutAt(bytes, bytes.size() - 1, true);
     },
     AviError::BrokenChunk},
    {"FrameSizeHuge", [] { return WithChunkSize(Palette8(), "00db", 0x7FFFFFF0); },
     AviError::BrokenChunk},
    {"FrameSizeOverlapsNextChunk", [] { return WithChunkSize(Palette8(), "00db", 10); },
     AviError::BrokenChunk},
    {"MovieListPastRiff",
     [] {
         const Bytes bytes = Palette8();
         const std::size_t movi = FindCode(bytes, "movi");
         // Occurrence 2 of LIST is taken to be the movie list (after hdrl and strl); the word just
         // before 'movi' is its size, grown by 100 so it runs past the RIFF.
         return WithChunkSize(bytes, "LIST", U32At(bytes, movi - 4) + 100, 2);
     },
     AviError::BrokenChunk},
    {"StreamHeaderPastItsList", [] { return WithChunkSize(Palette8(), "strh", 256); },
     AviError::BrokenChunk},
    {"ListShorterThanItsType", [] { return WithChunkSize(Palette8(), "LIST", 2); },
     AviError::BrokenChunk},

    {"NoHeaderList", [] { return Recode(Palette8(), "hdrl", "hdrx"); }, AviError::MissingHeader},
    {"NoMainHeader", [] { return Recode(Palette8(), "avih", "avix"); }, AviError::MissingHeader},
    {"NoStreamHeader", [] { return Recode(Palette8(), "strh", "strx"); }, AviError::MissingHeader},
    {"NoStreamFormat", [] { return Recode(Palette8(), "strf", "strx"); }, AviError::MissingHeader},
    {"NoMovieList", [] { return Recode(Palette8(), "movi", "movx"); }, AviError::MissingHeader},
    {"MainHeaderTooShort", [] { return ShortenedChunk(Palette8(), "avih", 36); },
     AviError::MissingHeader},
    {"StreamHeaderTooShort", [] { return ShortenedChunk(Palette8(), "strh", 44); },
     AviError::MissingHeader},
    {"StreamFormatTooShort", [] { return ShortenedChunk(Palette8(), "strf", 36); },
     AviError::MissingHeader},
    {"BitmapHeaderSizeBelow40", [] { return WithField(Palette8(), "strf", 0, 12); },
     AviError::MissingHeader},
    {"BitmapHeaderSizePastChunk", [] { return WithField(Palette8(), "strf", 0, 60); },
     AviError::MissingHeader},

    {"TextStream", [] { return Recode(Palette8(), "vids", "txts"); }, AviError::NoVideoStream},
    {"NoStreamList", [] { return Recode(Palette8(), "strl", "strx"); }, AviError::NoVideoStream},
    {"WithSound",
     [] {
         ClipPlan plan = Palette8Clip();
         plan.audioStream = true;
         return Write(plan);
     },
     AviError::AudioStream},
    {"TwoVideoStreams",
     [] {
         ClipPlan plan = Palette8Clip();
         plan.audioStream = true;
         // The sound stream's type becomes 'vids', so the file has two video stream lists, the
         // second with a sound format.
         return Recode(Write(plan), "auds", "vids");
     },
     AviError::ExtraStream},

    {"BitFields", [] { return WithField(Palette8(), "strf", 16, 3); }, AviError::UnsupportedFormat},
    {"MotionJpeg", [] { return WithField(Palette8(), "strf", 16, 0x47504A4D); },
     AviError::UnsupportedFormat},
    {"Rgb4Bits",
     [] {
         ClipPlan plan = Palette8Clip();
         plan.bitsPerPixel = 4;
         return Write(plan);
     },
     AviError::UnsupportedFormat},
    {"Rgb1Bit",
     [] {
         ClipPlan plan = Palette8Clip();
         plan.bitsPerPixel = 1;
         // A 1-bit bitmap is given two palette entries, so the colour count alone does not cause
         // the refusal.
         plan.palette.resize(2);
         return Write(plan);
     },
     AviError::UnsupportedFormat},
    {"Rle8At4Bits",
     [] {
         ClipPlan plan = Rle8Clip();
         plan.bitsPerPixel = 4;
         return Write(plan);
     },
     AviError::UnsupportedFormat},
    {"Rle4At8Bits",
     [] {
         ClipPlan plan = Rle8Clip();
         // RLE4 compression while the bit depth stays at the RLE8 clip's own.
         plan.compression = kBiRle4;
         return Write(plan);
     },
     AviError::UnsupportedFormat},
    {"PaletteOf257", [] { return WithField(Palette8(), "strf", 32, 257); },
     AviError::UnsupportedFormat},
    {"PaletteCutShort", [] { return WithField(Palette8(), "strf", 32, 5); },
     AviError::UnsupportedFormat},

    {"ZeroWidth", [] { return WithField(Palette8(), "strf", 4, 0); }, AviError::BadDimensions},
    {"ZeroHeight", [] { return WithField(Palette8(), "strf", 8, 0); }, AviError::BadDimensions},
    {"NegativeWidth", [] { return WithField(Palette8(), "strf", 4, 0xFFFFFFFD); },
     AviError::BadDimensions},
    {"Width4097", [] { return WithField(Palette8(), "strf", 4, 4097); }, AviError::BadDimensions},
    {"TopDownHeight4097", [] { return WithField(Palette8(), "strf", 8, 0xFFFFEFFF); },
     AviError::BadDimensions},
    {"HeightOfIntMin", [] { return WithField(Palette8(), "strf", 8, 0x80000000); },
     AviError::BadDimensions},
    {"EightMebipixels",
     [] { return WithField(WithField(Rle8(), "strf", 4, 4096), "strf", 8, 2048); },
     AviError::BadDimensions},
    {"RleOver64PixelsPerFileByte",
     [] {
         const Bytes bytes = WriteClip(EmptyRle8Clip(64, 1, 1));
         // A 64-by-1 canvas whose height is one more than the file's byte count, just past 64
         // pixels per byte.
         return WithField(bytes, "strf", 8, static_cast<std::uint32_t>(bytes.size() + 1));
     },
     AviError::BadDimensions},

    {"PaletteChangeChunk", [] { return Recode(Palette8(), "00db", "00pc", 1); },
     AviError::PaletteChange},
    {"PaletteChangeChunkWithoutIndex",
     [] { return Recode(Write(Palette8With(2, false)), "00db", "00pc", 1); },
     AviError::PaletteChange},
    {"PaletteChangeInIndexOnly", [] { return Recode(Palette8(), "00db", "00pc", 2); },
     AviError::PaletteChange},

    {"ZeroFrames", [] { return Write(Palette8With(0, true)); }, AviError::TooFewFrames},
    {"MainHeaderCountsThree", [] { return Write(Palette8With(3, true)); }, AviError::TooFewFrames},
    {"MainHeaderCountsThreeWithoutIndex", [] { return Write(Palette8With(3, false)); },
     AviError::TooFewFrames},
    {"FramesOfAnotherStream",
     [] {
         ClipPlan plan = Palette8Clip();
         // Frames are written for stream 01 while the file has only stream 00.
         plan.frameCode = "01db";
         return Write(plan);
     },
     AviError::TooFewFrames},

    {"IndexOffsetOff",
     [] {
         Bytes bytes = Palette8();
         // Moves the first entry's offset two bytes away from the chunk it names.
         PokeU32(bytes, IndexEntry(bytes, 0) + 8, U32At(bytes, IndexEntry(bytes, 0) + 8) + 2);
         return bytes;
     },
     AviError::BadIndex},
    {"IndexSizeOff",
     [] {
         Bytes bytes = Palette8();
         // The entry's size no longer matches the frame chunk's size.
         PokeU32(bytes, IndexEntry(bytes, 0) + 12, 9);
         return bytes;
     },
     AviError::BadIndex},
    {"SecondIndexEntryOff",
     [] {
         Bytes bytes = Palette8();
         PokeU32(bytes, IndexEntry(bytes, 1) + 8, U32At(bytes, IndexEntry(bytes, 1) + 8) + 2);
         return bytes;
     },
     AviError::BadIndex},
    {"IndexEndsInAPartialEntry",
     [] {
         // Keeps one full entry and half of the second; the 8 bytes after the new end get an empty
         // JUNK header so the outer chunks still parse.
         Bytes bytes = WithChunkSize(Palette8(), "idx1", 24);
         const std::size_t rest = IndexEntry(bytes, 1) + 8;
         std::copy_n("JUNK", 4, bytes.begin() + static_cast<std::ptrdiff_t>(rest));
         PokeU32(bytes, rest + 4, 0);
         return bytes;
     },
     AviError::BadIndex},
    {"IndexNamesOneChunkTwice",
     [] {
         Bytes bytes = Palette8();
         // Both entries now name the first frame's chunk.
         PokeU32(bytes, IndexEntry(bytes, 1) + 8, U32At(bytes, IndexEntry(bytes, 0) + 8));
         return bytes;
     },
     AviError::OverlappingChunks},

    {"FrameWithoutLastRowPadding",
     [] {
         ClipPlan plan = Palette8Clip();
         // Drops the last byte of frame 1, its final row padding.
         plan.frames[1].pop_back();
         return Write(plan);
     },
     AviError::ShortFrame},
    {"EmptyUncompressedFrame",
     [] {
         ClipPlan plan = Palette8Clip();
         plan.frames[0].clear();
         return Write(plan);
     },
     AviError::ShortFrame},

    {"RleRunPastRightEdge",
     [] {
         // RLE8 codes: a count-and-colour pair is a run, 0,0 ends a line, 0,1 ends the bitmap,
         // 0,2,dx,dy moves, 0,n copies n bytes. A run of 5 of colour 1, then end of bitmap.
         return Write(Rle8WithLastFrame({5, 1, 0, 1}));
     },
     AviError::BadRle},
    {"RleRunPastLastRow",
     [] {
         // Moves down 3 rows, then paints a pixel there.
         return Write(Rle8WithLastFrame({0, 2, 0, 3, 1, 1, 0, 1}));
     },
     AviError::BadRle},
    {"RleDeltaPastRightEdge",
     [] {
         // Moves right 5 pixels.
         return Write(Rle8WithLastFrame({0, 2, 5, 0, 0, 1}));
     },
     AviError::BadRle},
    {"RleWithoutEndOfBitmap",
     [] {
         // A run with no end-of-bitmap code after it.
         return Write(Rle8WithLastFrame({4, 1}));
     },
     AviError::BadRle},
    {"RleAbsoluteCutShort",
     [] {
         // Asks to copy 4 bytes while only 2 follow.
         return Write(Rle8WithLastFrame({0, 4, 1, 2}));
     },
     AviError::BadRle},
    {"EmptyRleFrame", [] { return Write(Rle8WithLastFrame({})); }, AviError::BadRle},
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, CannotOpenAvi) {
    const Bytes bytes = GetParam().make();
    try {
        // The result is discarded: only whether it throws matters.
        ReadAviClip(bytes);
        ADD_FAILURE() << "read a clip that should have been refused";
    } catch (const CannotOpenAvi& refusal) {
        // Compared by name so a failure prints both reasons readably; what() is the same text for
        // every reason.
        EXPECT_EQ(AviErrorName(refusal.Reason()), AviErrorName(GetParam().reason));
        EXPECT_STREQ(refusal.what(), "Cannot open AVI");
    }
}

INSTANTIATE_TEST_SUITE_P(BrokenFiles, RefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace avi::test
