// SPDX-License-Identifier: MIT
#include "report/PrintSheet.h"

#include "report/SheetPainter.h"

namespace report {

bool Print(const Sheet& sheet, QPrinter& printer) {
    // The sheet keeps its own margins, measured from the paper's edge.
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(sheet.title));
    return PaintSheet(sheet, printer);
}

}  // namespace report
