// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QRect;

// Where the keyboard is, drawn as the classic desktop draws it: a dotted
// rectangle one pixel wide whose every other pixel is inverted, so that it
// shows on a highlighted row as well as on a plain face. Its dots are whole
// pixels of the window's own scale.
void DrawFocusRect(QPainter& painter, const QRect& rect);
