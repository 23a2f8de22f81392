// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "report/BuildSheet.h"

namespace report {

// The context of a sheet made now by this program: the local date and time
// as "13/12/2026 04:30" and "calcolo 1.0.0" (the version CMake's project
// gives). `fileName` as the sheet names the calculation: nothing when it was
// never saved.
SheetContext CurrentSheetContext(std::optional<std::string> fileName);

}  // namespace report
