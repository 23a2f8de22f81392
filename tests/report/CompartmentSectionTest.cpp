// SPDX-License-Identifier: MIT
// The sheet's section of the design fire load: only for a compartment that
// holds anything, with the source of q_f it uses, every figure as the
// window shows it, the formulas with the figures put in, and the Code cited
// by table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/BuildSheet.h"
#include "report/SheetText.h"
#include "tests/document/Snapshots.h"
#include "tests/report/SheetQuery.h"

namespace report {
namespace {

using fireload::kItalianSeparators;

// Only the file name, print time and program are given, as in the other sheet tests.
const SheetContext kContext{"magazzino.calcolo", "13/12/2026 04:30", "calcolo 1.0.0"};

// Every sheet here is the Alberghi calculation with only its compartment replaced, so any
// difference comes from the compartment.
Sheet SheetOf(const document::CompartmentSnapshot& compartment) {
    document::Snapshot snapshot = document::testing::AlberghiSnapshot();
    snapshot.compartment = compartment;
    return BuildSheet(snapshot, kItalianSeparators, kContext);
}

// The compartment with its fields changed by `edit`, its figures computed.
template <typename Edit>
document::CompartmentSnapshot Edited(Edit edit) {
    // The edit works on a copy of the stored input, and Computed works the figures out again from
    // the edited input. The figures shown therefore follow the edited fields.
    compartment::CompartmentInput input = document::testing::MagazzinoCompartment().input;
    edit(input);
    return document::Computed(std::move(input), kItalianSeparators);
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> Headings(const Sheet& sheet) {
    std::vector<std::string> headings;
    for (const Section& section : sheet.sections) headings.push_back(section.heading);
    return headings;
}

TEST(CompartmentSectionTest, StandsBeforeTheCheckOnlyWhenTheCompartmentHoldsAnything) {
    // A default compartment holds nothing, so no compartment section is added and the check stays
    // at index 5. With MagazzinoCompartment the new section takes index 5 and the check moves to
    // index 6.
    EXPECT_EQ(Headings(SheetOf({})).at(5), "5. Verifica delle cifre");
    const std::vector<std::string> headings =
        Headings(SheetOf(document::testing::MagazzinoCompartment()));
    EXPECT_EQ(headings.at(5), "5. Carico d'incendio di progetto (metodo in vigore)");
    EXPECT_EQ(headings.at(6), "6. Verifica delle cifre");
}

TEST(CompartmentSectionTest, ShowsTheInventoryTheFactorsAndTheClasses) {
    const Sheet sheet = SheetOf(document::testing::MagazzinoCompartment());
    const auto rows = testing::Rows(sheet);
    // The material row's last figure is the product of the figures before it: 1.000 × 18,48 × 0,80
    // × 1 = 14.784,00.
    EXPECT_TRUE(std::count(rows.begin(), rows.end(),
                           std::vector<std::string>{"1. Legno standard", "1.000 kg",
                                                    "18,48 (catalogo)", "0,80", "1", "14.784,00"}));
    EXPECT_TRUE(std::count(rows.begin(), rows.end(),
                           std::vector<std::string>{"δn7",
                                                    "Gestione della sicurezza antincendio, livello "
                                                    "II (addetti presenti 24 ore su 24)",
                                                    "0,90"}));
    EXPECT_EQ(testing::Value(sheet, "Compartimento"), "Magazzino");
    // q_f = 14.784 ÷ 600 = 24,64, and 1,20 × 1,00 × 0,765 × 24,64 = 22,6195, shown as 22,62.
    EXPECT_EQ(testing::Value(sheet, "Carico d'incendio specifico di progetto q_f,d, MJ/m²"),
              "22,62");
    EXPECT_EQ(testing::Value(sheet, "Classe minima, livello di prestazione III (tabella S.2-3)"),
              "Nessun requisito");
    const std::vector<std::string> formulas = testing::Substitutions(sheet);
    EXPECT_TRUE(Has(formulas, "q_f = 14.784,00 MJ ÷ 600 m² = 24,64 MJ/m²"));
    EXPECT_TRUE(Has(formulas, "q_f,d = 1,20 × 1,00 × 0,765 × 24,64 MJ/m² = 22,62 MJ/m²"));
    // The citations are searched for in the sheet's plain text, so each may appear in any section.
    const std::string text = SheetText(sheet);
    for (const char* cited : {"tabella S.2-3", "tabella S.2-6", "tabella S.2-7", "tabella S.2-8",
                              "capitolo S.2, paragrafo S.2.9",
                              "Non sono trattati i compartimenti "
                              "multipiano"})
        EXPECT_NE(text.find(cited), std::string::npos) << cited;
}

TEST(CompartmentSectionTest, SaysWhereQfComesFromAndWhoseHeatValuesItUses) {
    using Input = compartment::CompartmentInput;
    // Retyping the first row's heat value as 17 gives 1.000 × 17 × 0,80 × 1 ÷ 600 = 22,666, shown
    // as 22,67. That heat value is then the designer's, hence the note. With no area, q_f,d isn't
    // computed, and the note names what is lacking.
    const struct {
        const char* name;
        document::CompartmentSnapshot compartment;
        std::string label;
        std::string value;
        std::string note;  // "" for none expected
    } cases[] = {
        {"an activity", Edited([](Input& in) {
             // The source becomes an activity of the list, picked by index, and the sheet shows
             // that activity's load row.
             in.fields.source = {compartment::LoadSourceKind::Activity, 4};
         }),
         "Frattile 80 %, MJ/m²", "511", ""},
        {"the designer's value", Edited([](Input& in) {
             // With the designer's value as the source, the sheet shows the reason given in its
             // own row.
             in.fields.source = {compartment::LoadSourceKind::DesignerValue, 0};
             in.fields.designerValue = "700";
             in.fields.designerReason = "rilievo in sito";
         }),
         "Motivazione", "rilievo in sito", ""},
        {"a catalogue material retyped", Edited([](Input& in) { in.rows[0].heat = "17"; }),
         "Carico d'incendio specifico q_f, MJ/m²", "22,67",
         "I poteri calorifici segnati «progettista» sono indicati dal progettista. Il Codice "
         "ammette H da prova secondo UNI EN ISO 1716, dalla norma EN 1991-1-2 (tabella E.3) o "
         "dalla letteratura tecnica: sceglierli e giustificarli spetta al progettista."},
        {"no area", Edited([](Input& in) { in.fields.area = ""; }),
         "Carico d'incendio specifico di progetto q_f,d, MJ/m²", "non calcolato",
         "Il calcolo non è completo: Indicare la superficie lorda."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Sheet sheet = SheetOf(c.compartment);
        EXPECT_EQ(testing::Value(sheet, c.label), c.value);
        // An empty note only skips this check; it doesn't test that no note appears.
        if (!c.note.empty()) {
            EXPECT_TRUE(Has(testing::Notes(sheet), c.note));
        }
    }
}

}  // namespace
}  // namespace report
