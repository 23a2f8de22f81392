// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The still picture shown in the main window when no flame clip is found: a campfire,
// yellow-orange flames rising over two crossed dark brown logs, on the window's light grey
// (RGB 212, 208, 200). 80 x 80 pixels, RGB32, 3779 pixels per metre (96 per inch); at
// scale 2, the same picture drawn on 160 x 160 pixels (192 per inch) for screens of twice
// the pixels.
//
// Every pixel takes one colour of a small fixed palette and nothing is antialiased, so the
// picture holds exactly CampfireColourCount colours and is the same on every machine.
QImage PaintCampfire(int scale = 1);

// The number of distinct colours PaintCampfire() uses, the background included.
inline constexpr int CampfireColourCount = 21;
