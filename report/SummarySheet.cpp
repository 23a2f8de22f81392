// SPDX-License-Identifier: MIT
#include "report/SummarySheet.h"

#include <algorithm>

#include "report/SheetSections.h"

namespace report {

namespace {

constexpr std::string_view kNone = "—";

std::string Cell(const std::string& figure) {
    // Absent figures show as the dash. Every other figure goes through WithMinusSign.
    return figure.empty() ? std::string(kNone) : WithMinusSign(figure);
}

std::vector<std::string> Row(const SummaryEntry& entry) {
    const document::Snapshot& s = entry.snapshot;
    // The two compartment columns show the dash whenever the compartment is untouched, whatever
    // its figures hold.
    const bool compartment = !document::IsUntouched(s.compartment);
    const compartment::CompartmentFigures& c = s.compartment.figures.figures;
    // When the calculation names no room, its row is named after the file. The disagreement mark
    // is appended to either name.
    std::string name = s.info.room.empty() ? entry.file : s.info.room;
    if (entry.disagrees) name += kDisagreementMark;
    // Seven cells, in the same order as the seven columns of the table built below; the two must
    // change together.
    return {name,
            Cell(s.Edit1),
            Cell(s.Edit2),
            Cell(s.Edit5),
            Cell(s.Edit6),
            compartment ? Cell(c.designFireLoad) : std::string(kNone),
            compartment ? Cell(c.levelThreeClass) : std::string(kNone)};
}

}  // namespace

Sheet BuildSummarySheet(const std::vector<SummaryEntry>& entries, const SheetContext& context) {
    // The project's data come from the first entry whose info is not empty; later entries' info is
    // ignored. With none, a default ProjectInfo is used, which leaves out the project section and
    // leaves the signature with its caption only.
    const auto withData = std::find_if(entries.begin(), entries.end(), [](const SummaryEntry& e) {
        return !document::IsEmpty(e.snapshot.info);
    });
    const document::ProjectInfo info =
        withData == entries.end() ? document::ProjectInfo{} : withData->snapshot.info;
    // Counts every entry, including those without project data.
    const std::string count = std::to_string(entries.size());
    Sheet sheet{
        "Riepilogo dei calcoli del carico d'incendio",
        {{"Calcoli", count}, {"Stampato il", context.dateTime}, {"Programma", context.program}},
        {},
        "riepilogo di " + count + " calcoli · stampato il " + context.dateTime + " · " +
            context.program};
    if (!document::IsEmpty(info)) {
        std::vector<std::vector<std::string>> rows;
        for (const document::ProjectInfoField& field : document::kProjectInfoFields)
            if (field.text != &document::ProjectInfo::room && !(info.*field.text).empty())
                rows.push_back({std::string(field.label), info.*field.text});
        sheet.sections.push_back({"Dati del progetto", {LabelValueTable(std::move(rows))}});
    }
    Table table{{{"Locale o calcolo", Column::Align::Left},
                 {"MJ/m²", Column::Align::Right},
                 {"kg/m²", Column::Align::Right},
                 {"Classe", Column::Align::Right},
                 {"Resistenza", Column::Align::Right},
                 {"q_f,d, MJ/m²", Column::Align::Right},
                 {"Classe (liv. III)", Column::Align::Right}},
                {}};
    bool anyDisagrees = false;
    for (const SummaryEntry& entry : entries) {
        table.rows.push_back(Row(entry));
        // Gathers whether any row carries the mark, so the explaining note is added once, after
        // the table's paragraph.
        anyDisagrees = anyDisagrees || entry.disagrees;
    }
    Section calculations{"Calcoli", {std::move(table)}};
    calculations.blocks.push_back(Paragraph{
        "Per ogni calcolo: il carico d'incendio e la classe del locale secondo la Circolare n. 91 "
        "del 1961 con la resistenza al fuoco richiesta; dove il calcolo ha un compartimento, il "
        "carico d'incendio specifico di progetto q_f,d secondo il Codice di prevenzione "
        "incendi, capitolo S.2, e la classe minima per il livello di prestazione III (tabella "
        "S.2-3). Il foglio di ciascun calcolo ne riporta i dati e le formule."});
    if (anyDisagrees)
        calculations.blocks.push_back(
            Note{"I calcoli segnati" + std::string(kDisagreementMark) +
                     " riportano cifre che non seguono dai loro dati: il foglio di ciascuno le "
                     "indica.",
                 true});
    sheet.sections.push_back(std::move(calculations));
    Signature signature{"Il tecnico", {}};
    // The technician, register and place are listed in that order, and empty ones are skipped.
    for (const std::string* line : {&info.technician, &info.register_, &info.place})
        if (!line->empty()) signature.lines.push_back(*line);
    // The signature section has an empty heading, so the text copy prints no heading or underline
    // above it.
    sheet.sections.push_back({"", {std::move(signature)}});
    return sheet;
}

}  // namespace report
