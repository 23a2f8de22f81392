// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

class QObject;

// An event of a control: the handler gets the control that raised it.
using TNotifyEvent = std::function<void(QObject* sender)>;

// What every control of a layout offers its form: the event slots that the
// layout may wire by name ("OnChange", "OnClick", "OnClickCheck").
class TComponent {
public:
    virtual ~TComponent() = default;
    // The slot for the named event, or nullptr when the control has no such event.
    virtual TNotifyEvent* EventSlot(std::string_view eventName) = 0;
    // Sizes of its own beyond its geometry follow the window's scale (see
    // TForm); most controls have none.
    virtual void ChangeScale(double /*ratio*/) {}
};
