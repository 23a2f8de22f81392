// SPDX-License-Identifier: MIT
// Reads any bytes as a clip and, when they are one, plays every frame.
// Besides the sanitizers' checks, a crash here means: an exception other
// than the refusal escaped, a clip broke the size limits, or the transparent
// colour differs from the first frame's top-left pixel as painted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "avi/AviClip.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void Play(const avi::AviClip& clip, std::size_t fileSize) {
    const std::size_t pixels = static_cast<std::size_t>(clip.Width()) * clip.Height();
    Require(clip.Width() >= 1 && clip.Width() <= avi::MaxFrameSide);
    Require(clip.Height() >= 1 && clip.Height() <= avi::MaxFrameSide);
    Require(pixels <= avi::MaxFramePixels && pixels <= avi::MaxPixelsPerFileByte * fileSize);
    Require(clip.FrameCount() >= 1);
    Require(clip.FrameDelay().count() >= 10'000 && clip.FrameDelay().count() <= 10'000'000);

    std::vector<std::uint32_t> canvas = clip.BlankCanvas();
    for (std::size_t i = 0; i < clip.FrameCount(); ++i) {
        clip.PaintFrame(i, canvas);
        if (i == 0) {
            Require(canvas.front() == clip.TransparentColour());
        }
        for (std::uint32_t pixel : canvas) {
            Require(pixel >> 24 == 0xFF);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Play(avi::ReadAviClip(std::span<const std::uint8_t>(data, size)), size);
    } catch (const avi::CannotOpenAvi&) {
    }
    return 0;
}
