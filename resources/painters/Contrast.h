// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>
#include <algorithm>
#include <cmath>

// How far a text stands out from its ground, by the WCAG 2 definitions.

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
//   RelativeLuminance(qRgb(128, 128, 128)) -> 0.2159 (the classic grey)
//   RelativeLuminance(qRgb(0, 0, 128)) -> 0.0156 (navy: blue weighs least)
inline double RelativeLuminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// The contrast ratio of two colours, in either order: from 1 (the same
// luminance) to 21 (black and white). Text wants at least 4.5.
//   ContrastRatio(qRgb(128, 128, 128), qRgb(255, 255, 255)) -> 3.95
//   ContrastRatio(qRgb(128, 128, 128), qRgb(0, 0, 0)) -> 5.32
inline double ContrastRatio(QRgb one, QRgb other) {
    const double a = RelativeLuminance(one) + 0.05;
    const double b = RelativeLuminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}
