// SPDX-License-Identifier: MIT
#include "app/CalculationSheet.h"

#include <QApplication>
#include <QClipboard>

#include "app/CalculationFile.h"
#include "document/CalcoloFile.h"
#include "document/CalcoloMessages.h"
#include "io/FileBytes.h"
#include "report/CurrentSheetContext.h"
#include "report/PdfExport.h"
#include "report/PrintSheet.h"
#include "report/SheetText.h"
#include "widgets/TApplication.h"
#include "widgets/Utf8.h"

CalculationSheet::CalculationSheet(const TApplication& application, const CalculationFile& file)
    : application_(application), file_(file) {}

report::Sheet CalculationSheet::Sheet() const {
    // The sheet is built anew at each call from the file's current snapshot, so printing, the PDF
    // and the clipboard each take the windows as they are at that moment.
    return report::BuildSheet(file_.Snapshot(), file_.Separators(),
                              report::CurrentSheetContext(file_.Path()));
}

bool CalculationSheet::ExportPdf(const std::string& path) const {
    // ".pdf" is added before the identity check, so the check covers the name that will actually
    // be written.
    const std::string named = document::WithExtension(path, ".pdf");
    // Decision: a sheet never takes the place of a calculation (docs/decisions.md)
    if (const auto& open = file_.Path()) {
        // Files are compared by identity, not by name, so another path to the same file is
        // refused. When no identity is found for the PDF's name, the export goes ahead.
        const auto pdf = io::IdentityOf(named);
        if (pdf && pdf == io::IdentityOf(*open)) {
            application_.ShowError(
                document::PdfOverCalculationMessage(named, document::Calculation::TheOpenOne));
            return false;
        }
    }
    if (const auto error = report::WritePdf(Sheet(), named)) {
        application_.ShowError(error->message);
        return false;
    }
    return true;
}

void CalculationSheet::Print(QPrinter& printer) const {
    // report::Print signals failure only by returning false, so this error names no file.
    if (!report::Print(Sheet(), printer))
        application_.ShowError("Impossibile stampare il calcolo: la stampante non è pronta.");
}

void CalculationSheet::CopyToClipboard() const {
    QApplication::clipboard()->setText(FromUtf8(report::SheetText(Sheet())));
}
