// SPDX-License-Identifier: MIT
#pragma once

// report: the calculation sheet, the document an engineer signs and attaches
// to a fire-safety file. Data flows one way: a window's snapshot (document/)
// becomes a Sheet, a pure description of what the sheet says (BuildSheet.h,
// plain C++ in calcolo_report_sheet, testable as text); the sheet is then
// rendered, as plain text for the clipboard (SheetText.h) or, in
// calcolo_report_render on Qt, laid out on pages for a PDF file or a
// printer (PdfExport.h, PrintSheet.h). The window, calcolo-replay's
// `report` action and the calcolo-report program all call these same
// functions, so they cannot disagree on a figure or a word.

#include "report/BuildSheet.h"
#include "report/Sheet.h"
#include "report/SheetText.h"
