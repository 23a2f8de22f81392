// SPDX-License-Identifier: MIT
#pragma once

// widgets: the controls the windows are built of, on Qt, keeping the rules
// the recalculation chain rests on.
//
// Data flow: a window (TForm) is set up from its layout, then ApplyLayout
// wires each control's events to the window's handlers by the names the
// layout gives. A user's action reaches a control through Qt's event
// handling; the control raises its event, and the form runs the handler,
// catching its errors for the application's error box (TApplication). A
// handler writes texts back with SetText: a write equal to the current text
// does nothing; an edit box raises OnChange inside the write, so the next
// handler runs to its end before the writer goes on; a combo box's program
// write raises nothing (TComboBox reports only the user's changes).
//
// Names: the classes and their members are named as the classic controls
// the windows were designed with (TEdit, Text(), SetText(), OnChange), and
// the controls as their layouts name them (Edit7, ComboBox1), since the
// handlers, the saved file and the replay scripts all use those names. The
// few lower-case setters (TImage::setPicture, TAnimate::setFileName, ...)
// are Qt's spelling on purpose: uic calls them for the layouts' custom
// properties, by the property's name.

#include "widgets/TAnimate.h"
#include "widgets/TApplication.h"
#include "widgets/TButton.h"
#include "widgets/TCheckListBox.h"
#include "widgets/TComboBox.h"
#include "widgets/TEdit.h"
#include "widgets/TForm.h"
#include "widgets/TGroupBox.h"
#include "widgets/TImage.h"
#include "widgets/TLabel.h"
#include "widgets/TPanel.h"
