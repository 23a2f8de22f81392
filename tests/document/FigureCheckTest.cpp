// SPDX-License-Identifier: MIT
#include "document/FigureCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "document/CalcoloMessages.h"
#include "document/SeparatorConversion.h"
#include "document/TickedList.h"
#include "tests/document/Snapshots.h"

namespace document {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;
using testing::AlberghiSnapshot;
using testing::MaterialErrorSnapshot;
using testing::PianoforteSnapshot;
using testing::Ticked;
using testing::Window;

// Windows as calcolo leaves them, from its own scenarios.
Snapshot ClassOverThousand() {
    return Window({{"ComboBox3", "Legno standard"},
                   {"Edit7", "1136,36"},
                   {"Edit8", "1"},
                   {"Label11", "Quantità, Kg:"},
                   {"Edit1", "20.999,93"},
                   {"Edit2", "1.136,36"},
                   {"Edit3", "56,00"},
                   {"Edit4", "1,00"},
                   {"Edit5", "1.136,36"},
                   {"ComboBox2", "Resistenza meccanica e Tenuta a gas e fiamme"},
                   {"Edit6", "RE 180"}},
                  Ticked({3, 5, 12, 13, 16}));
}

TEST(CheckFigures, FindsNothingInAWindowTheProgramFilledIn) {
    const Snapshot abiti = Window({{"ComboBox3", "Abiti"},
                                   {"Edit7", "100"},
                                   {"Edit8", "50"},
                                   {"Label11", "Quantità, Kg:"},
                                   {"Edit1", "42,00"},
                                   {"Edit2", "2,27"}});
    // "Alberghi", then an area typed: the load emptied.
    const Snapshot areaTyped = Window({{"ComboBox1", "Alberghi"}, {"Edit8", "1"}});
    const Snapshot allTicked =
        Window({{"Edit3", "47,00"}, {"Edit4", "0,94"}}, classification::FactorTicks().set());
    const Snapshot noLoad = Window({{"ComboBox1", "Officina meccanica, tornitura"}});
    Snapshot sameLoad = AlberghiSnapshot();
    sameLoad.ComboBox1 = "Alberghi della gioventù";
    const struct {
        const char* name;
        Snapshot snapshot;
        fireload::NumberSeparators separators;
    } cases[] = {
        {"empty window", EmptySnapshot(), kItalianSeparators},
        {"room use, factor, characteristic", AlberghiSnapshot(), kItalianSeparators},
        {"the same under English separators",
         ConvertSeparators(AlberghiSnapshot(), kItalianSeparators, kPointSeparators),
         kPointSeparators},
        {"another use of the same load", sameLoad, kItalianSeparators},
        {"material with thousands", PianoforteSnapshot(), kItalianSeparators},
        {"material", abiti, kItalianSeparators},
        {"class over a thousand", ClassOverThousand(), kItalianSeparators},
        {"error box left the load empty", MaterialErrorSnapshot(), kItalianSeparators},
        {"area typed beside a room use", areaTyped, kItalianSeparators},
        {"use without a load", noLoad, kItalianSeparators},
        {"the last material's unit kept", Window({{"Label11", "Quantità, mc:"}}),
         kItalianSeparators},
        {"every factor, no load", allTicked, kItalianSeparators},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFigures(c.snapshot, c.separators), std::vector<Disagreement>{}) << c.name;
}

TEST(CheckFigures, ComputesEachFigureFromTheFilesOwnTexts) {
    // A null field stands for the marks, the text for their list.
    using Field = std::string Snapshot::*;
    const struct {
        const char* name;
        Snapshot from;
        Field field;
        std::string text;
        std::vector<Disagreement> disagreements;
    } cases[] = {
        // A changed figure is told; one derived from it only when it comes
        // out differently from the changed text.
        {"Edit6", AlberghiSnapshot(), &Snapshot::Edit6, "REI 30", {{"Edit6", "REI 30", "REI 15"}}},
        {"Edit5 in the same band",
         AlberghiSnapshot(),
         &Snapshot::Edit5,
         "10,50",
         {{"Edit5", "10,50", "10,49"}}},
        {"Edit5 in another band",
         AlberghiSnapshot(),
         &Snapshot::Edit5,
         "16,00",
         {{"Edit5", "16,00", "10,49"}, {"Edit6", "REI 15", "REI 30"}}},
        {"Edit4",
         AlberghiSnapshot(),
         &Snapshot::Edit4,
         "0,58",
         {{"Edit4", "0,58", "0,57"}, {"Edit5", "10,49", "10,67"}}},
        {"Edit3 spelled differently",
         AlberghiSnapshot(),
         &Snapshot::Edit3,
         "-12",
         {{"Edit3", "-12", "-12,00"}}},
        {"Edit2 spelled differently",
         AlberghiSnapshot(),
         &Snapshot::Edit2,
         "18,4",
         {{"Edit2", "18,4", "18,40"}}},
        {"Edit1 spelled differently",
         AlberghiSnapshot(),
         &Snapshot::Edit1,
         "340",
         {{"Edit1", "340", "340,00"}}},
        {"Edit1 changed",
         AlberghiSnapshot(),
         &Snapshot::Edit1,
         "350,00",
         {{"Edit1", "350,00", "340,00"}, {"Edit2", "18,40", "18,94"}}},
        {"a quantity changed",
         PianoforteSnapshot(),
         &Snapshot::Edit7,
         "2",
         {{"Edit1", "2.846,00", "5.692,00"}}},
        {"the ticks cleared", AlberghiSnapshot(), nullptr, "", {{"Edit3", "-12,00", ""}}},
        {"another factor", AlberghiSnapshot(), nullptr, "25,27", {{"Edit3", "-12,00", "-18,00"}}},
        {"another characteristic",
         AlberghiSnapshot(),
         &Snapshot::ComboBox2,
         "Resistenza meccanica",
         {{"Edit6", "REI 15", "R 15"}}},
        {"no characteristic of the list",
         AlberghiSnapshot(),
         &Snapshot::ComboBox2,
         "rei",
         {{"Edit6", "REI 15", ""}}},
        {"a use without a load",
         AlberghiSnapshot(),
         &Snapshot::ComboBox1,
         "Officina meccanica, tornitura",
         {{"Edit1", "340,00", ""}}},
        {"neither use nor material",
         AlberghiSnapshot(),
         &Snapshot::ComboBox1,
         "",
         {{"Edit1", "340,00", ""}}},
        {"a wood load without a fire load",
         AlberghiSnapshot(),
         &Snapshot::Edit1,
         "",
         {{"Edit2", "18,40", ""}}},
        // A calculation that fails writes nothing: the figure counts as empty.
        {"Edit1 unreadable",
         AlberghiSnapshot(),
         &Snapshot::Edit1,
         "abc",
         {{"Edit1", "abc", "340,00"}, {"Edit2", "18,40", ""}}},
        {"Edit3 unreadable",
         AlberghiSnapshot(),
         &Snapshot::Edit3,
         "-12.00",
         {{"Edit3", "-12.00", "-12,00"}, {"Edit4", "0,57", ""}}},
        {"Edit4 unreadable",
         AlberghiSnapshot(),
         &Snapshot::Edit4,
         "x",
         {{"Edit4", "x", "0,57"}, {"Edit5", "10,49", ""}}},
        {"a load beside an unreadable quantity",
         MaterialErrorSnapshot(),
         &Snapshot::Edit1,
         "1,00",
         {{"Edit1", "1,00", ""}, {"Edit2", "", "0,05"}}},
        {"a load over an area of zero",
         PianoforteSnapshot(),
         &Snapshot::Edit8,
         "0",
         {{"Edit1", "2.846,00", ""}}},
        // A quantity or an area that is no well-formed number gives no load.
        {"an area still being typed",
         PianoforteSnapshot(),
         &Snapshot::Edit8,
         "1.5",
         {{"Edit1", "2.846,00", ""}}},
        {"a signed quantity",
         PianoforteSnapshot(),
         &Snapshot::Edit7,
         "-1",
         {{"Edit1", "2.846,00", ""}}},
        // The caption follows from the material, or the room use.
        {"another material's unit",
         PianoforteSnapshot(),
         &Snapshot::Label11,
         "Quantità, Kg:",
         {{"Label11", "Quantità, Kg:", "Quantità, cad:"}}},
        {"a unit beside a room use",
         AlberghiSnapshot(),
         &Snapshot::Label11,
         "Quantità, mc:",
         {{"Label11", "Quantità, mc:", "Quantità:"}}},
        {"a caption the window never shows",
         EmptySnapshot(),
         &Snapshot::Label11,
         "Quantità, t:",
         {{"Label11", "Quantità, t:", "Quantità:"}}},
        {"a load beyond the double range",
         PianoforteSnapshot(),
         &Snapshot::Edit7,
         std::string(400, '9'),
         {{"Edit1", "2.846,00", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Snapshot edited = c.from;
        if (c.field)
            edited.*c.field = c.text;
        else
            edited.ticked = std::get<classification::FactorTicks>(ReadTickedList(c.text));
        EXPECT_EQ(CheckFigures(edited, kItalianSeparators), c.disagreements);
    }
}

TEST(FigureWarning, ListsEachFigureWithItsLabelAndBothTexts) {
    EXPECT_EQ(FigureWarning("progetti/albergo.calcolo", {{"Edit1", "350,00", "340,00"},
                                                         {"Edit2", "18,40", "18,94"},
                                                         {"Edit3", "-12,00", ""},
                                                         {"Edit4", "", "0,57"},
                                                         {"Edit5", "16,00", "10,49"},
                                                         {"Edit6", "REI 15", "REI 30"}}),
              "Il file «progetti/albergo.calcolo» contiene cifre diverse da quelle ricalcolate "
              "dagli altri campi; sono mostrate come nel file.\n"
              "Carico d'incendio, MJ/m²: nel file «350,00», ricalcolato «340,00».\n"
              "Carico d'incendio, kg/m² di legna standard: nel file «18,40», ricalcolato "
              "«18,94».\n"
              "Indice di valutazione: nel file «-12,00», ricalcolato (vuoto).\n"
              "Coefficiente di riduzione: nel file (vuoto), ricalcolato «0,57».\n"
              "Classe del locale: nel file «16,00», ricalcolato «10,49».\n"
              "Resistenza al fuoco: nel file «REI 15», ricalcolato «REI 30».");
}

// The compartment's window shows its own figures, and the warning says so.
TEST(FigureWarning, SaysTheCompartmentsFiguresAreShownRecomputed) {
    const Disagreement window{"Edit5", "16,00", "10,49"};
    const Disagreement compartment{"compartment qfd", "22,61", "22,62"};
    const struct {
        std::vector<Disagreement> disagreements;
        std::string_view first;
    } cases[] = {
        {{compartment}, "quelle del compartimento sono mostrate ricalcolate."},
        {{window, compartment},
         "sono mostrate come nel file, quelle del compartimento ricalcolate."},
    };
    for (const auto& c : cases) {
        const std::string warning = FigureWarning("a.calcolo", c.disagreements);
        EXPECT_EQ(warning.substr(0, warning.find('\n')),
                  "Il file «a.calcolo» contiene cifre diverse da quelle ricalcolate dagli altri "
                  "campi; " +
                      std::string(c.first));
    }
    EXPECT_TRUE(FigureWarning("a.calcolo", {compartment})
                    .ends_with("\nCarico d'incendio di progetto q_f,d, MJ/m²: nel file «22,61», "
                               "ricalcolato «22,62»."));
}

}  // namespace
}  // namespace document
