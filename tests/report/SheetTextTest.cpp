// SPDX-License-Identifier: MIT
#include "report/SheetText.h"

#include <gtest/gtest.h>

#include "report/BuildSheet.h"
#include "tests/document/Snapshots.h"

namespace report {
namespace {

using Align = Column::Align;

// A sheet with one of each kind of block, and a note long enough to wrap.
const Sheet kSheet{
    "Titolo",
    {{"File", "a.calcolo"}, {"Data", "13/12/2026 04:30"}},
    {{"1. Carico",
      {Table{{{"", Align::Left}, {"", Align::Left}},
             {{"Destinazione", "Alberghi"}, {"Carico tabellato, MJ/mq", "340,00"}}},
       Formula{"L = q ÷ 18,48", "L = 340,00 ÷ 18,48 = 18,40"},
       Note{"Sono segnati 2 fattori di «altezza di gronda», che si escludono a vicenda: "
            "l'indice di valutazione li somma tutti."}}},
     {"2. Fattori",
      {Table{{{"Fattore", Align::Left}, {"Punti", Align::Right}},
             {{"Altezza", "+2"}, {"Squadra interna", "-25"}},
             true},
       Paragraph{"Nessun altro."}}},
     {"", {Signature{"Il tecnico", {}}}}},
    ""};

// The label column is as wide as its longest entry plus four blanks, and right-aligned text ends
// at its column's right edge, as "+2" and "-25" do under "Punti". The first table's headings are
// empty and print no row, while the second's do. Formulas are indented by four blanks. The wrapped
// note's later lines line up under the text after "Nota: ". The signature is its caption, a blank
// line and a line of 30 underscores.
TEST(SheetTextTest, PadsTheTablesAndWrapsTheText) {
    EXPECT_EQ(SheetText(kSheet),
              "Titolo\n"
              "======\n"
              "\n"
              "File: a.calcolo\n"
              "Data: 13/12/2026 04:30\n"
              "\n"
              "1. Carico\n"
              "---------\n"
              "\n"
              "Destinazione               Alberghi\n"
              "Carico tabellato, MJ/mq    340,00\n"
              "\n"
              "    L = q ÷ 18,48\n"
              "    L = 340,00 ÷ 18,48 = 18,40\n"
              "\n"
              "Nota: Sono segnati 2 fattori di «altezza di gronda», che si escludono a\n"
              "      vicenda: l'indice di valutazione li somma tutti.\n"
              "\n"
              "2. Fattori\n"
              "----------\n"
              "\n"
              "Fattore            Punti\n"
              "Altezza               +2\n"
              "Squadra interna      -25\n"
              "\n"
              "Nessun altro.\n"
              "\n"
              "Il tecnico\n"
              "\n"
              "______________________________\n");
}

// What is pasted into an e-mail holds every figure of the window.
TEST(SheetTextTest, CarriesEveryFigure) {
    // With no file in the context, the sheet's File row reads "calcolo non salvato".
    const std::string text =
        SheetText(BuildSheet(document::testing::AlberghiSnapshot(), fireload::kItalianSeparators,
                             {std::nullopt, "13/12/2026 04:30", "calcolo 1.0.0"}));
    // Each expected line ends in "\n", so a value must close its line. The differing gaps show
    // that each table is padded to its own widest label.
    for (const char* line : {
             "File:             calcolo non salvato\n",
             "Carico d'incendio q, MJ/m²                      340,00\n",
             "Carico d'incendio L, kg/m² di legna standard    18,40\n",
             "Indice di valutazione I    −12,00\n",
             "Coefficiente di riduzione c    0,57\n",
             "Classe del locale              10,49\n",
             "Fascia della classe del locale    10,49: fino a 15, quindi 15 minuti\n",
             "Resistenza al fuoco richiesta     REI 15\n",
             "    c = 0,645 + 89 × (−12,00) ÷ 14.000 = 0,57\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace report
