// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "widgets/TClickArea.h"

// A picture: drawn opaque from the control's top-left corner at its natural
// size, or stretched over the whole control (proportions not kept). In a
// window the layout scales (TForm), the natural size grows with the
// layout, as the control does. Where a picture drawn at its natural size
// has more screen pixels than its own (a layout scaled up, or a device pixel
// ratio above 1), it comes from its drawing at twice the size, named with
// "@2x" before the extension (":/pictures/Campfire@2x.bmp"), when there is
// one. The picture file is read when it is first drawn, so a window that is
// created hidden costs nothing for its pictures until it is shown. A click
// raises OnClick.
class TImage : public QWidget, public TClickArea {
public:
    explicit TImage(QWidget* parent = nullptr);

    // A file or resource path (":/pictures/Campfire.bmp"), read as the
    // format its name ends in.
    void setPicture(const QString& path);
    void setStretch(bool stretch);
    bool Stretched() const { return stretch_; }

    // The picture as this screen draws it, read now if it was not yet; its
    // device pixel ratio is 2 when it is the drawing at twice the size.
    const QImage& Picture();
    // Where it is drawn: from the top-left corner, this size in the
    // window's pixels (the whole control when stretched).
    QSize ShownSize();

    void ChangeScale(double ratio) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Pressed(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Released(this, event); }

private:
    QString path_;
    QImage picture_;
    int loadedScale_ = 0;  // the drawing read: 1 or 2 times the size; 0 none yet
    bool stretch_ = false;
    double layoutScale_ = 1;  // the window's layout scale (TForm)
};
