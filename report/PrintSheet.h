// SPDX-License-Identifier: MIT
#pragma once

#include <QPrinter>

#include "report/Sheet.h"

namespace report {

// Prints the sheet on the printer's paper as chosen in its dialog, laid out
// as the PDF is. False when the printer cannot be painted on.
bool Print(const Sheet& sheet, QPrinter& printer);

}  // namespace report
