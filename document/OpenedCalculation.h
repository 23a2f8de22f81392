// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "document/CalcoloFormat.h"
#include "document/FigureCheck.h"
#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"

namespace document {

// What opening a file puts into the window, and what it then says.
struct OpenedCalculation {
    Snapshot snapshot;                        // the file's, figures in the current separators
    std::vector<Disagreement> disagreements;  // none when every figure agrees
};

// The one way from a file read to the window, for the app and calcolo-replay
// alike: the figures converted from the file's separators to the current
// ones (ConvertSeparators), then checked under the current ones
// (CheckFigures). The figures stay as the file has them, only converted.
//   the Alberghi file written under Italian separators, opened under English
//   ones -> Edit1 "340.00", Edit2 "18.40", ..., no disagreement
OpenedCalculation OpenedUnder(const CalcoloFile& file, fireload::NumberSeparators current);

}  // namespace document
