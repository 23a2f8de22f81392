// SPDX-License-Identifier: MIT
#include "widgets/TImage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString& path) {
    path_ = path;
    picture_ = QImage();
    loadedScale_ = 0;
    update();
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    loadedScale_ = 0;
    update();
}

namespace {

// "pictures/Campfire.bmp" -> "pictures/Campfire@2x.bmp"
QString TwiceTheSizePath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype end = dot > slash ? dot : path.size();
    return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

// A picture read as the format its name ends in (".bmp", ".jpg"). Left to
// guess the format, Qt would first ask every image plugin whether it reads
// it, loading each plugin's library, only to use its own reader.
QImage ReadPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

void TImage::ChangeScale(double ratio) {
    layoutScale_ = ratio;
    loadedScale_ = 0;
    update();
}

const QImage& TImage::Picture() {
    // A stretched picture is drawn from whatever pixels it has; one at its
    // natural size needs its larger drawing wherever it covers more screen
    // pixels than it has. A window moved to a screen of another ratio reads
    // its picture again.
    const int scale = !stretch_ && layoutScale_ * devicePixelRatioF() > 1 ? 2 : 1;
    if (loadedScale_ == scale) return picture_;
    loadedScale_ = scale;
    if (scale == 2) {
        picture_ = ReadPicture(TwiceTheSizePath(path_));
        if (!picture_.isNull()) {
            picture_.setDevicePixelRatio(2);
            return picture_;
        }
    }
    picture_ = ReadPicture(path_);
    return picture_;
}

QSize TImage::ShownSize() {
    if (stretch_) return size();
    // Decision: the flame and the still picture grow with the layout (docs/decisions.md)
    const QSizeF natural = Picture().deviceIndependentSize();
    return QSize(qRound(natural.width() * layoutScale_), qRound(natural.height() * layoutScale_));
}

void TImage::paintEvent(QPaintEvent*) {
    const QImage& picture = Picture();
    if (picture.isNull()) return;
    QPainter painter(this);
    // Stretched, scaled with the layout, or drawn on a screen whose ratio
    // its pixels do not match.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), ShownSize()), picture);
}
