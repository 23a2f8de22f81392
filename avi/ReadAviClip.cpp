// SPDX-License-Identifier: MIT
#include <optional>

#include "avi/AviClip.h"
#include "avi/FrameChunks.h"
#include "avi/RiffChunk.h"
#include "avi/RleStream.h"

namespace avi {

namespace {

constexpr std::size_t kMainHeaderSize = 40;  // through dwHeight; the reserved words may be missing
constexpr std::size_t kStreamHeaderSize = 48;  // through dwSampleSize; rcFrame may be missing

// What ReadHeader gathers from hdrl: the two avih fields the clip uses and the stream's parsed
// bitmap format.
struct Header {
    std::uint32_t microSecPerFrame = 0;
    std::uint32_t totalFrames = 0;
    BitmapFormat format;
};

// The first 'hdrl' list, 'movi' list and 'idx1' chunk under the RIFF; ReadTopLevel refuses a file
// without hdrl or movi, while idx1 may be absent.
struct TopLevel {
    std::optional<RiffChunk> hdrl;
    std::optional<RiffChunk> movi;
    std::optional<RiffChunk> idx1;
};

// The first chunk with this code among the children of `list`.
std::optional<RiffChunk> FindChild(std::span<const std::uint8_t> bytes, const RiffChunk& list,
                                   FourCcValue id) {
    ChunkWalker walker(bytes, list.ChildrenBegin(), list.End());
    std::optional<RiffChunk> found;
    // The walk goes on after a match so that every child of the list is checked for running past
    // it.
    while (const auto chunk = walker.Next()) {
        if (!found && chunk->id == id) {
            found = chunk;
        }
    }
    if (walker.Broken()) {
        throw CannotOpenAvi(AviError::BrokenChunk);
    }
    return found;
}

std::span<const std::uint8_t> DataOf(std::span<const std::uint8_t> bytes, const RiffChunk& chunk) {
    // The walkers already refused any chunk running past its parent or the file, so this subspan
    // stays in range.
    return bytes.subspan(chunk.begin, chunk.size);
}

TopLevel ReadTopLevel(std::span<const std::uint8_t> bytes) {
    // Twelve bytes are needed for "RIFF", the 32-bit size and the form type "AVI ".
    if (bytes.size() < 12 || ReadU32(bytes, 0) != FourCc("RIFF") ||
        ReadU32(bytes, 8) != FourCc("AVI ")) {
        throw CannotOpenAvi(AviError::NotRiffAvi);
    }
    const std::size_t riffSize = ReadU32(bytes, 4);
    // The RIFF size counts from byte 8 and includes the 4-byte form type. A 1,000-byte file allows
    // up to 992, and any bytes past it are ignored.
    if (riffSize < 4 || riffSize > bytes.size() - 8) {
        throw CannotOpenAvi(AviError::BrokenChunk);
    }
    TopLevel top;
    // Children start after the form type at byte 12 and end where the RIFF's size says.
    ChunkWalker walker(bytes, 12, 8 + riffSize);
    while (const auto chunk = walker.Next()) {
        if (chunk->id == FourCc("LIST") && chunk->listType == FourCc("hdrl") && !top.hdrl) {
            top.hdrl = chunk;
        } else if (chunk->id == FourCc("LIST") && chunk->listType == FourCc("movi") && !top.movi) {
            top.movi = chunk;
        } else if (chunk->id == FourCc("idx1") && !top.idx1) {
            top.idx1 = chunk;
        }
    }
    if (walker.Broken()) {
        throw CannotOpenAvi(AviError::BrokenChunk);
    }
    if (!top.hdrl || !top.movi) {
        throw CannotOpenAvi(AviError::MissingHeader);
    }
    return top;
}

// The one stream's 'strl': an audio stream or any second stream refuses the clip.
RiffChunk FindVideoStreamList(std::span<const std::uint8_t> bytes, const RiffChunk& hdrl) {
    std::optional<RiffChunk> first;
    std::size_t streams = 0;
    bool audio = false;
    ChunkWalker walker(bytes, hdrl.ChildrenBegin(), hdrl.End());
    while (const auto chunk = walker.Next()) {
        if (chunk->id != FourCc("LIST") || chunk->listType != FourCc("strl")) {
            continue;
        }
        ++streams;
        // Only the first 'strl' is kept, but every one is counted and searched for audio.
        first = first ? first : chunk;
        const auto strh = FindChild(bytes, *chunk, FourCc("strh"));
        // Sound is looked for across all streams before the count is judged, so a clip with an
        // audio stream reports AudioStream even when it has two streams. The size check keeps the
        // 4-byte read inside strh.
        audio = audio || (strh && strh->size >= 4 && ReadU32(bytes, strh->begin) == FourCc("auds"));
    }
    if (walker.Broken()) {
        throw CannotOpenAvi(AviError::BrokenChunk);
    }
    if (audio) {
        throw CannotOpenAvi(AviError::AudioStream);
    }
    if (streams > 1) {
        throw CannotOpenAvi(AviError::ExtraStream);
    }
    if (!first) {
        throw CannotOpenAvi(AviError::NoVideoStream);
    }
    return *first;
}

Header ReadHeader(std::span<const std::uint8_t> bytes, const RiffChunk& hdrl) {
    const auto avih = FindChild(bytes, hdrl, FourCc("avih"));
    // Forty bytes cover both fields read below: microseconds per frame at 0 and total frames at
    // 16.
    if (!avih || avih->size < kMainHeaderSize) {
        throw CannotOpenAvi(AviError::MissingHeader);
    }
    const RiffChunk strl = FindVideoStreamList(bytes, hdrl);
    const auto strh = FindChild(bytes, strl, FourCc("strh"));
    const auto strf = FindChild(bytes, strl, FourCc("strf"));
    if (!strh || strh->size < kStreamHeaderSize || !strf) {
        throw CannotOpenAvi(AviError::MissingHeader);
    }
    // The size check above guarantees the stream type at offset 0 can be read.
    if (ReadU32(bytes, strh->begin) != FourCc("vids")) {
        throw CannotOpenAvi(AviError::NoVideoStream);
    }
    Header header;
    header.microSecPerFrame = ReadU32(bytes, avih->begin);
    header.totalFrames = ReadU32(bytes, avih->begin + 16);
    // The whole file's size bounds the pixels a frame may cover, per MaxPixelsPerFileByte.
    header.format = ParseBitmapFormat(DataOf(bytes, *strf), bytes.size());
    return header;
}

// Checks one frame and returns how many of its bytes to keep.
std::size_t CheckFrame(const BitmapFormat& format, std::span<const std::uint8_t> data) {
    if (format.compression == Compression::Rgb) {
        // A chunk may hold more than its rows; only FrameBytes() are kept, and the bytes after
        // them are dropped.
        if (data.size() < format.FrameBytes()) {
            throw CannotOpenAvi(AviError::ShortFrame);
        }
        return format.FrameBytes();
    }
    // The callback does nothing: this walk only proves the frame stays inside the canvas and ends
    // properly.
    const auto ignore = [](std::size_t, std::size_t, std::size_t, std::uint8_t, std::uint8_t) {};
    if (!WalkRle(data, static_cast<std::size_t>(format.width),
                 static_cast<std::size_t>(format.height), format.compression == Compression::Rle4,
                 ignore)) {
        throw CannotOpenAvi(AviError::BadRle);
    }
    // An RLE frame is kept whole, since its length is not fixed by the format.
    return data.size();
}

// The top-left pixel as shown of a frame painted onto a blank canvas. Found
// without a canvas, which for RLE could be far larger than the file.
std::uint32_t TopLeftPixel(const BitmapFormat& format, std::span<const std::uint8_t> data) {
    // For a bottom-up clip the shown top row is the last stored one.
    const std::size_t topRow = format.bottomUp ? static_cast<std::size_t>(format.height) - 1 : 0;
    if (format.compression == Compression::Rgb) {
        // A one-pixel-wide copy makes ConvertRow ask only for the first pixel's bytes. CheckFrame
        // already ensured the frame holds FrameBytes(), so the subspan lies inside it.
        BitmapFormat onePixel = format;
        onePixel.width = 1;
        std::uint32_t pixel = 0;
        ConvertRow(onePixel, data.subspan(topRow * format.RowStride()), {&pixel, 1});
        return pixel;
    }
    // If no run reaches the top-left pixel it keeps palette entry 0, the blank canvas's colour.
    std::uint32_t pixel = format.palette[0];
    WalkRle(data, static_cast<std::size_t>(format.width), static_cast<std::size_t>(format.height),
            format.compression == Compression::Rle4,
            [&](std::size_t row, std::size_t x, std::size_t, std::uint8_t first, std::uint8_t) {
                // A run starting at column 0 paints `first` there. A later run at the same spot
                // replaces it, as painting in order would.
                if (row == topRow && x == 0) {
                    pixel = format.palette[first];
                }
            });
    return pixel;
}

}  // namespace

AviClip ReadAviClip(std::span<const std::uint8_t> bytes) {
    const TopLevel top = ReadTopLevel(bytes);
    const Header header = ReadHeader(bytes, *top.hdrl);
    std::vector<RiffChunk> chunks = FindFrameChunks(bytes, *top.movi, top.idx1, header.totalFrames);

    AviClip clip;
    clip.format_ = header.format;
    clip.frameDelay_ = ClampFrameDelay(header.microSecPerFrame);
    std::size_t kept = 0;
    // The first pass checks every frame and shrinks each size to what is kept, before anything is
    // copied. data_ is then allocated once at the summed size.
    for (RiffChunk& chunk : chunks) {
        chunk.size = CheckFrame(clip.format_, DataOf(bytes, chunk));
        kept += chunk.size;
    }
    clip.data_.reserve(kept);
    clip.frames_.reserve(chunks.size());
    for (const RiffChunk& chunk : chunks) {
        // The offset is recorded before the insert, so it points at this frame's first byte in
        // data_.
        clip.frames_.push_back({clip.data_.size(), chunk.size});
        const auto data = DataOf(bytes, chunk);
        clip.data_.insert(clip.data_.end(), data.begin(), data.end());
    }
    // FindFrameChunks refuses a count of 0, so front() always exists.
    clip.transparentColour_ = TopLeftPixel(clip.format_, DataOf(bytes, chunks.front()));
    return clip;
}

}  // namespace avi
