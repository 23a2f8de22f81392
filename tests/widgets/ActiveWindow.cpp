// SPDX-License-Identifier: MIT
#include "tests/widgets/ActiveWindow.h"

#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>

bool ShowActive(QWidget& window) {
    window.show();
    // Activation waits until the platform reports the window exposed; a window that is never
    // exposed returns false without being activated.
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    return Reactivate(window);
}

bool Reactivate(QWidget& window) {
    if (!window.isActiveWindow()) QApplication::setActiveWindow(&window);
    // The focus goes back to the window's last focused control only when no widget holds it, so a
    // focus set elsewhere is left alone.
    if (!QApplication::focusWidget() && window.focusWidget())
        window.focusWidget()->setFocus(Qt::ActiveWindowFocusReason);
    return window.isActiveWindow();
}
