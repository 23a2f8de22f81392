// SPDX-License-Identifier: MIT
// The last section: whether every figure follows from the data, told as the
// window tells it on opening a file.
#include "document/FigureCheck.h"
#include "report/SheetSections.h"

namespace report {

// The heading is taken by value and moved in, so each caller chooses its number and wording.
Section FigureCheckSection(const std::vector<document::Disagreement>& disagreements,
                           std::string heading) {
    Section section{std::move(heading), {}};
    // With nothing to report, the section is one paragraph and no table.
    if (disagreements.empty()) {
        section.blocks.push_back(
            Paragraph{"Ogni cifra segue dai dati: ricalcolata dagli altri campi con le regole "
                      "del programma, risulta uguale a quella riportata."});
        return section;
    }
    // The note comes before the table, so the reader meets the explanation before the rows.
    section.blocks.push_back(
        Note{"Alcune cifre non seguono dai dati: sono riportate come il calcolo le mostra, "
             "segnate" +
             std::string(kDisagreementMark) +
             ", e qui accanto al valore che risulta ricalcolandole dagli altri campi."});
    Table table{{{"Campo", Column::Align::Left},
                 {"Riportato", Column::Align::Left},
                 {"Ricalcolato", Column::Align::Left}},
                {}};
    // There is one row per disagreement, in the order given. An empty reported or recomputed
    // figure shows kNotComputed rather than a blank cell, e.g. a field the file left empty that
    // the rules compute.
    for (const document::Disagreement& d : disagreements)
        table.rows.push_back({document::FigureLabel(d.field), OrWhenEmpty(d.inFile, kNotComputed),
                              OrWhenEmpty(d.recomputed, kNotComputed)});
    section.blocks.push_back(std::move(table));
    return section;
}

}  // namespace report
