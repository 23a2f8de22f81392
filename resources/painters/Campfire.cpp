// SPDX-License-Identifier: MIT
#include "resources/painters/Campfire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int Size = 80;

// The palette, one entry per colour the picture may hold.
enum Ink : std::uint8_t {
    Background,
    Shadow,
    StoneDark,
    Stone,
    StoneLight,
    BarkDarkest,
    BarkDark,
    Bark,
    BarkLight,
    Heartwood,
    Sapwood,
    CoalDark,
    Coal,
    FlameDeepRed,
    FlameRed,
    FlameOrangeRed,
    FlameOrange,
    FlameAmber,
    FlameYellow,
    FlamePale,
    FlameCore,
    InkCount
};

constexpr std::array<QRgb, InkCount> Palette = {
    qRgb(212, 208, 200),  // Background: the window's face colour
    qRgb(178, 172, 162),  // Shadow
    qRgb(104, 100, 96),   // StoneDark
    qRgb(140, 136, 130),  // Stone
    qRgb(176, 172, 166),  // StoneLight
    qRgb(46, 26, 14),     // BarkDarkest
    qRgb(72, 42, 22),     // BarkDark
    qRgb(100, 60, 30),    // Bark
    qRgb(134, 86, 44),    // BarkLight
    qRgb(200, 154, 98),   // Heartwood
    qRgb(156, 108, 60),   // Sapwood
    qRgb(120, 22, 8),     // CoalDark
    qRgb(214, 56, 12),    // Coal
    qRgb(168, 30, 4),     // FlameDeepRed
    qRgb(222, 62, 6),     // FlameRed
    qRgb(242, 100, 10),   // FlameOrangeRed
    qRgb(252, 140, 20),   // FlameOrange
    qRgb(255, 178, 34),   // FlameAmber
    qRgb(255, 212, 64),   // FlameYellow
    qRgb(255, 238, 132),  // FlamePale
    qRgb(255, 252, 214),  // FlameCore
};

// The picture's pixels, `scale` of them to each of the 80 x 80 pixels the drawing is made
// on. Every shape is given in those 80 x 80 pixels and tested at the centre of each pixel of
// the canvas, so the larger drawing is the same picture with finer edges.
struct Canvas {
    explicit Canvas(int scale) : scale(scale), size(Size * scale), inks(size * size, Background) {}

    // The centre of canvas pixel x (or y) in drawing pixels: x + 0.5 at scale 1, exactly.
    double Centre(int x) const { return (x + 0.5) / scale; }
    void Put(int x, int y, Ink ink) {
        if (x >= 0 && x < size && y >= 0 && y < size) inks[y * size + x] = ink;
    }
    // Every canvas pixel whose centre lies in (x, y) to (x + 1, y + 1) of the drawing.
    void PutDrawingPixel(int x, int y, Ink ink) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) Put(x * scale + dx, y * scale + dy, ink);
    }

    const int scale;
    const int size;
    std::vector<std::uint8_t> inks;
};

// Pixel centres inside the axis-aligned ellipse take the ink.
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Ink ink) {
    for (int y = 0; y < canvas.size; ++y)
        for (int x = 0; x < canvas.size; ++x) {
            const double u = (canvas.Centre(x) - cx) / rx;
            const double v = (canvas.Centre(y) - cy) / ry;
            if (u * u + v * v <= 1.0) canvas.Put(x, y, ink);
        }
}

// One tongue of the fire: a teardrop standing on (baseX, baseY), halfWidth wide at its
// foot, height tall, its tip bent sideways by lean. Returns its heat at (x, y): 0 outside,
// rising towards 1 on its axis near the foot.
double TongueHeat(double x, double y, double baseX, double baseY, double halfWidth, double height,
                  double lean) {
    const double t = (baseY - y) / height;  // 0 at the foot, 1 at the tip
    if (t > 1.0) return 0.0;
    double width;
    if (t >= 0.0) {
        width = halfWidth * std::pow(1.0 - t, 0.85) * (1.0 + 0.35 * std::sin(t * 3.14159));
    } else {
        const double below = -t * height / halfWidth;  // a round foot under the base line
        if (below >= 1.0) return 0.0;
        width = halfWidth * std::sqrt(1.0 - below * below);
    }
    const double axis =
        baseX + lean * std::max(t, 0.0) * std::max(t, 0.0) + 1.2 * std::sin(std::max(t, 0.0) * 7.0);
    const double across = std::abs(x - axis) / std::max(width, 1e-9);
    if (across >= 1.0) return 0.0;
    return (1.0 - across) * (1.0 - 0.55 * std::clamp(t, 0.0, 1.0));
}

void PaintFlames(Canvas& canvas) {
    struct Tongue {
        double baseX, baseY, halfWidth, height, lean;
    };
    constexpr std::array<Tongue, 6> Tongues = {{
        {40.0, 60.0, 14.0, 54.0, -3.0},
        {30.0, 61.0, 9.5, 38.0, -7.0},
        {51.0, 61.0, 9.5, 42.0, 6.0},
        {22.0, 62.0, 6.5, 24.0, -5.0},
        {59.0, 62.0, 6.5, 27.0, 5.0},
        {44.0, 60.0, 5.0, 30.0, 7.0},
    }};
    // Heat bands from the rim inwards.
    constexpr std::array<std::pair<double, Ink>, 8> Bands = {{
        {0.00, FlameDeepRed},
        {0.10, FlameRed},
        {0.21, FlameOrangeRed},
        {0.32, FlameOrange},
        {0.44, FlameAmber},
        {0.56, FlameYellow},
        {0.69, FlamePale},
        {0.83, FlameCore},
    }};
    for (int y = 0; y < canvas.size; ++y)
        for (int x = 0; x < canvas.size; ++x) {
            double heat = 0.0;
            bool inside = false;
            for (const Tongue& tongue : Tongues) {
                const double h =
                    TongueHeat(canvas.Centre(x), canvas.Centre(y), tongue.baseX, tongue.baseY,
                               tongue.halfWidth, tongue.height, tongue.lean);
                if (h > 0.0) inside = true;
                heat = 1.0 - (1.0 - heat) * (1.0 - h);  // overlapping tongues burn hotter
            }
            if (!inside) continue;
            Ink ink = Bands[0].second;
            for (const auto& [threshold, bandInk] : Bands)
                if (heat >= threshold) ink = bandInk;
            canvas.Put(x, y, ink);
        }
}

// A log lying from its cut front end to its back end, radius thick, lit from above.
void PaintLog(Canvas& canvas, double frontX, double frontY, double backX, double backY,
              double radius) {
    const double dx = backX - frontX;
    const double dy = backY - frontY;
    const double length = std::hypot(dx, dy);
    const double ax = dx / length;
    const double ay = dy / length;
    // The normal that points up the picture, so the lit side is on top.
    double nx = -ay;
    double ny = ax;
    if (ny > 0) {
        nx = -nx;
        ny = -ny;
    }
    for (int y = 0; y < canvas.size; ++y)
        for (int x = 0; x < canvas.size; ++x) {
            const double px = canvas.Centre(x) - frontX;
            const double py = canvas.Centre(y) - frontY;
            const double along = px * ax + py * ay;
            const double up = (px * nx + py * ny) / radius;  // 1 on the lit edge
            if (std::abs(up) > 1.0) continue;
            // The back end is rounded; the front end is a cut face, painted below.
            const double capDepth = radius * std::sqrt(1.0 - up * up) * 0.5;
            if (along < 0.0 || along > length + capDepth) continue;
            Ink ink = up > 0.55    ? BarkLight
                      : up > -0.1  ? Bark
                      : up > -0.65 ? BarkDark
                                   : BarkDarkest;
            // Cracks in the bark run along the log.
            const int crack = static_cast<int>(std::floor(along + 3.0 * up)) % 11;
            if (crack == 0 && std::abs(up) < 0.8) ink = BarkDarkest;
            canvas.Put(x, y, ink);
        }
    // The sawn face at the front: an ellipse across the log with its growth rings.
    for (int y = 0; y < canvas.size; ++y)
        for (int x = 0; x < canvas.size; ++x) {
            const double px = canvas.Centre(x) - frontX;
            const double py = canvas.Centre(y) - frontY;
            const double along = (px * ax + py * ay) / (radius * 0.55);
            const double across = (px * nx + py * ny) / radius;
            const double r = std::sqrt(along * along + across * across);
            if (r > 1.0) continue;
            canvas.Put(x, y,
                       r > 0.82                             ? BarkDark
                       : (r > 0.45 && r < 0.62) || r < 0.16 ? Sapwood
                                                            : Heartwood);
        }
}

void PaintStone(Canvas& canvas, double cx, double cy, double rx, double ry) {
    FillEllipse(canvas, cx, cy, rx, ry, StoneDark);
    FillEllipse(canvas, cx - 0.4, cy - 0.6, rx - 1.0, ry - 1.0, Stone);
    FillEllipse(canvas, cx - 1.0, cy - ry * 0.45, rx * 0.45, ry * 0.3, StoneLight);
}

}  // namespace

QImage PaintCampfire(int scale) {
    Canvas canvas(scale);

    FillEllipse(canvas, 40.0, 70.0, 36.0, 7.5, Shadow);
    // Stones behind the fire, half hidden by the logs.
    PaintStone(canvas, 12.0, 63.0, 5.0, 3.5);
    PaintStone(canvas, 68.0, 63.0, 5.0, 3.5);
    PaintFlames(canvas);
    // Glowing coals in the hollow under the crossing.
    FillEllipse(canvas, 40.0, 67.0, 11.0, 4.0, CoalDark);
    FillEllipse(canvas, 37.0, 66.5, 5.0, 2.2, Coal);
    FillEllipse(canvas, 45.0, 67.5, 3.5, 1.8, Coal);
    // Two logs crossing in front of the flames' feet; the right one lies on top.
    PaintLog(canvas, 64.0, 72.0, 16.0, 53.0, 4.6);
    PaintLog(canvas, 16.0, 72.0, 64.0, 53.0, 4.6);
    // Embers glowing where the flames lick the logs.
    canvas.PutDrawingPixel(38, 60, Coal);
    canvas.PutDrawingPixel(41, 59, Coal);
    canvas.PutDrawingPixel(44, 61, Coal);
    canvas.PutDrawingPixel(35, 61, CoalDark);
    // Stones in front.
    PaintStone(canvas, 6.0, 74.0, 5.0, 3.5);
    PaintStone(canvas, 40.0, 76.0, 6.0, 3.5);
    PaintStone(canvas, 74.0, 74.0, 5.0, 3.5);

    QImage image(canvas.size, canvas.size, QImage::Format_RGB32);
    for (int y = 0; y < canvas.size; ++y)
        for (int x = 0; x < canvas.size; ++x)
            image.setPixel(x, y, Palette[canvas.inks[y * canvas.size + x]]);
    // 3779 pixels per metre is 96 per inch; the larger drawing has as many more per inch.
    image.setDotsPerMeterX(3779 * scale);
    image.setDotsPerMeterY(3779 * scale);
    return image;
}
