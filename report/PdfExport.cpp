// SPDX-License-Identifier: MIT
#include "report/PdfExport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <string_view>

#include "document/CalcoloMessages.h"
#include "io/FileBytes.h"
#include "report/SheetPainter.h"

namespace report {

// The PDF is composed in memory. An empty array means the sheet could not be painted.
QByteArray PdfBytes(const Sheet& sheet) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open before the writer takes it, or the writer has nowhere to write.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Zero margins put the page's origin at the paper's edge, where the sheet measures its own
        // margins from.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QString::fromStdString(sheet.title));
        // The creator comes from the metadata field named "Programma". With several, the last
        // wins; with none, it stays unset.
        for (const Field& field : sheet.metadata)
            if (field.name == "Programma") writer.setCreator(QString::fromStdString(field.value));
        if (!PaintSheet(sheet, writer)) return {};
    }  // the writer completes the document when it goes
    return bytes;
}

std::optional<ExportError> WritePdf(const Sheet& sheet, const std::string& path) {
    // An empty result can only come from a failed paint.
    const QByteArray bytes = PdfBytes(sheet);
    if (bytes.isEmpty())
        return ExportError{"Impossibile comporre il PDF «" + path +
                           "»: il foglio non si può disegnare."};
    // The file is replaced only once the whole PDF exists. A fault gets the same message a failed
    // save of a calculation gets.
    const std::optional<io::FileFault> fault = io::ReplaceFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (fault) return ExportError{document::CannotSaveMessage(path, *fault)};
    return std::nullopt;
}

}  // namespace report
