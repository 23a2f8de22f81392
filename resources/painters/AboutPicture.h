// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The About dialog's picture: a dark blue marble, 993 x 417 pixels at 300 dots per inch,
// bearing the program's name "Calcolo" as a large faint watermark in Liberation Serif.
// The dialog stretches it to 458 x 205 behind olive headings and silver italic lines, so
// it stays dark throughout.
//
// The marble is value-noise turbulence from a fixed seed, so the picture is the same on
// every run. Needs a QGuiApplication (for the font); returns a null image when
// "Liberation Serif" is not installed, rather than a watermark in some other face.
QImage PaintAboutPicture();

// Writes `image` as a baseline (not progressive, not optimised) JFIF JPEG of quality 85.
// Returns false when the file cannot be written.
bool SaveBaselineJpeg(const QImage& image, const QString& path);
