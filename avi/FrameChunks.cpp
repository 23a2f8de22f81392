// SPDX-License-Identifier: MIT
#include "avi/FrameChunks.h"

#include <algorithm>

#include "avi/CannotOpenAvi.h"

namespace avi {

namespace {

// Each idx1 entry is four 32-bit fields; this code reads the chunk code at +0, the offset at +8
// and the size at +12.
constexpr std::size_t kIndexEntrySize = 16;

// Only stream 00 counts, the one stream ReadHeader allows; 'db' and 'dc' are its uncompressed and
// compressed video chunks.
bool IsFrame(FourCcValue id) {
    return id == FourCc("00db") || id == FourCc("00dc");
}

// Counts the frame chunks of bytes[begin, end), and appends them to `frames`
// when given; descends into 'rec ' lists when `nested` allows (they do not
// nest further).
std::size_t WalkMovi(std::span<const std::uint8_t> bytes, std::size_t begin, std::size_t end,
                     bool nested, std::vector<RiffChunk>* frames) {
    std::size_t count = 0;
    ChunkWalker walker(bytes, begin, end);
    while (const auto chunk = walker.Next()) {
        if (IsFrame(chunk->id)) {
            ++count;
            if (frames) {
                frames->push_back(*chunk);
            }
        } else if (chunk->id == FourCc("00pc")) {
            throw CannotOpenAvi(AviError::PaletteChange);
        } else if (nested && chunk->id == FourCc("LIST") && chunk->listType == FourCc("rec ")) {
            // Passing false stops descent after one level, so a 'rec ' list inside another is
            // skipped like any unknown chunk.
            count += WalkMovi(bytes, chunk->ChildrenBegin(), chunk->End(), false, frames);
        }
    }
    // Checked after the loop, so a chunk that runs past its parent refuses the clip even when
    // frames before it were found.
    if (walker.Broken()) {
        throw CannotOpenAvi(AviError::BrokenChunk);
    }
    return count;
}

// The walked frame chunk whose header lies at `headerAt`, if it has this code and size.
std::optional<std::size_t> FindChunk(const std::vector<RiffChunk>& chunks, std::size_t headerAt,
                                     FourCcValue id, std::size_t size) {
    // The binary search relies on `chunks` being sorted by header position. The walk appends in
    // file order, and a 'rec ' list's children lie between it and its next sibling, so positions
    // only increase.
    const auto it = std::lower_bound(
        chunks.begin(), chunks.end(), headerAt,
        [](const RiffChunk& chunk, std::size_t at) { return chunk.HeaderAt() < at; });
    // The code and size must also match, so an entry that points at the right place but names
    // another code or length is not accepted.
    if (it == chunks.end() || it->HeaderAt() != headerAt || it->id != id || it->size != size) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - chunks.begin());
}

std::vector<RiffChunk> FramesFromIndex(std::span<const std::uint8_t> bytes, const RiffChunk& movi,
                                       const RiffChunk& idx1, const std::vector<RiffChunk>& walked,
                                       std::uint32_t totalFrames) {
    // With whole 16-byte entries, every read up to `at + 15` stays inside idx1, which the
    // top-level walk kept inside the file.
    if (idx1.size % kIndexEntrySize != 0) {
        throw CannotOpenAvi(AviError::BadIndex);
    }
    std::vector<RiffChunk> frames;
    // The reservation is capped by the walked chunks, not only by totalFrames from the file, so a
    // huge frame count allocates nothing extra.
    frames.reserve(std::min<std::size_t>(walked.size(), totalFrames));
    std::vector<bool> used(walked.size(), false);
    std::optional<std::size_t> base;
    // The loop stops once totalFrames frames are found; later entries are never read or checked.
    for (std::size_t at = idx1.begin; at < idx1.End() && frames.size() < totalFrames;
         at += kIndexEntrySize) {
        const FourCcValue id = ReadU32(bytes, at);
        if (id == FourCc("00pc")) {
            throw CannotOpenAvi(AviError::PaletteChange);
        }
        if (!IsFrame(id)) {
            continue;
        }
        const std::size_t offset = ReadU32(bytes, at + 8);
        const std::size_t size = ReadU32(bytes, at + 12);
        if (!base) {
            // Writers disagree on where idx1 counts from; the first frame entry decides.
            const std::size_t moviCode = movi.begin;
            if (FindChunk(walked, moviCode + offset, id, size)) {
                base = moviCode;
            } else if (FindChunk(walked, offset, id, size)) {
                base = 0;
            } else {
                throw CannotOpenAvi(AviError::BadIndex);
            }
        }
        // The base chosen by the first frame entry applies to every later entry; an entry fitting
        // only the other base is refused.
        const auto found = FindChunk(walked, *base + offset, id, size);
        if (!found) {
            throw CannotOpenAvi(AviError::BadIndex);
        }
        if (used[*found]) {
            throw CannotOpenAvi(AviError::OverlappingChunks);
        }
        used[*found] = true;
        frames.push_back(walked[*found]);
    }
    return frames;
}

}  // namespace

std::vector<RiffChunk> FindFrameChunks(std::span<const std::uint8_t> bytes, const RiffChunk& movi,
                                       const std::optional<RiffChunk>& idx1,
                                       std::uint32_t totalFrames) {
    // Counted first so that the table is allocated once, at its exact size.
    std::vector<RiffChunk> walked;
    walked.reserve(WalkMovi(bytes, movi.ChildrenBegin(), movi.End(), true, nullptr));
    // Every refusal is thrown in the counting pass, so a refused file never gets a table
    // allocated.
    WalkMovi(bytes, movi.ChildrenBegin(), movi.End(), true, &walked);
    std::vector<RiffChunk> frames =
        idx1 ? FramesFromIndex(bytes, movi, *idx1, walked, totalFrames) : std::move(walked);
    // Refusing a count of 0 guarantees that ReadAviClip's chunks.front() always has a frame.
    if (totalFrames == 0 || frames.size() < totalFrames) {
        throw CannotOpenAvi(AviError::TooFewFrames);
    }
    frames.resize(totalFrames);
    return frames;
}

}  // namespace avi
