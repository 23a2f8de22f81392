// SPDX-License-Identifier: MIT
#include "avi/BitmapFormat.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "avi/AviClip.h"
#include "avi/CannotOpenAvi.h"
#include "avi/RiffChunk.h"

namespace avi {

namespace {

// The fixed BITMAPINFOHEADER fields; shorter strf data could not hold biClrUsed at offset 32, the
// last field read here.
constexpr std::size_t kBitmapInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;

// Alpha is forced to 0xFF: Opaque(0x12, 0x34, 0x56) gives 0xFF123456.
std::uint32_t Opaque(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

// The top three bits are copied into the low three, so 0 stays 0 and 31 becomes 255, spanning the
// whole 8-bit range.
std::uint32_t Widen5(std::uint32_t channel) {
    return channel << 3 | channel >> 2;
}

// Only these pairings pass. BI_RGB at 4 bits or BI_RLE8 at 16 bits throws UnsupportedFormat, so a
// 4-bit format is always RLE4.
Compression CompressionOf(std::uint32_t biCompression, int bits) {
    if (biCompression == kBiRgb && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) {
        return Compression::Rgb;
    }
    if (biCompression == kBiRle8 && bits == 8) {
        return Compression::Rle8;
    }
    if (biCompression == kBiRle4 && bits == 4) {
        return Compression::Rle4;
    }
    throw CannotOpenAvi(AviError::UnsupportedFormat);
}

void ReadPalette(std::span<const std::uint8_t> strf, std::size_t headerSize, BitmapFormat& format) {
    const std::uint32_t colourUsed = ReadU32(strf, 32);
    // Here bitsPerPixel is 4 or 8, giving 16 or 256 colours, so the shift is small and palette's
    // 256 entries always suffice.
    const std::size_t maxColours = std::size_t{1} << format.bitsPerPixel;
    const std::size_t colours = colourUsed == 0 ? maxColours : colourUsed;
    // Dividing the remaining bytes avoids multiplying a huge biClrUsed by 4. The caller checked
    // headerSize against strf.size(), so the subtraction cannot wrap. An 8-bit palette with
    // biClrUsed 0 needs 1024 bytes after the header.
    if (colours > maxColours || (strf.size() - headerSize) / 4 < colours) {
        throw CannotOpenAvi(AviError::UnsupportedFormat);
    }
    for (std::size_t i = 0; i < colours; ++i) {
        const std::size_t at = headerSize + 4 * i;  // RGBQUAD: blue, green, red, reserved
        format.palette[i] = Opaque(strf[at + 2], strf[at + 1], strf[at]);
    }
}

}  // namespace

std::size_t BitmapFormat::RowStride() const {
    // Bits are rounded up to whole 32-bit words, then turned into bytes: width 5 at 8 bits is 40
    // bits, (40 + 31) / 32 = 2 words, which is 8 bytes.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

std::size_t BitmapFormat::FrameBytes() const {
    return RowStride() * static_cast<std::size_t>(height);
}

std::size_t BitmapFormat::DisplayRow(std::size_t row) const {
    // A bottom-up frame shows its first stored row last: with height 3, row 0 maps to 2 and row 2
    // maps to 0. `row` must be below height or the subtraction wraps.
    return bottomUp ? static_cast<std::size_t>(height) - 1 - row : row;
}

BitmapFormat ParseBitmapFormat(std::span<const std::uint8_t> strf, std::size_t fileSize) {
    if (strf.size() < kBitmapInfoHeaderSize) {
        throw CannotOpenAvi(AviError::MissingHeader);
    }
    // Later header versions (V4, V5) add fields after the first 40 bytes; the
    // palette follows the header whatever its size.
    const std::uint32_t headerSize = ReadU32(strf, 0);
    // The palette is read from headerSize onwards, so a header claiming to be larger than the
    // chunk would put the palette outside strf.
    if (headerSize < kBitmapInfoHeaderSize || headerSize > strf.size()) {
        throw CannotOpenAvi(AviError::MissingHeader);
    }
    const std::int32_t width = ReadI32(strf, 4);
    const std::int32_t height = ReadI32(strf, 8);
    BitmapFormat format;
    format.bitsPerPixel = ReadU16(strf, 14);
    // The compression is checked before the dimensions, so an unsupported format reports
    // UnsupportedFormat even when its sides are also bad.
    format.compression = CompressionOf(ReadU32(strf, 16), format.bitsPerPixel);

    // INT32_MIN is refused first because std::abs cannot represent its magnitude.
    if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min() ||
        width > MaxFrameSide || std::abs(height) > MaxFrameSide) {
        throw CannotOpenAvi(AviError::BadDimensions);
    }
    format.width = width;
    format.height = std::abs(height);
    format.bottomUp = height > 0;
    const std::size_t pixels = static_cast<std::size_t>(format.width) * format.height;
    // This is division rounded up: an 80 x 80 frame of 6,400 pixels needs a file of at least 100
    // bytes.
    const std::size_t fileBytesNeeded = (pixels + MaxPixelsPerFileByte - 1) / MaxPixelsPerFileByte;
    if (pixels > MaxFramePixels || fileBytesNeeded > fileSize) {
        throw CannotOpenAvi(AviError::BadDimensions);
    }

    // The fill comes before ReadPalette, so entries past biClrUsed stay black. Clips of 16 to 32
    // bits also get a black entry 0, which BlankCanvas uses.
    format.palette.fill(Opaque(0, 0, 0));
    if (format.bitsPerPixel <= 8) {
        ReadPalette(strf, headerSize, format);
    }
    return format;
}

void ConvertRow(const BitmapFormat& format, std::span<const std::uint8_t> row,
                std::span<std::uint32_t> pixels) {
    const std::size_t width = static_cast<std::size_t>(format.width);
    // Checking once here keeps every index in the loops below inside the row, including ReadU16 at
    // 2 * x for the last pixel.
    if (pixels.size() < width || row.size() * 8 < width * format.bitsPerPixel) {
        throw std::invalid_argument("row shorter than the frame's width");
    }
    switch (format.bitsPerPixel) {
        case 8:
            for (std::size_t x = 0; x < width; ++x) {
                pixels[x] = format.palette[row[x]];
            }
            break;
        case 16:
            for (std::size_t x = 0; x < width; ++x) {
                // 5-5-5 layout: red in bits 10 to 14, green in bits 5 to 9, blue in bits 0 to 4;
                // bit 15 is dropped.
                const std::uint32_t value = ReadU16(row, 2 * x);
                pixels[x] =
                    Opaque(Widen5(value >> 10 & 31), Widen5(value >> 5 & 31), Widen5(value & 31));
            }
            break;
        case 24:
            for (std::size_t x = 0; x < width; ++x) {
                pixels[x] = Opaque(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            }
            break;
        case 32:
            // The fourth byte is unused in BI_RGB; the frame is opaque.
            for (std::size_t x = 0; x < width; ++x) {
                pixels[x] = Opaque(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
            }
            break;
        // Other depths leave the pixels untouched. Callers here pass only uncompressed formats,
        // which ParseBitmapFormat limits to 8, 16, 24 or 32 bits.
        default:
            break;
    }
}

}  // namespace avi
