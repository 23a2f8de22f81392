// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>

// calcolo's application icon: a flame. One outline, drawn three ways:
//   - PaintFlameIcon16(): 32 x 32 in the 16 colours of the standard VGA palette, no
//     antialiasing, for the Windows icon resource and the 32 x 32 desktop icon;
//   - PaintFlameIcon(size): smooth and shaded, for the larger desktop icons;
//   - FlameSvg(): the same paths as a scalable SVG document.

// The flame's layers, outermost first, in a 1 x 1 box (y down).
QPainterPath FlameOuterPath();
QPainterPath FlameInnerPath();
QPainterPath FlameCorePath();

// Format_Indexed8 with a 17-entry colour table: the 16 VGA colours in their usual order
// (0 black, 1 maroon, ... 9 red, 11 yellow, 15 white) and entry 16, fully transparent,
// which marks the pixels outside the flame.
QImage PaintFlameIcon16();

// The index of the transparent entry in PaintFlameIcon16()'s colour table.
inline constexpr int FlameIconTransparent = 16;

// ARGB32 premultiplied, size x size, antialiased, transparent outside the flame.
QImage PaintFlameIcon(int size);

// A standalone SVG document, 256 x 256 user units, of the smooth icon.
QString FlameSvg();
