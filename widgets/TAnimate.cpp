// SPDX-License-Identifier: MIT
#include "widgets/TAnimate.h"

#include <QFile>
#include <QPainter>
#include <algorithm>

#include "avi/AviClip.h"
#include "avi/ClipFile.h"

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

void TAnimate::Open() {
    auto clip = std::make_unique<avi::AviClip>(
        avi::ReadAviClip(avi::ReadClipFile(QFile::encodeName(fileName_).toStdString())));
    // Decision: clips larger than the window are refused (docs/decisions.md)
    const QWidget* host = window();
    const QSize shown = ShownSize(*clip);
    if (shown.width() > host->width() || shown.height() > host->height())
        throw avi::CannotOpenAvi(avi::AviError::LargerThanWindow);
    canvas_ = clip->BlankCanvas();
    clip_ = std::move(clip);
    shownFrame_ = 0;
    ForgetTheLoop();
    resize(shown);
}

QSize TAnimate::ShownSize(const avi::AviClip& clip) const {
    // Decision: the flame and the still picture grow with the layout (docs/decisions.md)
    return QSize(qRound(clip.Width() * scale_), qRound(clip.Height() * scale_));
}

// Frames StartFrame to StopFrame; a clip with fewer frames plays all the
// frames it has (our choice: the control's own behaviour there is not one a
// user could rely on).
void TAnimate::ShowNextFrame() {
    const int frameCount = static_cast<int>(clip_->FrameCount());
    const int first = std::clamp(startFrame_, 1, frameCount);
    const int last = stopFrame_ < first ? frameCount : std::min(stopFrame_, frameCount);
    const int next = shownFrame_ < first || shownFrame_ >= last ? first : shownFrame_ + 1;
    if (next == first && shownFrame_ != 0 && ++roundsPlayed_ == 1) {
        const int loop = last - first + 1;
        steadyFrames_.assign(LoopFitsTheBudget(loop) ? static_cast<std::size_t>(loop) : 0, {});
    }
    shownFrame_ = next;
    const auto slot = static_cast<std::size_t>(next - first);
    if (roundsPlayed_ >= 2 && slot < steadyFrames_.size()) {
        // The same picture again (a one-frame loop) needs no painting.
        if (shown_.cacheKey() == steadyFrames_[slot].cacheKey()) return;
        shown_ = steadyFrames_[slot];
        update();
        return;
    }

    clip_->PaintFrame(static_cast<std::size_t>(next - 1), canvas_);
    QImage frame(reinterpret_cast<const uchar*>(canvas_.data()), clip_->Width(), clip_->Height(),
                 clip_->Width() * 4, QImage::Format_RGB32);
    shown_ = frame.copy();
    const QRgb transparent = clip_->TransparentColour() | 0xFF000000u;
    const QRgb background = palette().color(backgroundRole()).rgb();
    for (int y = 0; y < shown_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        std::replace(row, row + shown_.width(), transparent, background);
    }
    // Scaled once a frame, after the background is in place, so that the
    // flame's edges blend into the window's colour.
    if (shown_.size() != ShownSize(*clip_))
        shown_ = shown_.scaled(ShownSize(*clip_), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // From the second round on every frame looks the same each time round:
    // every pixel that any frame of the loop paints has been painted since.
    // Kept then, the frames are shown again without decoding, so that a
    // clip at the fastest rate costs next to nothing while the window waits.
    if (roundsPlayed_ == 1 && slot < steadyFrames_.size()) steadyFrames_[slot] = shown_;
    update();
}

bool TAnimate::LoopFitsTheBudget(int frames) const {
    constexpr std::size_t kBudgetBytes = std::size_t{16} * 1024 * 1024;
    const QSize shown = ShownSize(*clip_);
    return static_cast<std::size_t>(frames) * static_cast<std::size_t>(shown.width()) *
               static_cast<std::size_t>(shown.height()) * sizeof(std::uint32_t) <=
           kBudgetBytes;
}

void TAnimate::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) return;
    QPainter painter(this);
    const QPoint centred((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
    painter.drawImage(centred, shown_);
}
