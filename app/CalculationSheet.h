// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "report/Sheet.h"

class CalculationFile;
class QPrinter;
class TApplication;

// The calculation sheet of what the window shows now: exported as a PDF,
// printed, or copied as plain text. A failed export shows one error naming
// the file. The window is never changed.
class CalculationSheet {
public:
    CalculationSheet(const TApplication& application, const CalculationFile& file);

    // The sheet as of now, named after the file last opened or saved.
    report::Sheet Sheet() const;

    // Writes the sheet to `path`, ".pdf" added to a name without an
    // extension; never over the open calculation's file, by whatever name
    // (an error says so). True when written.
    bool ExportPdf(const std::string& path) const;
    void Print(QPrinter& printer) const;
    // "Copia risultati": the sheet as plain text on the clipboard.
    void CopyToClipboard() const;

private:
    const TApplication& application_;
    const CalculationFile& file_;
};
