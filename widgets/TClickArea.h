// SPDX-License-Identifier: MIT
#pragma once

#include <QMouseEvent>
#include <QWidget>
#include <string_view>

#include "widgets/TComponent.h"

// OnClick for a control that is not a button (a picture, a panel): a press
// and a release of the left mouse button, both inside the control.
class TClickArea : public TComponent {
public:
    TNotifyEvent OnClick;
    TNotifyEvent* EventSlot(std::string_view eventName) override {
        return eventName == "OnClick" ? &OnClick : nullptr;
    }

protected:
    void Pressed(QMouseEvent* event) {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void Released(QWidget* self, QMouseEvent* event) {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           self->rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click && OnClick) OnClick(self);
    }

private:
    bool pressed_ = false;
};
