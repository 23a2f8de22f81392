// SPDX-License-Identifier: MIT
// The section of the design fire load by the method in force: the
// compartment, where q_f comes from (the inventory as a table, a statistical
// value or the designer's), each factor with what it stands for, the
// formulas with the figures put in, and the classes; the Code cited by
// chapter and table wherever one is used.
#include <algorithm>
#include <string>
#include <vector>

#include "compartment/Compartment.h"
#include "document/CompartmentLines.h"
#include "fireload/NumberText.h"
#include "report/SheetNumbers.h"
#include "report/SheetSections.h"

namespace report {

namespace {

using compartment::CompartmentFields;
using compartment::CompartmentFigures;
using fireload::NumberSeparators;

// A figure of the compartment as printed, marked when its line disagrees.
std::string Shown(const std::string& figure, std::string_view line, const Disagreeing& marks) {
    // The mark is looked up under document::kCompartmentName, a space and the line's name. For
    // example, "qf" becomes that name followed by " qf".
    return FigureText(figure, std::string(document::kCompartmentName) + " " + std::string(line),
                      marks);
}

// "(tabella S.2-6)"
std::string Cited(const compartment::CodeTable& table) {
    return "(tabella " + std::string(table.number) + ")";
}

std::string RiskText(const CompartmentFields& fields) {
    // A class not found in the list prints as typed, or "non scelta" when empty. A known class
    // prints as "name: description".
    const compartment::RiskClass* risk = compartment::FindRiskClass(fields.riskClass);
    if (!risk) return OrWhenEmpty(fields.riskClass, "non scelta");
    return std::string(risk->name) + ": " + std::string(risk->description);
}

Paragraph MethodParagraph() {
    // The fixed text is joined with the class table's citation and compartment::kNotCovered.
    return Paragraph{
        "Carico d'incendio specifico di progetto q_f,d del compartimento secondo il Codice di "
        "prevenzione incendi (D.M. 3 agosto 2015 e successive modifiche), capitolo S.2, "
        "paragrafo S.2.9, e classe minima di resistenza al fuoco che ne deriva " +
        Cited(compartment::kClassTable) +
        ". Ogni cifra è calcolata esattamente dai valori indicati, e arrotondata solo per "
        "essere scritta: una cifra ricalcolata da altre già arrotondate può differire di "
        "un'unità nell'ultima cifra decimale. " +
        std::string(compartment::kNotCovered)};
}

// The inventory, a row a material; it may run over pages, its head repeated.
void AddInventory(const document::CompartmentSnapshot& c, NumberSeparators separators,
                  const Disagreeing& marks, std::vector<Block>& blocks) {
    const auto& rows = c.input.rows;
    blocks.push_back(Paragraph{
        "Il carico d'incendio specifico q_f è calcolato dall'inventario dei materiali presenti "
        "nel compartimento: gᵢ è la quantità del materiale i, Hᵢ il suo potere calorifico "
        "inferiore, mᵢ il fattore di partecipazione alla combustione, ψᵢ il fattore di "
        "limitazione della partecipazione alla combustione."});
    Table table{{{"Materiale", Column::Align::Left},
                 {"Quantità g", Column::Align::Right},
                 {"H, MJ/unità", Column::Align::Right},
                 {"m", Column::Align::Right},
                 {"ψ", Column::Align::Right},
                 {"Energia, MJ", Column::Align::Right}},
                {}};
    // Three flags gathered over the rows decide the notes after the table. They record whether any
    // heat value is from the catalogue, whether any is the designer's, and whether any counted row
    // is not in kg.
    bool catalogue = false, designer = false, notKilograms = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const compartment::InventoryRowTexts& row = rows[r];
        const compartment::RowEvaluation evaluation = compartment::EvaluateRow(row, separators);
        // Ignored rows still take a number but show only "riga vuota, ignorata". They set no flag.
        const bool ignored = evaluation.state == compartment::RowState::Ignored;
        std::string heat = OrWhenEmpty(row.heat, kNotGiven);
        if (!ignored && !row.heat.empty()) {
            // HeatIsCatalogues compares the row's heat with the catalogue value for its material.
            // The suffix records where the value came from, and the matching flag is set.
            const bool ofCatalogue =
                compartment::HeatIsCatalogues(row.material, row.heat, separators);
            heat += ofCatalogue ? " (catalogo)" : " (progettista)";
            (ofCatalogue ? catalogue : designer) = true;
        }
        if (!ignored && row.unit != "kg") notKilograms = true;
        // Numbering counts ignored rows too, so the numbers match the inventory's own rows: the
        // third row reads "3. " even after a blank one.
        const std::string number = std::to_string(r + 1) + ". ";
        if (ignored) {
            table.rows.push_back({number + "riga vuota, ignorata", "", "", "", "", ""});
            continue;
        }
        // rowEnergies may hold fewer entries than rows. A row without one prints an empty energy
        // instead of reading past the end.
        const std::string energy = r < c.figures.rowEnergies.size() ? c.figures.rowEnergies[r] : "";
        // Quantity is shown with `separators` and its SI unit. m and ψ are printed as typed. The
        // energy is marked under "row N", N counting from 1.
        table.rows.push_back({number + OrWhenEmpty(row.material, kNotGiven),
                              OrWhenEmpty(TypedText(row.quantity, separators), kNotGiven) + " " +
                                  std::string(SiUnit(row.unit)),
                              heat, row.combustion, row.limitation,
                              Shown(energy, "row " + std::to_string(r + 1), marks)});
    }
    // An empty inventory still gets a table, with one "nessun materiale" row.
    if (rows.empty()) table.rows.push_back({"nessun materiale", "", "", "", "", ""});
    blocks.push_back(std::move(table));
    // The sentence is built from fixed indexes: m lists choice 1 then 0, and ψ lists 2, 1, then 0.
    // Reordering either choice array changes which value is described first.
    blocks.push_back(Paragraph{
        "m vale " + compartment::ChoiceText(compartment::CombustionChoices[1], separators) +
        " per " + std::string(compartment::CombustionChoices[1].description) + ", " +
        compartment::ChoiceText(compartment::CombustionChoices[0], separators) + " per " +
        std::string(compartment::CombustionChoices[0].description) + "; ψ vale " +
        compartment::ChoiceText(compartment::LimitationChoices[2], separators) + " per " +
        std::string(compartment::LimitationChoices[2].description) + ", " +
        compartment::ChoiceText(compartment::LimitationChoices[1], separators) + " per " +
        std::string(compartment::LimitationChoices[1].description) + ", " +
        compartment::ChoiceText(compartment::LimitationChoices[0], separators) + " in " +
        std::string(compartment::LimitationChoices[0].description) + "."});
    // With both kinds present, the catalogue sentence comes first, followed by "Quelli segnati
    // «progettista»...". With only the designer's, that sentence stands alone in full. The closing
    // sentence on admissible sources is always there.
    if (catalogue || designer)
        blocks.push_back(Note{
            std::string(catalogue ? "I poteri calorifici segnati «catalogo» sono quelli "
                                    "dell'elenco del programma. "
                                  : "") +
            (designer ? catalogue ? "Quelli segnati «progettista» sono indicati dal progettista. "
                                  : "I poteri calorifici segnati «progettista» sono indicati dal "
                                    "progettista. "
                      : "") +
            "Il Codice ammette H da prova secondo UNI EN ISO 1716, dalla norma EN 1991-1-2 "
            "(tabella E.3) o dalla letteratura tecnica: sceglierli e giustificarli spetta al "
            "progettista."});
    if (notKilograms)
        blocks.push_back(Note{
            "Per i materiali contati in pezzi (cad), m², metri (ml) o m³, H è in MJ per quella "
            "unità: g · H è comunque l'energia del materiale in MJ."});
    // Without a substitution the formula is printed alone.
    Formula load{"q_f = Σ gᵢ · Hᵢ · mᵢ · ψᵢ ÷ A", ""};
    // Filled only when both the total energy and q_f are present. The area is the typed text,
    // never marked.
    if (!c.figures.figures.totalEnergy.empty() && !c.figures.figures.fireLoad.empty())
        load.substitution = "q_f = " + Shown(c.figures.figures.totalEnergy, "energy", marks) +
                            " MJ ÷ " + TypedText(c.input.fields.area, separators) +
                            " m² = " + Shown(c.figures.figures.fireLoad, "qf", marks) + " MJ/m²";
    blocks.push_back(std::move(load));
}

void AddStatisticalValue(const compartment::Activity& activity, NumberSeparators separators,
                         std::vector<Block>& blocks) {
    // The statistical value is the 80 % fractile for the activity. Mean and fractile are printed
    // as integers with `separators`.
    blocks.push_back(Paragraph{
        "Il carico d'incendio specifico q_f è quello della valutazione statistica per l'attività, "
        "al frattile 80 % " +
        Cited(compartment::kActivityTable) + "."});
    blocks.push_back(
        LabelValueTable({{"Attività", std::string(activity.name)},
                         {"Valore medio, MJ/m²", IntegerText(activity.mean, separators)},
                         {"Frattile 80 %, MJ/m²", IntegerText(activity.fractile, separators)}}));
}

void AddDesignerValue(const CompartmentFields& fields, std::vector<Block>& blocks) {
    // The designer's value and reason are printed as typed, each reading kNotGiven when empty.
    blocks.push_back(Paragraph{
        "Il carico d'incendio specifico q_f è un valore indicato dal progettista, con la sua "
        "motivazione (ad esempio il frattile 80 % ricavato da un valore medio di letteratura, "
        "S.2.9.1)."});
    blocks.push_back(
        LabelValueTable({{"Valore indicato, MJ/m²", OrWhenEmpty(fields.designerValue, kNotGiven)},
                         {"Motivazione", OrWhenEmpty(fields.designerReason, kNotGiven)}}));
}

// Each factor with what it stands for, and δn as the product of the measures.
Table FactorTable(const document::CompartmentSnapshot& c, NumberSeparators separators,
                  const Disagreeing& marks) {
    const CompartmentFields& fields = c.input.fields;
    const CompartmentFigures& figures = c.figures.figures;
    Table table{{{"Fattore", Column::Align::Left},
                 {"Per", Column::Align::Left},
                 {"Valore", Column::Align::Right}},
                {}};
    // δq1 and δq2 are each shown next to the input they follow from: the typed area and the typed
    // risk class.
    table.rows.push_back({"δq1 " + Cited(compartment::kAreaFactorTable),
                          "superficie lorda A = " +
                              OrWhenEmpty(TypedText(fields.area, separators), kNotGiven) + " m²",
                          Shown(figures.areaFactor, "dq1", marks)});
    table.rows.push_back({"δq2 " + Cited(compartment::kRiskFactorTable),
                          "classe di rischio " + OrWhenEmpty(fields.riskClass, "non scelta"),
                          Shown(figures.riskFactor, "dq2", marks)});
    std::string product;
    // One row per present measure, its factor written from hundredths with two decimals. Measures
    // 1 and 3 give the product "δn = δn1 · δn3".
    for (const compartment::ProtectionMeasure* measure : compartment::PresentMeasures(fields)) {
        const std::string name = "δn" + std::to_string(measure->number);
        table.rows.push_back({name, std::string(measure->label),
                              compartment::ScaledText(measure->factorHundredths, 2, separators)});
        product += (product.empty() ? "" : " · ") + name;
    }
    // The δn value is the stored figure, not a product recomputed from the rows above. With no
    // measure the text states δn = 1.
    table.rows.push_back(
        {"δn " + Cited(compartment::kProtectionFactorTable),
         product.empty() ? "nessuna misura antincendio: δn = 1" : "δn = " + product,
         Shown(figures.protectionFactor, "dn", marks)});
    return table;
}

}  // namespace

Section CompartmentSection(const document::CompartmentSnapshot& c, std::string heading,
                           NumberSeparators separators, const Disagreeing& marks) {
    Section section{std::move(heading), {}};
    std::vector<Block>& blocks = section.blocks;
    const CompartmentFields& fields = c.input.fields;
    const CompartmentFigures& figures = c.figures.figures;
    blocks.push_back(MethodParagraph());
    blocks.push_back(LabelValueTable(
        {{"Compartimento", OrWhenEmpty(fields.name, kNotGiven)},
         {"Superficie lorda A, m²", OrWhenEmpty(TypedText(fields.area, separators), kNotGiven)},
         {"Classe di rischio " + Cited(compartment::kRiskFactorTable), RiskText(fields)}}));
    // The source kind picks which explanation of q_f follows. The activity is looked up by the
    // index stored in the source.
    switch (fields.source.kind) {
        case compartment::LoadSourceKind::Inventory:
            AddInventory(c, separators, marks, blocks);
            break;
        case compartment::LoadSourceKind::Activity:
            AddStatisticalValue(compartment::Activities.at(fields.source.activity), separators,
                                blocks);
            break;
        case compartment::LoadSourceKind::DesignerValue:
            AddDesignerValue(fields, blocks);
            break;
    }
    // The factor table follows whichever source was shown.
    blocks.push_back(FactorTable(c, separators, marks));
    Formula design{"q_f,d = δq1 · δq2 · δn · q_f, arrotondato per eccesso", ""};
    // The substitution is only filled when q_f,d exists. Each of its five figures is the stored
    // one, marked on its own line name.
    if (!figures.designFireLoad.empty())
        design.substitution = "q_f,d = " + Shown(figures.areaFactor, "dq1", marks) + " × " +
                              Shown(figures.riskFactor, "dq2", marks) + " × " +
                              Shown(figures.protectionFactor, "dn", marks) + " × " +
                              Shown(figures.fireLoad, "qf", marks) +
                              " MJ/m² = " + Shown(figures.designFireLoad, "qfd", marks) + " MJ/m²";
    blocks.push_back(std::move(design));
    std::vector<std::vector<std::string>> results = {
        {"Carico d'incendio specifico q_f, MJ/m²", Shown(figures.fireLoad, "qf", marks)},
        {"Carico d'incendio specifico di progetto q_f,d, MJ/m²",
         Shown(figures.designFireLoad, "qfd", marks)},
        {"Classe minima, livello di prestazione III " + Cited(compartment::kClassTable),
         Shown(figures.levelThreeClass, "class3", marks)},
        {"Classe minima, livello di prestazione II",
         Shown(figures.levelTwoClass, "class2", marks)}};
    // The standard wood equivalent appears only for an inventory, since it is derived from Σ g ·
    // H.
    if (fields.source.kind == compartment::LoadSourceKind::Inventory)
        results.push_back({"Legna standard equivalente, kg/m² (Σ g · H ÷ A ÷ " +
                               ConstantText(fireload::kStandardWood, separators) +
                               " MJ/kg, per confronto)",
                           Shown(figures.woodEquivalent, "wood", marks)});
    blocks.push_back(LabelValueTable(std::move(results), true));
    blocks.push_back(Note{std::string(compartment::kLevelTwoNote)});
    // A non-empty message from the figures is printed as a note that the calculation is
    // incomplete.
    if (!figures.message.empty())
        blocks.push_back(Note{"Il calcolo non è completo: " + figures.message});
    // Only the first two headings of the class table become columns. Its rows are copied as they
    // are.
    const compartment::PrintedTable classes = compartment::ClassTable(separators);
    Table bands{{{classes.headings.at(0), Column::Align::Left},
                 {classes.headings.at(1), Column::Align::Right}},
                classes.rows};
    // The table's title and citation introduce the bands printed just below.
    blocks.push_back(Paragraph{classes.title + " (" + classes.citation + "):"});
    blocks.push_back(std::move(bands));
    return section;
}

}  // namespace report
