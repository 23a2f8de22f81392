// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compartment/CodeTables.h"
#include "compartment/LoadSource.h"
#include "compartment/PrintedTables.h"

namespace compartment {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;
using Rows = std::vector<std::vector<std::string>>;

TEST(CodeTablesTest, CitesTheCodeByChapterAndTable) {
    // Citation builds the text from a table constant. Each printed table carries the same string
    // in its citation field.
    EXPECT_EQ(Citation(kAreaFactorTable),
              "Codice di prevenzione incendi, capitolo S.2, tabella S.2-6");
    EXPECT_EQ(AreaFactorTable(kItalianSeparators).citation, Citation(kAreaFactorTable));
    EXPECT_EQ(RiskFactorTable(kItalianSeparators).citation,
              "Codice di prevenzione incendi, capitolo S.2, tabella S.2-7");
    EXPECT_EQ(ProtectionFactorTable(kItalianSeparators).citation,
              "Codice di prevenzione incendi, capitolo S.2, tabella S.2-8");
    EXPECT_EQ(ClassTable(kItalianSeparators).citation,
              "Codice di prevenzione incendi, capitolo S.2, tabella S.2-3");
    EXPECT_EQ(ActivityTable(kItalianSeparators).citation,
              "Codice di prevenzione incendi, capitolo S.2, tabella S.2-10");
}

TEST(PrintedTablesTest, AreaBandsInTheLocale) {
    // Each area band is labelled with grouped thousands in the locale, includes its lower limit
    // and excludes its upper one. The factor is printed with two decimals.
    EXPECT_EQ(AreaFactorTable(kItalianSeparators).rows, (Rows{{"A < 500", "1,00"},
                                                              {"500 ≤ A < 1.000", "1,20"},
                                                              {"1.000 ≤ A < 2.500", "1,40"},
                                                              {"2.500 ≤ A < 5.000", "1,60"},
                                                              {"5.000 ≤ A < 10.000", "1,80"},
                                                              {"A ≥ 10.000", "2,00"}}));
    // Under point separators, 1.000 becomes 1,000 and 1,20 becomes 1.20.
    EXPECT_EQ(AreaFactorTable(kPointSeparators).rows[1],
              (std::vector<std::string>{"500 ≤ A < 1,000", "1.20"}));
}

TEST(PrintedTablesTest, ClassBandsIncludeTheirUpperLimit) {
    const PrintedTable printed = ClassTable(kItalianSeparators);
    EXPECT_EQ(printed.headings, (std::vector<std::string>{"q_f,d (MJ/m²)", "Classe"}));
    // Every band includes its upper limit. The lowest band shows text instead of minutes, and the
    // last band is open above 2.400.
    EXPECT_EQ(printed.rows, (Rows{{"q_f,d ≤ 200", "Nessun requisito"},
                                  {"q_f,d ≤ 300", "15"},
                                  {"q_f,d ≤ 450", "30"},
                                  {"q_f,d ≤ 600", "45"},
                                  {"q_f,d ≤ 900", "60"},
                                  {"q_f,d ≤ 1.200", "90"},
                                  {"q_f,d ≤ 1.800", "120"},
                                  {"q_f,d ≤ 2.400", "180"},
                                  {"q_f,d > 2.400", "240"}}));
}

TEST(PrintedTablesTest, RiskMeasuresAndActivities) {
    // Risk rows have three columns: class name, description and factor in the locale.
    const PrintedTable risks = RiskFactorTable(kItalianSeparators);
    ASSERT_EQ(risks.rows.size(), 3u);
    EXPECT_EQ(risks.rows[0][0], "I");
    EXPECT_TRUE(risks.rows[0][1].starts_with("Aree che presentano un basso rischio di incendio"));
    EXPECT_EQ(risks.rows[0][2], "0,80");
    EXPECT_EQ(risks.rows[2][2], "1,20");

    // Ten measures, δn1 to δn10, with factors printed under point separators here.
    const PrintedTable measures = ProtectionFactorTable(kPointSeparators);
    ASSERT_EQ(measures.rows.size(), 10u);
    EXPECT_EQ(measures.rows[0],
              (std::vector<std::string>{"δn1",
                                        "Controllo dell'incendio, livello III: rete idranti con "
                                        "protezione interna",
                                        "0.90"}));
    EXPECT_EQ(measures.rows[9],
              (std::vector<std::string>{"δn10", "Operatività antincendio, livello IV", "0.81"}));

    const PrintedTable activities = ActivityTable(kItalianSeparators);
    ASSERT_EQ(activities.rows.size(), 9u);
    // The last column holds the fractiles that DesignFireLoadTest uses as q_f, such as 1.824 for
    // libraries and 122 for transport.
    EXPECT_EQ(activities.rows[3], (std::vector<std::string>{"Biblioteche", "1.500", "1.824"}));
    EXPECT_EQ(activities.rows[8],
              (std::vector<std::string>{"Trasporti (spazio pubblico)", "100", "122"}));
}

TEST(CodeTablesTest, FireControlChoicesAreTheFirstSix) {
    for (const ProtectionMeasure& measure : ProtectionMeasures)
        EXPECT_EQ(measure.fireControl, measure.number <= kFireControlChoices) << measure.number;
    // kFirstOtherMeasure counts from 1, so subtracting 1 gives the array index of δn7.
    EXPECT_EQ(ProtectionMeasures[kFirstOtherMeasure - 1].number, 7);
}

TEST(CodeTablesTest, LevelTwoIsAtMostThirty) {
    // LevelTwoMinutes passes minutes up to 30 unchanged and caps anything above, so 240 gives 30.
    EXPECT_EQ(LevelTwoMinutes(0), 0);
    EXPECT_EQ(LevelTwoMinutes(15), 15);
    EXPECT_EQ(LevelTwoMinutes(30), 30);
    EXPECT_EQ(LevelTwoMinutes(240), 30);
    // A class of 0 minutes prints as the no-requirement text, and any other as its digits.
    EXPECT_EQ(ClassText(0), "Nessun requisito");
    EXPECT_EQ(ClassText(240), "240");
}

TEST(CodeTablesTest, RiskClassesByTheirExactName) {
    // Lookup is by exact name: a different case, a trailing blank or the empty string return
    // nullptr. factorHundredths 120 stands for 1,20.
    ASSERT_NE(FindRiskClass("III"), nullptr);
    EXPECT_EQ(FindRiskClass("III")->factorHundredths, 120);
    EXPECT_EQ(FindRiskClass("ii"), nullptr);
    EXPECT_EQ(FindRiskClass("II "), nullptr);
    EXPECT_EQ(FindRiskClass(""), nullptr);
}

TEST(LoadSourceTest, ChoicesInTheWindowsOrderByKeyword) {
    // The inventory comes first and the designer's value last, with the activities in between.
    EXPECT_EQ(LoadSourceChoices.front().caption, "Inventario dei materiali");
    EXPECT_EQ(LoadSourceChoices.back().caption, "Valore del progettista");
    for (std::size_t i = 0; i < Activities.size(); ++i) {
        // Each activity is found by its exact name and maps to the Activity kind with its own
        // index. ChoiceOf maps back to the very same object, compared by address.
        const LoadSourceChoice* choice = FindLoadSource(Activities[i].name);
        ASSERT_NE(choice, nullptr) << Activities[i].name;
        EXPECT_EQ(choice->source, (LoadSource{LoadSourceKind::Activity, i}));
        EXPECT_EQ(&ChoiceOf(choice->source), choice);
    }
    // The inventory and designer choices are found only by their keyword: a default LoadSource is
    // the inventory, while a lower-case activity name or the full caption finds nothing.
    EXPECT_EQ(FindLoadSource("inventario")->source, LoadSource{});
    EXPECT_EQ(FindLoadSource("valore")->source.kind, LoadSourceKind::DesignerValue);
    EXPECT_EQ(FindLoadSource("uffici"), nullptr);
    EXPECT_EQ(FindLoadSource("Inventario dei materiali"), nullptr);
}

}  // namespace
}  // namespace compartment
