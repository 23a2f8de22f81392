// SPDX-License-Identifier: MIT
#pragma once

// document: a calculation as a thing to keep. The window's texts and marks
// are taken as a Snapshot; a snapshot is written to a .calcolo file and read
// back, refusals coming back as values with the line at fault, never as
// exceptions. On opening, the file's figures are rewritten for the current
// locale's separators (SeparatorConversion.h) and then computed again from
// the other fields with the very routines the window's handlers call
// (FigureCheck.h), so that a file edited by hand is told, never silently
// corrected; OpenedCalculation.h does both, in that order. Data flows one
// way: window -> snapshot -> file, and file -> snapshot -> check -> window.
// Plain C++ and POSIX; nothing here includes Qt.

#include "document/CalcoloFile.h"
#include "document/CalcoloFormat.h"
#include "document/CalcoloMessages.h"
#include "document/FigureCheck.h"
#include "document/OpenedCalculation.h"
#include "document/QuotedText.h"
#include "document/SeparatorConversion.h"
#include "document/Snapshot.h"
#include "document/TickedList.h"
#include "document/Utf8Text.h"
