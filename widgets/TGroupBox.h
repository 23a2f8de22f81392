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

    // The frame's top line, in the box's coordinates: one pixel above half
    // the caption's height, so that the etch's dark line and the light line
    // under it straddle the caption's middle.
    int FrameTop() const;
    // Where the caption stands, the gap in the top line included.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
