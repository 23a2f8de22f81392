// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

// The controls' look on every desktop: the Fusion style with the classic
// button-face palette the layouts were drawn for, and the layouts' font
// faces mapped to faces this system has.
void SetUpLookAndFeel(QApplication& qt);
