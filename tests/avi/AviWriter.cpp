// SPDX-License-Identifier: MIT
#include "tests/avi/AviWriter.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace avi::test {

namespace {

// Appends little-endian values to one buffer; Begin returns a chunk's start and End writes its
// size, so nested chunks must be ended innermost first.
class RiffBuilder {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    // Takes a 32-bit value but writes only its low 16 bits.
    void U16(std::uint32_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void Code(std::string_view code) {
        // Writes at most four characters; a shorter code writes fewer bytes, not padded ones.
        for (char c : code.substr(0, 4)) {
            U8(static_cast<std::uint8_t>(c));
        }
    }
    void Bytes(std::span<const std::uint8_t> data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }

    // Starts a chunk and returns where its header lies; End() fills its size in.
    std::size_t Begin(std::string_view code) {
        const std::size_t at = bytes_.size();
        Code(code);
        U32(0);
        return at;
    }
    std::size_t BeginList(std::string_view listCode, std::string_view type) {
        const std::size_t at = Begin(listCode);
        Code(type);
        return at;
    }
    void End(std::size_t at) {
        // The size excludes the 8-byte header but includes a list's type; an odd size gets one pad
        // byte not counted in it, e.g. 5 data bytes give size 5 and the next chunk starts 14 bytes
        // on.
        const std::size_t size = bytes_.size() - at - 8;
        PokeU32(bytes_, at + 4, static_cast<std::uint32_t>(size));
        if (size % 2 != 0) {
            U8(0);
        }
    }
    void Chunk(std::string_view code, std::span<const std::uint8_t> data) {
        const std::size_t at = Begin(code);
        Bytes(data);
        End(at);
    }
    void Junk() {
        static constexpr std::uint8_t kFiller[] = {'j', 'u', 'n', 'k', '!'};
        // Both chunks have odd sizes (5 and 1), so every use exercises the pad byte, and 'zzzz' is
        // a code no reader knows.
        Chunk("JUNK", kFiller);
        Chunk("zzzz", std::span(kFiller).first(1));
    }

    std::size_t Size() const { return bytes_.size(); }
    // Moves the buffer out; the builder is left empty.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Sizes the suggested buffer fields in avih and strh.
std::uint32_t LargestFrame(const ClipPlan& plan) {
    std::size_t largest = 0;
    for (const auto& frame : plan.frames) {
        largest = std::max(largest, frame.size());
    }
    return static_cast<std::uint32_t>(largest);
}

void WriteVideoStream(RiffBuilder& out, const ClipPlan& plan) {
    const std::size_t strl = out.BeginList("LIST", "strl");
    const std::size_t strh = out.Begin("strh");
    out.Code("vids");
    // Any compression other than RGB gets the 'mrle' handler, RLE4 included.
    out.Code(plan.compression == kBiRgb ? "DIB " : "mrle");
    out.U32(0);                      // flags
    out.U32(0);                      // priority, language
    out.U32(0);                      // initial frames
    // Rate over scale is frames per second: 1,000,000 / 100,000 gives 10.
    out.U32(plan.microSecPerFrame);  // scale
    out.U32(1'000'000);              // rate: frames per scale microseconds
    out.U32(0);                      // start
    // Always the number of frames written; only avih takes `totalFrames`.
    out.U32(static_cast<std::uint32_t>(plan.frames.size()));
    out.U32(LargestFrame(plan));  // suggested buffer size
    out.U32(0xFFFFFFFF);          // quality
    out.U32(0);                   // sample size
    out.U16(0);                   // rcFrame
    out.U16(0);
    out.U16(static_cast<std::uint32_t>(plan.width));
    // The frame rectangle is unsigned, so a top-down (negative) height is written by magnitude.
    out.U16(static_cast<std::uint32_t>(std::abs(plan.height)));
    out.End(strh);
    if (plan.withJunk) {
        out.Junk();
    }
    const std::size_t strf = out.Begin("strf");
    out.U32(plan.bitmapHeaderSize);
    out.U32(static_cast<std::uint32_t>(plan.width));
    // Unlike avih and strh, the bitmap header keeps the height's sign.
    out.U32(static_cast<std::uint32_t>(plan.height));
    out.U16(1);  // planes
    out.U16(plan.bitsPerPixel);
    out.U32(plan.compression);
    out.U32(0);  // image size
    // The horizontal and vertical resolution fields, the same value in both.
    out.U32(3779);
    out.U32(3779);
    out.U32(static_cast<std::uint32_t>(plan.palette.size()));
    out.U32(0);  // important colours
    // Zeros pad the header out to `bitmapHeaderSize`; a size below 40 still writes the full 40
    // bytes.
    for (std::uint32_t i = 40; i < plan.bitmapHeaderSize; ++i) {
        out.U8(0);
    }
    for (std::uint32_t colour : plan.palette) {
        // 0xRRGGBB written little-endian gives blue, green, red, then a zero byte, since the top
        // byte is masked off.
        out.U32(colour & 0xFFFFFF);  // blue, green, red, reserved
    }
    out.End(strf);
    out.End(strl);
}

void WriteAudioStream(RiffBuilder& out) {
    const std::size_t strl = out.BeginList("LIST", "strl");
    const std::size_t strh = out.Begin("strh");
    out.Code("auds");
    // 13 zero words after 'auds' make a 56-byte stream header, as long as the video one.
    for (int i = 0; i < 13; ++i) {
        out.U32(0);
    }
    out.End(strh);
    const std::size_t strf = out.Begin("strf");
    out.U16(1);      // PCM
    out.U16(1);      // channels
    out.U32(11025);  // samples per second
    out.U32(11025);  // bytes per second
    out.U16(1);      // block align
    out.U16(8);      // bits per sample
    out.U16(0);      // extra size
    out.End(strf);
    out.End(strl);
}

}  // namespace

std::vector<std::uint8_t> WriteClip(const ClipPlan& plan) {
    RiffBuilder out;
    const std::size_t riff = out.BeginList("RIFF", "AVI ");
    if (plan.withJunk) {
        out.Junk();
    }

    const std::size_t hdrl = out.BeginList("LIST", "hdrl");
    const std::size_t avih = out.Begin("avih");
    out.U32(plan.microSecPerFrame);
    out.U32(0);                          // max bytes per second
    out.U32(0);                          // padding granularity
    // Set only when an idx1 chunk is written.
    out.U32(plan.withIndex ? 0x10 : 0);  // AVIF_HASINDEX
    // An explicit count overrides the real one, to test files that misstate it.
    out.U32(plan.totalFrames.value_or(static_cast<std::uint32_t>(plan.frames.size())));
    out.U32(0);                         // initial frames
    out.U32(plan.audioStream ? 2 : 1);  // streams
    out.U32(LargestFrame(plan));
    out.U32(static_cast<std::uint32_t>(plan.width));
    out.U32(static_cast<std::uint32_t>(std::abs(plan.height)));
    for (int i = 0; i < 4; ++i) {
        out.U32(0);
    }
    out.End(avih);
    if (plan.withJunk) {
        out.Junk();
    }
    WriteVideoStream(out, plan);
    if (plan.audioStream) {
        WriteAudioStream(out);
    }
    out.End(hdrl);
    if (plan.withJunk) {
        out.Junk();
    }

    const std::size_t movi = out.BeginList("LIST", "movi");
    // Where the 'movi' type lies, 8 bytes into the list; idx1 offsets are measured from here.
    const std::size_t moviCode = movi + 8;
    std::vector<std::size_t> frameHeaders;
    for (const auto& frame : plan.frames) {
        if (plan.withJunk) {
            out.Junk();
        }
        // 0 is never used when rec lists are off.
        const std::size_t rec = plan.framesInRecLists ? out.BeginList("LIST", "rec ") : 0;
        // Recorded before the chunk is written, so the index names the chunk's header, not its
        // data.
        frameHeaders.push_back(out.Size());
        out.Chunk(plan.frameCode, frame);
        if (plan.framesInRecLists) {
            out.End(rec);
        }
    }
    out.End(movi);

    if (plan.withIndex) {
        const std::size_t idx1 = out.Begin("idx1");
        for (std::size_t i = 0; i < plan.frames.size(); ++i) {
            out.Code(plan.frameCode);
            out.U32(0x10);  // AVIIF_KEYFRAME
            const std::size_t from = plan.indexFromFileStart ? 0 : moviCode;
            // Without junk or rec lists the first frame's header lies 4 bytes past 'movi', so its
            // offset is 4.
            out.U32(static_cast<std::uint32_t>(frameHeaders[i] - from));
            // The data's size without its pad byte, matching the chunk's size field.
            out.U32(static_cast<std::uint32_t>(plan.frames[i].size()));
        }
        out.End(idx1);
    }
    if (plan.withJunk) {
        out.Junk();
    }
    // Ended last, so the RIFF size covers everything, trailing junk included.
    out.End(riff);
    return out.Take();
}

std::vector<std::uint8_t> PackRows(int width, int rows, int bits,
                                   std::span<const std::uint32_t> values) {
    // Row bits rounded up to whole 32-bit words: width 3 at 8 bits gives (24 + 31) / 32 × 4 = 4
    // bytes, width 2 at 24 bits gives 8.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t bytesPerPixel = static_cast<std::size_t>(bits) / 8;
    std::vector<std::uint8_t> out(stride * static_cast<std::size_t>(rows), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Value i goes to row i / width and column i % width; out.at throws std::out_of_range when
        // there are more values than rows × width.
        const std::size_t at = i / width * stride + i % width * bytesPerPixel;
        for (std::size_t b = 0; b < bytesPerPixel; ++b) {
            out.at(at + b) = static_cast<std::uint8_t>(values[i] >> (8 * b));
        }
    }
    return out;
}

std::size_t FindCode(std::span<const std::uint8_t> bytes, std::string_view code, std::size_t from) {
    // `from` is clamped to the size, so the start never passes the end; bytes compare as unsigned
    // against the code's characters.
    const auto found =
        std::search(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size())),
                    bytes.end(), code.begin(), code.end(),
                    [](std::uint8_t byte, char c) { return byte == static_cast<std::uint8_t>(c); });
    if (found == bytes.end()) {
        // Throws rather than returning a position, so a fixture edit that misses its code fails at
        // once.
        throw std::out_of_range("no chunk code " + std::string(code));
    }
    return static_cast<std::size_t>(found - bytes.begin());
}

void PokeU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t b = 0; b < 4; ++b) {
        // bytes.at throws std::out_of_range when fewer than four bytes follow `at`.
        bytes.at(at + b) = static_cast<std::uint8_t>(value >> (8 * b));
    }
}

}  // namespace avi::test
