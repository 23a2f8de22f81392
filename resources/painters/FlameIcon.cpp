// SPDX-License-Identifier: MIT
#include "resources/painters/FlameIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTextStream>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// The 16 colours of the VGA palette, in the order Windows uses for 4-bit bitmaps.
constexpr std::array<QRgb, 16> VgaPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
// Indices into VgaPalette, written as pixel values into PaintFlameIcon16's indexed image: 1 is
// (128, 0, 0), 9 is (255, 0, 0), 11 is (255, 255, 0) and 15 is (255, 255, 255).
constexpr std::uint8_t VgaMaroon = 1;
constexpr std::uint8_t VgaRed = 9;
constexpr std::uint8_t VgaYellow = 11;
constexpr std::uint8_t VgaWhite = 15;

// The smooth icon's colours.
const QColor Rim(122, 16, 6);
// Each layer is shaded from its tip colour at the top of its bounding box to its foot colour at
// the bottom; PaintFlameIcon and FlameSvg both use these pairs, so the PNG and SVG icons match.
const QColor OuterTip(196, 28, 10);
const QColor OuterFoot(246, 84, 18);
const QColor InnerTip(255, 140, 24);
const QColor InnerFoot(255, 208, 60);
const QColor CoreTip(255, 236, 140);
const QColor CoreFoot(255, 252, 230);

// Which pixels of a size x size grid the path (in the unit box) covers, without
// antialiasing: a pixel is in when its centre is.
std::vector<bool> Coverage(const QPainterPath& path, int size) {
    // The path is filled with antialiasing off, and the painter is scaled so the unit box fills
    // the grid: at size 32 a point at 0.5 lands on pixel 16; any pixel with nonzero alpha counts
    // as covered.
    QImage mask(size, size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The painter lives only inside these braces so that it has finished with the mask before
        // the pixels are read back.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(size, size);
        painter.fillPath(path, Qt::black);
    }
    // Row-major, index y * size + x; OnRim and PaintFlameIcon16 index it the same way.
    std::vector<bool> inside(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) inside[y * size + x] = qAlpha(mask.pixel(x, y)) != 0;
    return inside;
}

// A covered pixel with an uncovered neighbour (up, down, left or right) lies on the rim.
bool OnRim(const std::vector<bool>& inside, int size, int x, int y) {
    // Cells outside the grid count as uncovered, so a covered pixel on the grid's border is always
    // on the rim.
    const auto covered = [&](int cx, int cy) {
        return cx >= 0 && cx < size && cy >= 0 && cy < size && inside[cy * size + cx];
    };
    // Only the four direct neighbours are checked: a covered pixel whose left neighbour is
    // uncovered is rim, while one with all four covered is interior even if a diagonal neighbour
    // is empty.
    return covered(x, y) &&
           !(covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1));
}

// Runs down the vertical centre line of the path's bounding box, in the path's own unit
// coordinates, so it stretches with the painter's scale.
QLinearGradient Vertical(const QPainterPath& path, const QColor& top, const QColor& bottom) {
    const QRectF box = path.boundingRect();
    QLinearGradient gradient(box.center().x(), box.top(), box.center().x(), box.bottom());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

// QPainterPath stores each cubicTo as a CurveToElement holding the first control point followed by
// two CurveToDataElements, so this writes "C x1 y1,x2 y2,x3 y3"; a later MoveTo first closes the
// subpath before it. At scale 256 the outer flame's start (0.50, 0.97) becomes "M128.00 248.32".
QString SvgPathData(const QPainterPath& path, double scale) {
    QString data;
    QTextStream out(&data);
    // Fixed notation with two decimals gives every coordinate the same form, e.g. 0.5 at scale 256
    // is written as 128.00.
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(2);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
            case QPainterPath::MoveToElement:
                out << (i == 0 ? "M" : " Z M");
                break;
            case QPainterPath::LineToElement:
                out << " L";
                break;
            case QPainterPath::CurveToElement:
                out << " C";
                break;
            case QPainterPath::CurveToDataElement:
                out << ",";
                break;
        }
        out << element.x * scale << " " << element.y * scale;
    }
    // Closes the last subpath, which no later MoveTo does.
    out << " Z";
    return data;
}

// The SVG counterpart of Vertical: user-space coordinates scaled to the document's units, with x1
// and x2 both set to the box's centre (%2 is used twice) so the gradient runs straight down;
// QColor::name() gives the #rrggbb form.
QString SvgGradient(const QString& id, const QPainterPath& path, double scale, const QColor& top,
                    const QColor& bottom) {
    const QRectF box = path.boundingRect();
    return QStringLiteral(
               "    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
               "x2=\"%2\" y2=\"%4\">\n"
               "      <stop offset=\"0\" stop-color=\"%5\"/>\n"
               "      <stop offset=\"1\" stop-color=\"%6\"/>\n"
               "    </linearGradient>\n")
        .arg(id)
        .arg(box.center().x() * scale, 0, 'f', 2)
        .arg(box.top() * scale, 0, 'f', 2)
        .arg(box.bottom() * scale, 0, 'f', 2)
        .arg(top.name(), bottom.name());
}

}  // namespace

// Starts and ends at the bottom centre, (0.50, 0.97), and traces seven cubic segments through two
// tongues and the main tip at (0.49, 0.03).
QPainterPath FlameOuterPath() {
    QPainterPath path({0.50, 0.97});
    path.cubicTo({0.30, 0.97}, {0.14, 0.84}, {0.15, 0.64});  // the round left flank
    path.cubicTo({0.16, 0.50}, {0.24, 0.42}, {0.25, 0.28});  // up to the left tongue
    path.cubicTo({0.32, 0.36}, {0.37, 0.42}, {0.38, 0.50});  // down into the notch
    path.cubicTo({0.41, 0.34}, {0.55, 0.22}, {0.49, 0.03});  // up to the main tip
    path.cubicTo({0.66, 0.16}, {0.77, 0.30}, {0.74, 0.46});  // down the right side
    path.cubicTo({0.79, 0.42}, {0.81, 0.38}, {0.80, 0.32});  // the small right tongue
    path.cubicTo({0.91, 0.46}, {0.88, 0.86}, {0.50, 0.97});  // the round right flank
    path.closeSubpath();
    return path;
}

// Rises from (0.50, 0.93) to its tip at (0.46, 0.36) in four cubic segments.
QPainterPath FlameInnerPath() {
    QPainterPath path({0.50, 0.93});
    path.cubicTo({0.36, 0.93}, {0.27, 0.83}, {0.30, 0.70});
    path.cubicTo({0.33, 0.58}, {0.44, 0.52}, {0.46, 0.36});
    path.cubicTo({0.57, 0.48}, {0.72, 0.58}, {0.71, 0.72});
    path.cubicTo({0.71, 0.85}, {0.62, 0.93}, {0.50, 0.93});
    path.closeSubpath();
    return path;
}

// Rises from (0.50, 0.91) to its tip at (0.50, 0.57) in four cubic segments.
QPainterPath FlameCorePath() {
    QPainterPath path({0.50, 0.91});
    path.cubicTo({0.42, 0.91}, {0.37, 0.85}, {0.39, 0.77});
    path.cubicTo({0.41, 0.70}, {0.48, 0.66}, {0.50, 0.57});
    path.cubicTo({0.54, 0.66}, {0.62, 0.71}, {0.61, 0.79});
    path.cubicTo({0.60, 0.87}, {0.56, 0.91}, {0.50, 0.91});
    path.closeSubpath();
    return path;
}

// Each layer is rasterised on its own at 32 pixels, and each pixel takes the first matching case:
// outer rim, inner rim, core, inner body, outer body, else transparent. The rims are tested first
// so that they stay visible over the fills.
QImage PaintFlameIcon16() {
    constexpr int Size = 32;
    const std::vector<bool> outer = Coverage(FlameOuterPath(), Size);
    const std::vector<bool> inner = Coverage(FlameInnerPath(), Size);
    const std::vector<bool> core = Coverage(FlameCorePath(), Size);

    QImage image(Size, Size, QImage::Format_Indexed8);
    // Entries 0 to 15 are the VGA colours, which EncodeIco4 writes out as the icon's palette; the
    // fully transparent entry appended next is index 16, matching FlameIconTransparent.
    QList<QRgb> table(VgaPalette.begin(), VgaPalette.end());
    table.append(qRgba(0, 0, 0, 0));
    image.setColorTable(table);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            int index = FlameIconTransparent;
            if (OnRim(outer, Size, x, y))
                index = VgaMaroon;
            else if (OnRim(inner, Size, x, y))
                // No orange in sixteen colours: a red and yellow checkerboard stands in for
                // it where the red body meets the yellow heart.
                index = (x + y) % 2 == 0 ? VgaRed : VgaYellow;
            else if (core[y * Size + x])
                index = VgaWhite;
            else if (inner[y * Size + x])
                index = VgaYellow;
            else if (outer[y * Size + x])
                index = VgaRed;
            // On an indexed image setPixel takes the table index, not a colour.
            image.setPixel(x, y, static_cast<uint>(index));
        }
    return image;
}

// The painter is scaled so the unit-box paths fill size x size pixels. Only the outer path gets a
// stroke, 1/48 of the box wide: 1 pixel at size 48, about 5.33 at 256. The inner and core layers
// are drawn without a pen, each over the one before it.
QImage PaintFlameIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size, size);
    const QPainterPath outer = FlameOuterPath();
    const QPainterPath inner = FlameInnerPath();
    const QPainterPath core = FlameCorePath();
    // The rim keeps the flame's outline readable on light and dark panels alike.
    painter.setPen(QPen(Rim, 1.0 / 48.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Vertical(outer, OuterTip, OuterFoot));
    painter.drawPath(outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Vertical(inner, InnerTip, InnerFoot));
    painter.drawPath(inner);
    painter.setBrush(Vertical(core, CoreTip, CoreFoot));
    painter.drawPath(core);
    return image;
}

// The same paths and colour pairs as PaintFlameIcon, scaled by 256. The stroke width 256 / 48 is
// written as 5.33, matching the pen at size 256. The gradients sit in defs and are referenced by
// id, and the paths come in the same order, so later layers paint over earlier ones.
QString FlameSvg() {
    constexpr double Scale = 256.0;
    const QPainterPath outer = FlameOuterPath();
    const QPainterPath inner = FlameInnerPath();
    const QPainterPath core = FlameCorePath();
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n"
        << "  <defs>\n"
        << SvgGradient("outer", outer, Scale, OuterTip, OuterFoot)
        << SvgGradient("inner", inner, Scale, InnerTip, InnerFoot)
        << SvgGradient("core", core, Scale, CoreTip, CoreFoot) << "  </defs>\n"
        << "  <path d=\"" << SvgPathData(outer, Scale) << "\" fill=\"url(#outer)\" stroke=\""
        << Rim.name() << "\" stroke-width=\"" << QString::number(Scale / 48.0, 'f', 2)
        << "\" stroke-linejoin=\"round\"/>\n"
        << "  <path d=\"" << SvgPathData(inner, Scale) << "\" fill=\"url(#inner)\"/>\n"
        << "  <path d=\"" << SvgPathData(core, Scale) << "\" fill=\"url(#core)\"/>\n"
        << "</svg>\n";
    return svg;
}
