// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "widgets/TComponent.h"

namespace avi {
class AviClip;
}

// The animation control: plays frames StartFrame to StopFrame (counted from
// 1) of an AVI clip over and over, centred in the control, with the clip's
// background colour (its first frame's top-left pixel) drawn in the window's
// colour. On opening a clip it takes the clip's frame size, its top-left
// corner staying where it is. In a window the layout scales (TForm), the
// frames grow with the layout, and the control with them. A Qt timer on the
// GUI thread drives it; no handler of the program runs for it. It never
// takes the focus, and raises no event.
class TAnimate : public QWidget, public TComponent {
public:
    explicit TAnimate(QWidget* parent = nullptr);
    ~TAnimate() override;

    TNotifyEvent* EventSlot(std::string_view) override { return nullptr; }
    // Takes effect when a clip is opened.
    void ChangeScale(double ratio) override { scale_ = ratio; }

    void setFileName(const QString& fileName) { fileName_ = fileName; }
    void setStartFrame(int frame) {
        startFrame_ = frame;
        ForgetTheLoop();
    }
    void setStopFrame(int frame) {
        stopFrame_ = frame;
        ForgetTheLoop();
    }

    bool Active() const { return timer_.isActive(); }
    // Opening reads the file named by FileName, relative to the current
    // folder; a file that is no playable clip, or whose frames are larger
    // than the client area of the window the control stands in, throws, with
    // the message "Cannot open AVI", and leaves the control without a clip.
    void SetActive(bool active);

    // The frame now shown, counted from 1; 0 before the first.
    int CurrentFrame() const { return shownFrame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Open();
    void ShowNextFrame();
    bool LoopFitsTheBudget(int frames) const;
    // A frame's size as shown: the clip's, scaled with the layout.
    QSize ShownSize(const avi::AviClip& clip) const;
    void ForgetTheLoop() {
        roundsPlayed_ = 0;
        steadyFrames_.clear();
    }

    QString fileName_;
    double scale_ = 1;  // the window's layout scale
    int startFrame_ = 1;
    int stopFrame_ = 0;  // 0: the clip's last frame
    std::unique_ptr<avi::AviClip> clip_;
    std::vector<std::uint32_t> canvas_;
    QImage shown_;
    int shownFrame_ = 0;
    int roundsPlayed_ = 0;              // times the loop has started again
    std::vector<QImage> steadyFrames_;  // the loop's frames as shown from round 2
    QTimer timer_;
};
