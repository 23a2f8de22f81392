// SPDX-License-Identifier: MIT
#include "app/WindowCommand.h"

#include <QAction>
#include <QWidget>

QAction* AddWindowCommand(QWidget& window, const QString& text, const QKeySequence& keys,
                          const QObject& receiver, std::function<void()> run) {
    // Parenting the action to the window makes the window delete it. addAction is what makes its
    // shortcut live, and WindowShortcut scopes that shortcut to the whole window.
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &receiver, std::move(run));
    window.addAction(action);
    return action;
}
