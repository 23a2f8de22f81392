// SPDX-License-Identifier: MIT
#include "report/BuildSheet.h"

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

}  // namespace

Sheet BuildSheet(const document::Snapshot& snapshot, fireload::NumberSeparators separators,
                 const SheetContext& context) {
    Sheet sheet{"Calcolo del carico d'incendio",
                {{"File", context.fileName.value_or("calcolo non salvato")},
                 {"Data", context.dateTime},
                 {"Programma", context.program}},
                {MethodSection(), FireLoadSection(snapshot, separators),
                 FactorSection(snapshot, separators), RoomClassSection(snapshot, separators),
                 FireResistanceSection(snapshot)}};
    int next = 5;
    if (!document::IsUntouched(snapshot.compartment))
        sheet.sections.push_back(CompartmentSection(
            snapshot.compartment,
            std::to_string(next++) + ". Carico d'incendio di progetto (metodo in vigore)",
            separators));
    sheet.sections.push_back(
        FigureCheckSection(snapshot, std::to_string(next) + ". Verifica delle cifre", separators));
    sheet.sections.push_back(Section{"", {Signature{"Il tecnico"}}});
    return sheet;
}

}  // namespace report
