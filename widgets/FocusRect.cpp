// SPDX-License-Identifier: MIT
#include "widgets/FocusRect.h"

#include <QPainter>
#include <QRect>

void DrawFocusRect(QPainter& painter, const QRect& rect) {
    if (rect.width() < 1 || rect.height() < 1) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Inverting, not painting: white XOR the face gives its complement.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // The dots keep one phase all round, as the classic brush's checkerboard
    // does, and each pixel of the outline is inverted once only.
    auto dot = [&painter](int x, int y) {
        if ((x + y) % 2 == 0) painter.fillRect(x, y, 1, 1, Qt::white);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() != rect.top()) dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left()) dot(rect.right(), y);
    }
    painter.restore();
}
