// SPDX-License-Identifier: MIT
// The sheet on paper: its PDF and a printer's output, read back with
// poppler's pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <string>

#include "classification/InfluenceFactors.h"
#include "report/BuildSheet.h"
#include "report/PdfExport.h"
#include "report/PrintSheet.h"
#include "tests/document/Snapshots.h"
#include "tests/report/PdfText.h"

namespace report {
namespace {

// A fixed file name, time and program text, so every run prints the same footer and header fields.
const SheetContext kContext{"progetto.calcolo", "13/12/2026 04:30", "calcolo 1.0.0"};

using testing::Output;

// The search resumes one character past each match, so overlapping occurrences are counted too.
std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

class SheetRenderTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    QTemporaryDir dir_;
};

// Every factor ticked: the longest sheet, whose factor table runs over a page.
TEST_F(SheetRenderTest, PutsEveryRowOnceAndNumbersEveryPage) {
    // Two fields are filled and every factor's tick is set, which gives the sheet its longest
    // factor table.
    const document::Snapshot all = document::testing::Window(
        {{"Edit3", "47,00"}, {"Edit4", "0,94"}}, classification::FactorTicks().set());
    ASSERT_EQ(WritePdf(BuildSheet(all, fireload::kItalianSeparators, kContext), Path("a.pdf")),
              std::nullopt);
    // -layout keeps the columns' blanks, which the row check below relies on to tell a table row
    // from other text naming the same factor.
    const std::string text = Output("pdftotext -layout " + Path("a.pdf") + " -");
    // A row is the factor's text, the blanks of its column and its points.
    for (std::string_view factor : classification::InfluenceFactorTexts)
        EXPECT_EQ(Count(text, std::string(factor.substr(1)) + "  "), 1u) << factor;
    // The table's heading row again where the table runs on to a new page.
    EXPECT_EQ(Count(text, "Fattore segnato"), 2u);
    // pdfinfo pads its labels with blanks, so the lines are matched with that exact spacing.
    const std::string info = Output("pdfinfo " + Path("a.pdf"));
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;
    // Each page's "Pagina n di 3" appears exactly once, so each page is numbered once, against the
    // total read above.
    for (const char* page : {"Pagina 1 di 3", "Pagina 2 di 3", "Pagina 3 di 3"})
        EXPECT_EQ(Count(text, page), 1u) << page;
}

TEST_F(SheetRenderTest, PrintsOnThePaperThePrinterHas) {
    // The printer writes a PDF on Letter paper, so the read-back size shows the sheet follows the
    // printer's page and not the A4 that WritePdf uses.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Path("stampa.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    ASSERT_TRUE(Print(
        BuildSheet(document::testing::AlberghiSnapshot(), fireload::kItalianSeparators, kContext),
        printer));
    const std::string info = Output("pdfinfo " + Path("stampa.pdf"));
    EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
    const std::string text = Output("pdftotext -layout " + Path("stampa.pdf") + " -");
    EXPECT_NE(text.find("Resistenza al fuoco richiesta"), std::string::npos) << text;
    EXPECT_NE(text.find("Pagina 1 di "), std::string::npos) << text;
}

// The folder "nessuna" does not exist, so WritePdf must fail with this message and leave the
// temporary folder empty, with no part-written or scratch file.
TEST_F(SheetRenderTest, LeavesNothingWhenItCannotWrite) {
    const std::string path = Path("nessuna/x.pdf");
    EXPECT_EQ(
        WritePdf(BuildSheet(document::EmptySnapshot(), fireload::kItalianSeparators, kContext),
                 path),
        ExportError{"Impossibile salvare «" + path + "»: la cartella non esiste."});
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

// A short file holding "old" stands at the path first; writing over it must leave a whole PDF in
// its place.
TEST_F(SheetRenderTest, ReplacesAnOldPdfWhole) {
    const std::string path = Path("a.pdf");
    QFile old(QString::fromStdString(path));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_EQ(WritePdf(BuildSheet(document::testing::AlberghiSnapshot(),
                                  fireload::kItalianSeparators, kContext),
                       path),
              std::nullopt);
    // Reopening the same QFile reads what now lies at the path, which must begin with the PDF
    // header.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("%PDF-"));
    // Hidden files are listed too, so a leftover scratch file beside a.pdf would fail here.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.pdf"});
}

}  // namespace
}  // namespace report
