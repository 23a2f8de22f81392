// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QObject;

// An event of a control, and the handler a window wires to it: the handler
// gets the control that raised the event.
using TNotifyEvent = std::function<void(QObject* sender)>;
