// SPDX-License-Identifier: MIT
#include "avi/AviClip.h"

#include <algorithm>
#include <stdexcept>

#include "avi/RleStream.h"

namespace avi {

namespace {

constexpr std::chrono::microseconds kDefaultDelay{100'000};
constexpr std::chrono::microseconds kShortestDelay{10'000};
constexpr std::chrono::microseconds kLongestDelay{10'000'000};

}  // namespace

// Zero gets its own branch before the clamp because 0 means the header left the delay unset, not a
// delay to raise to the 10 ms floor.
std::chrono::microseconds ClampFrameDelay(std::uint32_t microSecPerFrame) {
    if (microSecPerFrame == 0) {
        return kDefaultDelay;
    }
    return std::clamp(std::chrono::microseconds{microSecPerFrame}, kShortestDelay, kLongestDelay);
}

// The product is taken in std::size_t, and ParseBitmapFormat has already capped it at
// MaxFramePixels, so the size neither overflows nor passes 4 Mi pixels.
std::vector<std::uint32_t> AviClip::BlankCanvas() const {
    return std::vector<std::uint32_t>(static_cast<std::size_t>(Width()) * Height(),
                                      format_.palette[0]);
}

void AviClip::PaintFrame(std::size_t index, std::span<std::uint32_t> canvas) const {
    if (index >= frames_.size()) {
        throw std::out_of_range("no such frame in the clip");
    }
    const std::size_t width = static_cast<std::size_t>(Width());
    if (canvas.size() != width * static_cast<std::size_t>(Height())) {
        throw std::invalid_argument("the canvas is not the clip's size");
    }
    // ReadAviClip set each stored offset to data_'s size just before appending that frame's bytes,
    // so offset plus size always lies inside data_.
    const std::span<const std::uint8_t> data =
        std::span<const std::uint8_t>(data_).subspan(frames_[index].offset, frames_[index].size);

    if (format_.compression == Compression::Rgb) {
        // CheckFrame kept exactly FrameBytes() bytes of an uncompressed frame, so all Height()
        // rows of `stride` bytes are present; DisplayRow flips bottom-up clips, so in an 80-row
        // bottom-up clip stored row 0 lands on canvas row 79.
        const std::size_t stride = format_.RowStride();
        for (std::size_t row = 0; row < static_cast<std::size_t>(Height()); ++row) {
            ConvertRow(format_, data.subspan(row * stride, stride),
                       canvas.subspan(format_.DisplayRow(row) * width, width));
        }
        return;
    }
    // Walked cleanly when the clip was read, so every run lies inside the canvas.
    WalkRle(data, width, static_cast<std::size_t>(Height()),
            format_.compression == Compression::Rle4,
            [&](std::size_t row, std::size_t x, std::size_t count, std::uint8_t first,
                std::uint8_t second) {
                std::uint32_t* pixel = canvas.data() + format_.DisplayRow(row) * width + x;
                for (std::size_t i = 0; i < count; ++i) {
                    // Even positions of a run take `first` and odd ones take `second`, so a run of
                    // 5 paints first, second, first, second, first; any byte is a valid index into
                    // the 256-entry palette.
                    pixel[i] = format_.palette[i % 2 == 0 ? first : second];
                }
            });
}

}  // namespace avi
