// SPDX-License-Identifier: MIT
#pragma once

#include <QPagedPaintDevice>

#include "report/Sheet.h"

namespace report {

// Lays the sheet out on the pages of `device` and paints it: 20 mm margins,
// texts of any length running over pages (Paginate in SheetPagination.h has
// the rules), and on every page a footer with the sheet's metadata and
// "Pagina 1 di 2". The painter's origin must be the corner of the paper
// (QPdfWriter without margins, QPrinter in full-page mode). False when the
// device cannot be painted on.
bool PaintSheet(const Sheet& sheet, QPagedPaintDevice& device);

}  // namespace report
