// SPDX-License-Identifier: MIT
#include "bench/FirstPaint.h"

#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

FirstPaint::FirstPaint(QWidget& window) : window_(window) {
    qApp->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        seen_ = true;
        // The window and all its controls are painted and flushed in this
        // turn of the loop; a queued call runs when it is over.
        QMetaObject::invokeMethod(
            this, [this] { Report(); }, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaint::Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("painted %lld %ld\n",
                static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec,
                usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
