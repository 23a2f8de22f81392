// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// Encodes one image as a Windows .ico file holding a single 4-bit (16-colour) entry: the
// ICONDIR header, one ICONDIRENTRY, then a BITMAPINFOHEADER (height doubled, as icons
// have it), the 16-entry BGRX palette, the colour bitmap (4 bits per pixel, rows bottom-up,
// padded to 4 bytes) and the AND mask (1 bit per pixel, 1 = transparent, same row order
// and padding).
//
// `image` must be Format_Indexed8 whose first 16 colour-table entries are the palette, at
// most 256 pixels on a side; pixels with index `transparentIndex` (which need not be below
// 16) are written as colour 0 with their mask bit set. Any other index >= 16 is an error.
// Returns an empty array on error.
//
// EncodeIco4(32 x 32 image) -> 766 bytes: 6 + 16 + 40 + 64 + 512 + 128.
QByteArray EncodeIco4(const QImage& image, int transparentIndex);
