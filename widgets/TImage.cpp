// SPDX-License-Identifier: MIT
#include "widgets/TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString& path) {
    path_ = path;
    picture_ = QImage();
    loaded_ = false;
    update();
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

const QImage& TImage::Picture() {
    if (!loaded_) {
        picture_.load(path_);
        loaded_ = true;
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent*) {
    const QImage& picture = Picture();
    if (picture.isNull()) return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture);
    } else {
        painter.drawImage(QPoint(0, 0), picture);
    }
}
