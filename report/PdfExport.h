// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <optional>
#include <string>

#include "report/Sheet.h"

namespace report {

// Why a sheet was not exported, as one sentence for a message box.
struct ExportError {
    std::string message;

    friend bool operator==(const ExportError&, const ExportError&) = default;
};

// The sheet as a PDF document on A4: vector text in the embedded Liberation
// faces, the title and the program in the document's properties.
QByteArray PdfBytes(const Sheet& sheet);

// Writes PdfBytes to `path` as a calculation is saved: whole or not at all,
// so that a failed export leaves the old file as it was and no half file.
// Nothing when the file was written.
//   "/no/such/a.pdf" -> "Impossibile salvare «/no/such/a.pdf»: la cartella non esiste."
std::optional<ExportError> WritePdf(const Sheet& sheet, const std::string& path);

}  // namespace report
