// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Watches a window from before it is shown. When its first painting has
// ended (the turn of the event loop that painted it is over), prints
// "painted NANOSECONDS MAXRSS_KIB" on standard output, NANOSECONDS on the
// monotonic clock, which the parent process shares, and MAXRSS_KIB the
// process's peak resident memory so far, then ends the event loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report();

    QWidget& window_;
    bool seen_ = false;
};
