// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QObject;
class QWidget;

// A command of a window, owned by it: its keys work wherever the focus is
// in the window (they are chosen among those no edit box takes for itself),
// and the action can be listed in a menu. `run` is called in the context of
// `receiver`, so that it is never called once that is gone.
QAction* AddWindowCommand(QWidget& window, const QString& text, const QKeySequence& keys,
                          const QObject& receiver, std::function<void()> run);
