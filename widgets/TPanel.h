// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

#include "widgets/TClickArea.h"

// A raised panel that fills itself with its colour; it takes no focus and
// raises OnClick when clicked.
class TPanel : public QFrame, public TClickArea {
public:
    explicit TPanel(QWidget* parent = nullptr) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { Pressed(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Released(this, event); }
};
