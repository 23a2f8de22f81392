// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

// A captioned frame around controls; it raises no event and takes no focus.
// It is drawn as the classic group box: an etched frame whose top line runs
// at half the caption's height, the caption standing on that line and
// interrupting it, so the controls inside need no room above the frame.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent = nullptr);

    // The frame's top line, in the box's coordinates: half the caption's
    // height, less one pixel for the etch's light line below it.
    int FrameTop() const;
    // Where the caption stands, the gap in the top line included.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
