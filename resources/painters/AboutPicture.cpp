// SPDX-License-Identifier: MIT
#include "resources/painters/AboutPicture.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int Width = 993;
constexpr int Height = 417;
constexpr std::uint32_t Seed = 0x43a1c01u;

// A lattice value in [0, 1) for the integer point (x, y); a fixed integer hash, so the
// marble does not depend on the standard library's random engines.
double Lattice(int x, int y) {
    std::uint32_t h = Seed ^ (static_cast<std::uint32_t>(x) * 0x9e3779b1u) ^
                      (static_cast<std::uint32_t>(y) * 0x85ebca77u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return (h & 0xFFFFFFu) / 16777216.0;
}

double Smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

double ValueNoise(double x, double y) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - x0);
    const double fy = Smooth(y - y0);
    const double top = Lattice(x0, y0) + (Lattice(x0 + 1, y0) - Lattice(x0, y0)) * fx;
    const double bottom =
        Lattice(x0, y0 + 1) + (Lattice(x0 + 1, y0 + 1) - Lattice(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Sum of octaves of |2 noise - 1|: the folds that bend the marble's veins. About [0, 2).
double Turbulence(double x, double y) {
    double sum = 0.0;
    double scale = 1.0;
    for (int octave = 0; octave < 6; ++octave) {
        sum += std::abs(2.0 * ValueNoise(x * scale, y * scale) - 1.0) / scale;
        scale *= 2.0;
    }
    return sum;
}

int Mix(double from, double to, double t) {
    return static_cast<int>(std::lround(from + (to - from) * std::clamp(t, 0.0, 1.0)));
}

// Classic marble: slanted bands of a sine, bent by turbulence. The bands drift between a
// deep and a middle blue; thin pale veins run where the sine crosses zero.
QRgb MarbleColour(double x, double y) {
    const double turbulence = Turbulence(x / 220.0, y / 220.0);
    const double wave = std::sin(x * 0.018 + y * 0.028 + 3.4 * turbulence);
    const double band = 0.5 + 0.5 * wave;
    const double vein = std::pow(1.0 - std::abs(wave), 10.0) * 0.6;
    const int r = Mix(4, 20, band * band);
    const int g = Mix(9, 36, band * band);
    const int b = Mix(32, 86, band * band);
    return qRgb(Mix(r, 64, vein), Mix(g, 92, vein), Mix(b, 160, vein));
}

// The marble round the author line keeps this much of its brightness; beyond the ground it
// comes back over Feather pixels, so the darkening reads as a shadow, not a patch.
constexpr double GroundKeeps = 0.18;
constexpr double Feather = 90.0;

void DarkenAuthorLineGround(QImage& image) {
    const QRect ground = AuthorLineGround;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = std::max({ground.left() - x, 0, x - ground.right()});
            const double dy = std::max({ground.top() - y, 0, y - ground.bottom()});
            const double outside = std::hypot(dx, dy) / Feather;
            if (outside >= 1.0) continue;
            const double keep = 1.0 - (1.0 - GroundKeeps) * (1.0 - Smooth(outside));
            const QRgb colour = line[x];
            line[x] = qRgb(Mix(0, qRed(colour), keep), Mix(0, qGreen(colour), keep),
                           Mix(0, qBlue(colour), keep));
        }
    }
}

}  // namespace

QImage PaintAboutPicture() {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(250);
    font.setBold(true);
    font.setItalic(true);
    if (QFontInfo(font).family() != QStringLiteral("Liberation Serif")) return {};

    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) line[x] = MarbleColour(x + 0.5, y + 0.5);
    }
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(QColor(150, 176, 235, 30));  // faint: the dialog's texts go over it
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Calcolo"));
    }
    DarkenAuthorLineGround(image);
    // 300 dots per inch: 11811 dots per metre rounds back to 300 in the JFIF header.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    return image;
}

QByteArray EncodeBaselineJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    return writer.write(image) ? bytes : QByteArray();
}
