// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRgb>

// The About dialog's picture: a dark blue marble, 993 x 417 pixels at 300 dots per inch,
// bearing the program's name "Calcolo" as a large faint watermark in Liberation Serif.
// The dialog stretches it to 458 x 205 behind olive headings and silver italic lines, so
// it stays dark throughout.
//
// The marble is value-noise turbulence from a fixed seed, so the picture is the same on
// every run. Needs a QGuiApplication (for the font); returns a null image when
// "Liberation Serif" is not installed, rather than a watermark in some other face.
QImage PaintAboutPicture();

// The dialog's author line is grey (128, 128, 128), and stands on the picture inside this
// rectangle of its pixels: its place in the dialog through the stretch of 458 x 205 to
// 993 x 417, with a margin. Even grey on black stands out only 5.3 : 1, so the marble is
// darkened there, fading out round it, until no pixel is brighter than grey can read on
// at 4.5 : 1.
inline constexpr QRgb AuthorLineColour = qRgb(128, 128, 128);
inline constexpr QRect AuthorLineGround(440, 368, 392, 49);
inline constexpr double AuthorLineLeastContrast = 4.5;

// `image` as a baseline (not progressive, not optimised) JFIF JPEG of quality 85.
QByteArray EncodeBaselineJpeg(const QImage& image);
