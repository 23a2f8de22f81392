// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// The animation control: plays frames of an AVI clip over and over. It
// never takes the focus and raises no event.
class TAnimate : public QWidget {
public:
    explicit TAnimate(QWidget* parent = nullptr);

    void setFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& FileName() const { return fileName_; }
    // Frames count from 1.
    void setStartFrame(int frame) { startFrame_ = frame; }
    void setStopFrame(int frame) { stopFrame_ = frame; }
    bool Active() const { return active_; }
    // Opens the clip and starts playing it; throws when the clip cannot be
    // opened ("Cannot open AVI").
    void SetActive(bool active);

private:
    QString fileName_;
    int startFrame_ = 1;
    int stopFrame_ = 0;
    bool active_ = false;
};
