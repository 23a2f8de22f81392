// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Shows a top-level window and makes it the active one, as a person's click
// on it would. The offscreen platform activates no window by itself (nor
// gives the activation back after a dropped list closes), and without an
// active window neither the focus nor key presses reach a control.
// Returns whether the window is active.
bool ShowActive(QWidget& window);

// Makes a shown window the active one again, keeping the control that had
// the focus, with its caret and selection.
bool Reactivate(QWidget& window);
