// SPDX-License-Identifier: MIT
#include "report/BuildSheet.h"

#include "document/FigureCheck.h"
#include "report/SheetSections.h"

namespace report {

namespace {

// The same paragraph for every snapshot: it holds no figure, so nothing from the calculation
// changes it.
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
    // The names are joined with "; " only between them. Disagreements on fields A and B give "A;
    // B". A field listed twice would be named twice.
    std::string names;
    for (const document::Disagreement& d : disagreements)
        names += (names.empty() ? "" : "; ") + document::FigureLabel(d.field);
    // The warning has an empty heading, so it reads as a note rather than a titled section. It
    // points to the "Verifica delle cifre" section that BuildSheet always adds.
    return {"",
            {Note{"Questo foglio riporta cifre che non seguono dai dati, segnate" +
                      std::string(kDisagreementMark) + " dove compaiono: " + names +
                      ". Il confronto con i valori ricalcolati è nella sezione «Verifica delle "
                      "cifre».",
                  true}}};
}

// The date the calculation is dated with: the one typed in its data, else
// the day its file was last saved; nothing for a calculation never saved.
std::optional<std::string> CalculationDate(const document::ProjectInfo& info,
                                           const SheetContext& context) {
    // A typed date wins over the saved day. The result is empty only when the date field is empty
    // and the file has no saved day.
    if (!info.date.empty()) return info.date;
    return context.savedDay;
}

// What the calculation's data say, each field that has a text.
Section DataSection(const document::ProjectInfo& info) {
    std::vector<std::vector<std::string>> rows;
    // Rows follow the order of kProjectInfoFields. field.text is a pointer to a string member of
    // ProjectInfo, so info.*field.text reads that field. Empty fields give no row.
    for (const document::ProjectInfoField& field : document::kProjectInfoFields)
        if (!(info.*field.text).empty())
            rows.push_back({std::string(field.label), info.*field.text});
    return {"Dati del calcolo", {LabelValueTable(std::move(rows))}};
}

Signature SignatureOf(const document::ProjectInfo& info, const SheetContext& context) {
    Signature signature{"Il tecnico", {}};
    // The technician line comes first, then the register line; each is skipped when empty.
    for (const std::string* line : {&info.technician, &info.register_})
        if (!line->empty()) signature.lines.push_back(*line);
    const std::optional<std::string> date = CalculationDate(info, context);
    // One line joins place and date. Place P and date D give "P, D", only D gives "D", only P
    // gives "P", and neither adds no line.
    if (!info.place.empty() || date)
        signature.lines.push_back(info.place + (info.place.empty() || !date ? "" : ", ") +
                                  date.value_or(""));
    return signature;
}

}  // namespace

Sheet BuildSheet(const document::Snapshot& snapshot, fireload::NumberSeparators separators,
                 const SheetContext& context) {
    // Runs CheckFigures itself and hands its result to the other overload. The sheet is then the
    // same as for a caller that passes those disagreements.
    return BuildSheet(snapshot, separators, context, document::CheckFigures(snapshot, separators));
}

Sheet BuildSheet(const document::Snapshot& snapshot, fireload::NumberSeparators separators,
                 const SheetContext& context,
                 const std::vector<document::Disagreement>& disagreements) {
    // The same name goes into the metadata and the footer. An unsaved calculation reads "calcolo
    // non salvato" in both.
    const std::string file = context.fileName.value_or("calcolo non salvato");
    // Title, metadata pairs, an empty list of sections filled below, and a footer joining file,
    // print time and program.
    Sheet sheet{
        "Calcolo del carico d'incendio",
        {{"File", file},
         {"Data del calcolo", CalculationDate(snapshot.info, context).value_or("non indicata")},
         {"Stampato il", context.dateTime},
         {"Programma", context.program}},
        {},
        file + " · stampato il " + context.dateTime + " · " + context.program};
    // Every numbered section gets these fields so it can mark a disagreeing figure where it prints
    // it.
    Disagreeing marks;
    for (const document::Disagreement& d : disagreements) marks.insert(d.field);
    // Pushed before anything else, so the warning opens the first page.
    if (!disagreements.empty()) sheet.sections.push_back(DisagreementWarning(disagreements));
    if (!document::IsEmpty(snapshot.info)) sheet.sections.push_back(DataSection(snapshot.info));
    sheet.sections.push_back(MethodSection());
    sheet.sections.push_back(FireLoadSection(snapshot, separators, marks));
    sheet.sections.push_back(FactorSection(snapshot, separators, marks));
    sheet.sections.push_back(RoomClassSection(snapshot, separators, marks));
    sheet.sections.push_back(FireResistanceSection(snapshot, separators, marks));
    // The compartment section takes number 5 only when present. An untouched compartment leaves
    // "5. Verifica delle cifre"; otherwise the check becomes "6. Verifica delle cifre".
    int next = 5;
    if (!document::IsUntouched(snapshot.compartment))
        sheet.sections.push_back(CompartmentSection(
            snapshot.compartment,
            std::to_string(next++) + ". Carico d'incendio di progetto (metodo in vigore)",
            separators, marks));
    // Added even when there are no disagreements.
    sheet.sections.push_back(
        FigureCheckSection(disagreements, std::to_string(next) + ". Verifica delle cifre"));
    // The signature closes the sheet in a section with no heading.
    sheet.sections.push_back(Section{"", {SignatureOf(snapshot.info, context)}});
    return sheet;
}

}  // namespace report
