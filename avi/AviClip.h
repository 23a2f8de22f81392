// SPDX-License-Identifier: MIT
#pragma once

// avi: reads the silent clips that the flame animation plays, the kind the
// Windows animation control accepts, from the file's bytes to 32-bit pixels.
//
// Data flow: ReadAviClip checks the whole RIFF structure, the one video
// stream's bitmap format and every frame it keeps (an RLE frame is walked to
// its end without being painted), then keeps only the frames' stored bytes.
// Whatever it cannot vouch for is refused with CannotOpenAvi, whose message
// is "Cannot open AVI". Playing paints the frames in order onto a canvas the
// caller owns: width x height pixels 0xFFRRGGBB, top row first. Plain C++,
// no Qt and no state, so that the reader can be fuzzed on its own.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "avi/BitmapFormat.h"
#include "avi/CannotOpenAvi.h"

namespace avi {

// Size limits. A side is 1 to 4096 pixels and a frame at most 4 Mi pixels,
// so a canvas never passes 16 MiB. A frame also covers at most 64 pixels per
// byte of the file: uncompressed frames are far below that, and it keeps a
// few bytes of RLE from asking for a large canvas (a 2048 x 2048 RLE clip
// needs a file of 64 KiB). Beyond the canvas, the reader itself holds the
// frames' bytes (at most the file's size) and, while reading, a table of at
// most 32 bytes per frame chunk (chunks take 8 bytes or more): in all, less
// than ten times the file's size.
inline constexpr int MaxFrameSide = 4096;
inline constexpr std::size_t MaxFramePixels = std::size_t{4} * 1024 * 1024;
inline constexpr std::size_t MaxPixelsPerFileByte = 64;

// Frame delays from the main header's microseconds per frame: 0 (unset) means
// 100 ms; others are kept within 10 ms and 10 s, so that a broken header
// neither spins the player nor freezes it.
//   ClampFrameDelay(0)          -> 100000 us
//   ClampFrameDelay(66666)      -> 66666 us
//   ClampFrameDelay(1000)       -> 10000 us
//   ClampFrameDelay(60000000)   -> 10000000 us
std::chrono::microseconds ClampFrameDelay(std::uint32_t microSecPerFrame);

// A clip that passed every check: all its frames can be painted.
class AviClip {
public:
    int Width() const { return format_.width; }
    int Height() const { return format_.height; }
    std::chrono::microseconds FrameDelay() const { return frameDelay_; }
    std::size_t FrameCount() const { return frames_.size(); }

    // The colour made transparent when the clip plays: the top-left pixel of
    // the first frame as shown (for a bottom-up bitmap, the first pixel of
    // the last stored row), painted onto a blank canvas.
    std::uint32_t TransparentColour() const { return transparentColour_; }

    // A canvas before the first frame: width x height pixels of palette
    // entry 0 (opaque black for clips without a palette). RLE frames may
    // leave pixels unpainted; on the first frame these show this colour.
    std::vector<std::uint32_t> BlankCanvas() const;

    // Paints frame `index` onto `canvas` (width x height pixels, top row
    // first). An uncompressed frame covers every pixel; an RLE frame paints
    // only what it codes and leaves the rest as the canvas shows it, so play
    // the frames in order on one canvas, as the animation control does (when
    // a loop starts again, the first frame is painted over the last).
    // Throws std::out_of_range for an index past the last frame and
    // std::invalid_argument for a canvas of another size.
    void PaintFrame(std::size_t index, std::span<std::uint32_t> canvas) const;

private:
    struct StoredFrame {
        std::size_t offset;  // into data_
        std::size_t size;
    };

    friend AviClip ReadAviClip(std::span<const std::uint8_t> bytes);
    AviClip() = default;

    BitmapFormat format_;
    std::chrono::microseconds frameDelay_{};
    std::uint32_t transparentColour_ = 0;
    std::vector<std::uint8_t> data_;  // the kept frames' stored bytes, one after another
    std::vector<StoredFrame> frames_;
};

// Reads a clip from a whole file's bytes. Accepted: a RIFF 'AVI ' with a
// LIST 'hdrl' holding 'avih' and exactly one LIST 'strl' of a video stream
// ('strh' of type 'vids', 'strf' as ParseBitmapFormat accepts), and a LIST
// 'movi' holding at least as many frame chunks as avih's total frames
// (FindFrameChunks; extra frames are ignored). The frame size is the
// bitmap's; avih's width and height are not relied upon. JUNK and unknown
// chunks are skipped anywhere; chunks are padded to even sizes; bytes after
// the RIFF are ignored. Every uncompressed frame must hold all its rows
// (padding of the last row included); every RLE frame must walk cleanly
// (WalkRle). Throws CannotOpenAvi, with the reason, for anything else.
//   a 4-frame 80 x 80 RLE8 clip at 66666 us per frame -> 80 x 80, 4 frames, 66666 us
//   the same clip with avih counting 5 frames         -> throws (TooFewFrames)
//   "RIFF" + size + "WAVE" ...                        -> throws (NotRiffAvi)
AviClip ReadAviClip(std::span<const std::uint8_t> bytes);

}  // namespace avi
