// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "widgets/TClickArea.h"

// A picture: drawn opaque from the control's top-left corner at its natural
// size, or stretched over the whole control (proportions not kept). The
// picture file is read when it is first drawn, so a window that is created
// hidden costs nothing for its pictures until it is shown. A click raises
// OnClick.
class TImage : public QWidget, public TClickArea {
public:
    explicit TImage(QWidget* parent = nullptr);

    // A file or resource path (":/pictures/Campfire.bmp").
    void setPicture(const QString& path);
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Pressed(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Released(this, event); }

private:
    // The picture itself, read now if it was not yet.
    const QImage& Picture();

    QString path_;
    QImage picture_;
    bool loaded_ = false;
    bool stretch_ = false;
};
