// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "report/BuildSheet.h"

namespace report {

// The context of a sheet made now by this program, so that the window, the
// script player and calcolo-report date and sign their sheets alike: the
// local date and time as "13/12/2026 04:30", "calcolo 1.0.0" (the version of
// CMake's project), and the file named without its folder, which means
// nothing to the sheet's reader; and the day the file was last changed, the
// last save, which dates a calculation without a date of its own.
//   "/home/a/progetti/scuola.calcolo" -> fileName "scuola.calcolo"
//   nothing (never saved)            -> nothing: the sheet says "calcolo non salvato"
SheetContext CurrentSheetContext(const std::optional<std::string>& calculationPath);

}  // namespace report
