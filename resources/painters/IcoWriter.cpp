// SPDX-License-Identifier: MIT
#include "resources/painters/IcoWriter.h"

#include <cstdint>

namespace {

// Little-endian, low byte first: 0x0102 is written as 02 01.
void Append16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

// Little-endian: the lowest byte first, then each higher byte.
void Append32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

// Anything but an indexed image with at least 16 table entries, or a side outside 1 to 256, yields
// an empty array before any bytes are built.
QByteArray EncodeIco4(const QImage& image, int transparentIndex) {
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() < 16) return {};
    const int width = image.width();
    const int height = image.height();
    if (width < 1 || height < 1 || width > 256 || height > 256) return {};

    // Rows are padded to whole 32-bit words. At width 32 a colour row is 16 bytes and a mask row
    // 4; at width 20 they are 12 and 4.
    const int colourRowBytes = ((width * 4 + 31) / 32) * 4;
    const int maskRowBytes = ((width + 31) / 32) * 4;
    // The header, the palette and both bitmaps: for 32 x 32, 40 + 64 + (16 + 4) * 32 = 744.
    const std::uint32_t bitmapBytes = 40 + 16 * 4 + (colourRowBytes + maskRowBytes) * height;
    // The image data follows the 6-byte ICONDIR and the single 16-byte ICONDIRENTRY.
    constexpr std::uint32_t bitmapOffset = 6 + 16;

    QByteArray out;
    // ICONDIR: reserved, type 1 (icon), one image.
    Append16(out, 0);
    Append16(out, 1);
    Append16(out, 1);
    // ICONDIRENTRY; a side of 256 is written as 0.
    out.append(static_cast<char>(width & 0xFF));
    out.append(static_cast<char>(height & 0xFF));
    out.append(static_cast<char>(16));  // colours in the palette
    out.append(static_cast<char>(0));   // reserved
    Append16(out, 1);                   // planes
    Append16(out, 4);                   // bits per pixel
    Append32(out, bitmapBytes);
    Append32(out, bitmapOffset);
    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask together.
    Append32(out, 40);
    Append32(out, static_cast<std::uint32_t>(width));
    Append32(out, static_cast<std::uint32_t>(height * 2));
    Append16(out, 1);  // planes
    Append16(out, 4);  // bits per pixel
    Append32(out, 0);  // BI_RGB
    Append32(out, static_cast<std::uint32_t>((colourRowBytes + maskRowBytes) * height));
    Append32(out, 0);   // horizontal resolution: unused in icons
    Append32(out, 0);   // vertical resolution
    Append32(out, 16);  // colours used
    Append32(out, 0);   // all colours important
    for (int i = 0; i < 16; ++i) {
        const QRgb colour = image.color(i);
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append(static_cast<char>(0));
    }

    QByteArray colourBits;
    QByteArray maskBits;
    // Bitmap rows are stored bottom-up, so the image's last row comes first.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray colourRow(colourRowBytes, '\0');
        QByteArray maskRow(maskRowBytes, '\0');
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            int index = line[x];
            if (index == transparentIndex) {
                index = 0;
                // Mask bits go most significant first: x 0 sets 0x80 of byte 0, and x 9 sets 0x40
                // of byte 1.
                maskRow[x / 8] = static_cast<char>(maskRow[x / 8] | (0x80 >> (x % 8)));
            } else if (index >= 16) {
                // Returning here drops everything built so far, so the caller gets the same empty
                // array as for any other error.
                return {};
            }
            // Even columns take the high nibble: index 9 at x 0 and 11 at x 1 give the byte 0x9B.
            const int shift = x % 2 == 0 ? 4 : 0;
            colourRow[x / 2] = static_cast<char>(colourRow[x / 2] | (index << shift));
        }
        colourBits.append(colourRow);
        maskBits.append(maskRow);
    }
    // All colour rows come first, then all mask rows, both in the same bottom-up order.
    out.append(colourBits);
    out.append(maskBits);
    return out;
}
