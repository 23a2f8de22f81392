// SPDX-License-Identifier: MIT
#include "report/BuildSheet.h"

#include "document/FigureCheck.h"
#include "report/SheetSections.h"

namespace report {

namespace {

Section MethodSection() {
    return {"Metodo",
            {Paragraph{"Classificazione dei locali secondo la Circolare del Ministero "
                       "dell'Interno n. 91 del 14 settembre 1961, abrogata dal DM 9 marzo 2007. "
                       "Dal carico d'incendio, espresso in legna standard, e dai fattori di "
                       "influenza si ricavano la classe del locale e la resistenza al fuoco "
                       "richiesta alle sue strutture. Il foglio serve alla verifica di progetti "
                       "esistenti redatti con questo metodo e alla didattica, non alla "
                       "progettazione secondo le norme in vigore."}}};
}

// The warning the first page opens with when a figure does not follow from
// the data, naming each as the window labels it.
Section DisagreementWarning(const std::vector<document::Disagreement>& disagreements) {
    std::string names;
    for (const document::Disagreement& d : disagreements)
        names += (names.empty() ? "" : "; ") + document::FigureLabel(d.field);
    return {"",
            {Note{"Questo foglio riporta cifre che non seguono dai dati, segnate" +
                      std::string(kDisagreementMark) + " dove compaiono: " + names +
                      ". Il confronto con i valori ricalcolati è nella sezione «Verifica delle "
                      "cifre».",
                  true}}};
}

}  // namespace

Sheet BuildSheet(const document::Snapshot& snapshot, fireload::NumberSeparators separators,
                 const SheetContext& context) {
    Sheet sheet{"Calcolo del carico d'incendio",
                {{"File", context.fileName.value_or("calcolo non salvato")},
                 {"Data", context.dateTime},
                 {"Programma", context.program}},
                {}};
    const std::vector<document::Disagreement> disagreements =
        document::CheckFigures(snapshot, separators);
    Disagreeing marks;
    for (const document::Disagreement& d : disagreements) marks.insert(d.field);
    if (!disagreements.empty()) sheet.sections.push_back(DisagreementWarning(disagreements));
    sheet.sections.push_back(MethodSection());
    sheet.sections.push_back(FireLoadSection(snapshot, separators, marks));
    sheet.sections.push_back(FactorSection(snapshot, separators, marks));
    sheet.sections.push_back(RoomClassSection(snapshot, separators, marks));
    sheet.sections.push_back(FireResistanceSection(snapshot, separators, marks));
    int next = 5;
    if (!document::IsUntouched(snapshot.compartment))
        sheet.sections.push_back(CompartmentSection(
            snapshot.compartment,
            std::to_string(next++) + ". Carico d'incendio di progetto (metodo in vigore)",
            separators, marks));
    sheet.sections.push_back(
        FigureCheckSection(disagreements, std::to_string(next) + ". Verifica delle cifre"));
    sheet.sections.push_back(Section{"", {Signature{"Il tecnico"}}});
    return sheet;
}

}  // namespace report
