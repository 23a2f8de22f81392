// SPDX-License-Identifier: MIT
#include "widgets/TAnimate.h"

#include <QFile>
#include <QPainter>
#include <algorithm>

#include "avi/AviClip.h"

TAnimate::TAnimate(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Without a clip the control still covers what lies behind it.
    setAutoFillBackground(true);
    connect(&timer_, &QTimer::timeout, this, [this] { ShowNextFrame(); });
}

TAnimate::~TAnimate() = default;

void TAnimate::SetActive(bool active) {
    if (!active) {
        timer_.stop();
        return;
    }
    if (Active()) return;
    if (!clip_) Open();
    timer_.start(static_cast<int>(std::max<long long>(
        1, std::chrono::duration_cast<std::chrono::milliseconds>(clip_->FrameDelay()).count())));
    ShowNextFrame();
}

namespace {

// A flame clip is a few kilobytes; a file far beyond any clip is refused
// before it is read, rather than read whole into memory.
constexpr qint64 kLargestClipFile = 64 * 1024 * 1024;

}  // namespace

void TAnimate::Open() {
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestClipFile)
        throw avi::CannotOpenAvi(avi::AviError::NotRiffAvi);
    const QByteArray bytes = file.readAll();
    auto clip = std::make_unique<avi::AviClip>(
        avi::ReadAviClip({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size())}));
    canvas_ = clip->BlankCanvas();
    clip_ = std::move(clip);
    shownFrame_ = 0;
    resize(clip_->Width(), clip_->Height());
}

// Frames StartFrame to StopFrame; a clip with fewer frames plays all the
// frames it has (our choice: the control's own behaviour there is not one a
// user could rely on).
void TAnimate::ShowNextFrame() {
    const int frameCount = static_cast<int>(clip_->FrameCount());
    const int first = std::clamp(startFrame_, 1, frameCount);
    const int last = stopFrame_ < first ? frameCount : std::min(stopFrame_, frameCount);
    const int next = shownFrame_ < first || shownFrame_ >= last ? first : shownFrame_ + 1;
    clip_->PaintFrame(static_cast<std::size_t>(next - 1), canvas_);
    shownFrame_ = next;

    QImage frame(reinterpret_cast<const uchar*>(canvas_.data()), clip_->Width(), clip_->Height(),
                 clip_->Width() * 4, QImage::Format_RGB32);
    shown_ = frame.copy();
    const QRgb transparent = clip_->TransparentColour() | 0xFF000000u;
    const QRgb background = palette().color(backgroundRole()).rgb();
    for (int y = 0; y < shown_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        std::replace(row, row + shown_.width(), transparent, background);
    }
    update();
}

void TAnimate::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) return;
    QPainter painter(this);
    const QPoint centred((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
    painter.drawImage(centred, shown_);
}
