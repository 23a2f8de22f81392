// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "widgets/TNotifyEvent.h"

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
