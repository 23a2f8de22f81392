// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>

namespace bench {

// Swallows the requests that would paint the windows, installed on the
// application once they have been painted once: a chain is timed without
// the painting it asks for.
class NoPainting : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest || event->type() == QEvent::UpdateLater ||
               event->type() == QEvent::Paint;
    }
};

}  // namespace bench
