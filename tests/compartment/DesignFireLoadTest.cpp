// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "compartment/DesignFireLoad.h"
#include "tests/compartment/CompartmentCases.h"

namespace compartment {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;

TEST(DesignFireLoadTest, WorkedExample) {
    // δq1 is 1,20 for 600 m², δq2 is 1,00 for class II, and δn = 0,90 × 0,85 = 0,765. The result
    // is 642,60, class 60, and 30 at level two. Energy and wood stay empty without an inventory.
    const CompartmentResult result =
        Compute(WithDesignerValue(Compartment("600", "II"), "700"), kItalianSeparators);
    EXPECT_EQ(Figures(result.figures),
              "energy \"\"\nqf \"700,00\"\ndq1 \"1,20\"\ndq2 \"1,00\"\ndn \"0,765\"\n"
              "qfd \"642,60\"\nclass3 \"60\"\nclass2 \"30\"\nwood \"\"\nmessage \"\"\n");
}

TEST(DesignFireLoadTest, DumpExampleInBothLocales) {
    CompartmentInput italian = Compartment("600", "II");
    // 1000 × 18,48 × 0,80 = 14.784 MJ, and over 600 m² that gives 24,64. Then 0,918 × 24,64 =
    // 22,61952, rounded up to 22,62, which is under 200. Wood is 18.480 MJ ÷ 600 ÷ 18,48 = 1,666…,
    // shown as 1,67.
    italian.rows = {Row("Legno standard", "1000", "18,48", "0,80", "1")};
    const CompartmentResult result = Compute(italian, kItalianSeparators);
    EXPECT_EQ(result.rowEnergies, std::vector<std::string>{"14.784,00"});
    EXPECT_EQ(Figures(result.figures),
              "energy \"14.784,00\"\nqf \"24,64\"\ndq1 \"1,20\"\ndq2 \"1,00\"\ndn \"0,765\"\n"
              "qfd \"22,62\"\nclass3 \"Nessun requisito\"\nclass2 \"Nessun requisito\"\n"
              "wood \"1,67\"\nmessage \"\"\n");

    CompartmentInput english = Compartment("600", "II");
    // The same compartment typed and shown under point separators must give the same figures.
    english.rows = {Row("Legno standard", "1,000", "18.48", "0.80", "1")};
    const CompartmentResult inEnglish = Compute(english, kPointSeparators);
    EXPECT_EQ(inEnglish.rowEnergies, std::vector<std::string>{"14,784.00"});
    EXPECT_EQ(Figures(inEnglish.figures),
              "energy \"14,784.00\"\nqf \"24.64\"\ndq1 \"1.20\"\ndq2 \"1.00\"\ndn \"0.765\"\n"
              "qfd \"22.62\"\nclass3 \"Nessun requisito\"\nclass2 \"Nessun requisito\"\n"
              "wood \"1.67\"\nmessage \"\"\n");
}

// Each activity's fractile is q_f; in the worked example's compartment
// q_f,d = 1,20 x 1,00 x 0,765 x q_f = 0,918 q_f, rounded up.
struct ActivityCase {
    const char* name;
    // Index into Activities. The strings are the expected figures under Italian separators.
    std::size_t activity;
    const char* fireLoad;
    const char* designFireLoad;
    const char* levelThree;
    const char* levelTwo;

    friend void PrintTo(const ActivityCase& c, std::ostream* os) { *os << c.name; }
};

// q_f,d = 0,918 × fractile, rounded up: 1.824 gives 1.674,432, shown as 1.674,44; 122 gives
// 111,996, shown as 112,00.
const ActivityCase kActivityCases[] = {
    {"CiviliAbitazioni", 0, "948,00", "870,27", "60", "30"},
    {"Ospedali", 1, "280,00", "257,04", "15", "15"},
    {"Alberghi", 2, "377,00", "346,09", "30", "30"},
    {"Biblioteche", 3, "1.824,00", "1.674,44", "120", "30"},
    {"Uffici", 4, "511,00", "469,10", "45", "30"},
    {"Scuole", 5, "347,00", "318,55", "30", "30"},
    {"CentriCommerciali", 6, "730,00", "670,14", "60", "30"},
    {"Teatri", 7, "365,00", "335,07", "30", "30"},
    {"Trasporti", 8, "122,00", "112,00", "Nessun requisito", "Nessun requisito"},
};

class ActivitySourceTest : public testing::TestWithParam<ActivityCase> {};

TEST_P(ActivitySourceTest, TakesTheFractile) {
    const ActivityCase& c = GetParam();
    CompartmentInput input = Compartment("600", "II");
    // With an activity source and no rows, energy and wood stay empty while q_f comes from the
    // table.
    input.fields.source = {LoadSourceKind::Activity, c.activity};
    const CompartmentFigures figures = Compute(input, kItalianSeparators).figures;
    EXPECT_EQ(Figures(figures), std::string("energy \"\"\nqf \"") + c.fireLoad +
                                    "\"\ndq1 \"1,20\"\ndq2 \"1,00\"\ndn \"0,765\"\nqfd \"" +
                                    c.designFireLoad + "\"\nclass3 \"" + c.levelThree +
                                    "\"\nclass2 \"" + c.levelTwo + "\"\nwood \"\"\nmessage \"\"\n");
}

INSTANTIATE_TEST_SUITE_P(Activities, ActivitySourceTest, testing::ValuesIn(kActivityCases),
                         CaseName());

// δq1 by A as typed, at each band's edges, read exactly.
struct AreaCase {
    const char* name;
    const char* area;
    const char* factor;

    friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }
};

// Bands include their lower limit: 499,999999 still gives 1,00 and 500 gives 1,20. The smallest
// and largest typed values stay in the end bands.
const AreaCase kAreaCases[] = {
    {"Smallest", "0,000001", "1,00"},
    {"A499_99", "499,99", "1,00"},
    {"A499_999999", "499,999999", "1,00"},
    {"A500", "500", "1,20"},
    {"A999_99", "999,99", "1,20"},
    {"A1000", "1000", "1,40"},
    {"A1_000Grouped", "1.000,000000", "1,40"},
    {"A2499_99", "2.499,99", "1,40"},
    {"A2500", "2500", "1,60"},
    {"A4999_99", "4999,99", "1,60"},
    {"A5000", "5000", "1,80"},
    {"A9999_99", "9999,99", "1,80"},
    {"A10000", "10000", "2,00"},
    {"Largest", "999.999.999.999,999999", "2,00"},
};

class AreaBandTest : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaBandTest, GivesTheBandsFactor) {
    const CompartmentFigures figures =
        Compute(Compartment(GetParam().area, "II"), kItalianSeparators).figures;
    EXPECT_EQ(figures.areaFactor, GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Bands, AreaBandTest, testing::ValuesIn(kAreaCases), CaseName());

// q_f,d from the designer's value with A < 500 and no other measure, at
// each class edge: a band includes its upper limit, and the figure shown is
// rounded up, so it is in the band of the class shown. Last, products of the
// factors that fall exactly on a limit, where binary floating point puts some
// a hair above it (0,80 x 0,90 x 625 gives 450.00000000000006, class 45;
// 0,80 x 0,80 x 312,5 gives 200.00000000000003, class 15).
struct ClassCase {
    const char* name;
    const char* risk;
    int fireControl;
    const char* value;
    const char* designFireLoad;
    const char* levelThree;
    const char* levelTwo;

    friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }
};

// With 100 m², class II and no measures, q_f,d equals the value times δn. So 200,000001 is shown
// as 200,01, class 15. δn2 turns 250 into exactly 200, which carries no requirement.
const ClassCase kClassCases[] = {
    {"Zero", "II", 0, "0", "0,00", "Nessun requisito", "Nessun requisito"},
    {"At200", "II", 0, "200", "200,00", "Nessun requisito", "Nessun requisito"},
    {"JustAbove200", "II", 0, "200,000001", "200,01", "15", "15"},
    {"At300", "II", 0, "300", "300,00", "15", "15"},
    {"Above300", "II", 0, "300,01", "300,01", "30", "30"},
    {"At450", "II", 0, "450", "450,00", "30", "30"},
    {"Above450", "II", 0, "450,000001", "450,01", "45", "30"},
    {"At600", "II", 0, "600", "600,00", "45", "30"},
    {"Above600", "II", 0, "600,01", "600,01", "60", "30"},
    {"At900", "II", 0, "900", "900,00", "60", "30"},
    {"Above900", "II", 0, "900,000001", "900,01", "90", "30"},
    {"At1200", "II", 0, "1.200", "1.200,00", "90", "30"},
    {"Above1200", "II", 0, "1200,01", "1.200,01", "120", "30"},
    {"At1800", "II", 0, "1800", "1.800,00", "120", "30"},
    {"Above1800", "II", 0, "1800,000001", "1.800,01", "180", "30"},
    {"At2400", "II", 0, "2400", "2.400,00", "180", "30"},
    {"Above2400", "II", 0, "2400,000001", "2.400,01", "240", "30"},
    {"Largest", "II", 0, "999.999.999.999,999999", "1.000.000.000.000,00", "240", "30"},
    {"Dn2At250", "II", 2, "250", "200,00", "Nessun requisito", "Nessun requisito"},
    {"Dn2JustAbove250", "II", 2, "250,000001", "200,01", "15", "15"},
    {"ClassIDn1At625", "I", 1, "625", "450,00", "30", "30"},
    {"ClassIDn2At312_5", "I", 2, "312,5", "200,00", "Nessun requisito", "Nessun requisito"},
    {"ClassIIIDn2At468_75", "III", 2, "468,75", "450,00", "30", "30"},
};

class ClassBandTest : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassBandTest, DecidesOnTheExactValue) {
    CompartmentInput input =
        WithDesignerValue(Compartment("100", GetParam().risk), GetParam().value);
    // Clearing the measures removes the δn7 and δn9 that Compartment sets, leaving only the chosen
    // fire control.
    input.fields.measures = {};
    input.fields.fireControl = GetParam().fireControl;
    const CompartmentFigures figures = Compute(input, kItalianSeparators).figures;
    EXPECT_EQ(figures.designFireLoad, GetParam().designFireLoad);
    EXPECT_EQ(figures.levelThreeClass, GetParam().levelThree);
    EXPECT_EQ(figures.levelTwoClass, GetParam().levelTwo);
}

INSTANTIATE_TEST_SUITE_P(Bands, ClassBandTest, testing::ValuesIn(kClassCases), CaseName());

// q_f 250 from the inventory with δn2 is exactly 200: no requirement.
TEST(DesignFireLoadTest, ExactProductAtTheFirstClassEdge) {
    // 499,99 m² keeps δq1 at 1,00, and δn2 alone gives δn 0,80.
    CompartmentInput inventory = Compartment("499,99", "II");
    inventory.fields.measures = {};
    inventory.fields.fireControl = 2;
    inventory.rows = {Row("Carta", "2.499,95", "50")};  // 124 997,5 MJ over 499,99 m²: q_f = 250
    // Wood is q_f ÷ 18,48 = 250 ÷ 18,48 = 13,528…, shown as 13,53.
    EXPECT_EQ(Figures(Compute(inventory, kItalianSeparators).figures),
              "energy \"124.997,50\"\nqf \"250,00\"\ndq1 \"1,00\"\ndq2 \"1,00\"\ndn \"0,80\"\n"
              "qfd \"200,00\"\nclass3 \"Nessun requisito\"\nclass2 \"Nessun requisito\"\n"
              "wood \"13,53\"\nmessage \"\"\n");
}

// δn exactly, with as many decimals as the product has and at least two.
struct ProtectionCase {
    const char* name;
    int fireControl;
    // Flags for δn7 to δn10, in order.
    std::array<bool, 4> measures;
    const char* factor;

    friend void PrintTo(const ProtectionCase& c, std::ostream* os) { *os << c.name; }
};

// Factors multiply exactly: 0,90 × 0,90 × 0,85 × 0,81 = 0,557685, and 0,54 × 0,557685 = 0,3011499.
// Every decimal is kept, with at least two.
const ProtectionCase kProtectionCases[] = {
    {"None", 0, {}, "1,00"},
    {"Dn1", 1, {}, "0,90"},
    {"Dn2", 2, {}, "0,80"},
    {"Dn3", 3, {}, "0,54"},
    {"Dn4", 4, {}, "0,72"},
    {"Dn5", 5, {}, "0,48"},
    {"Dn6", 6, {}, "0,64"},
    {"Dn7", 0, {true, false, false, false}, "0,90"},
    {"Dn8", 0, {false, true, false, false}, "0,90"},
    {"Dn9", 0, {false, false, true, false}, "0,85"},
    {"Dn10", 0, {false, false, false, true}, "0,81"},
    {"Dn7Dn8", 0, {true, true, false, false}, "0,81"},
    {"Dn7Dn9", 0, {true, false, true, false}, "0,765"},
    {"Dn2Dn10", 2, {false, false, false, true}, "0,648"},
    {"Dn7To10", 0, {true, true, true, true}, "0,557685"},
    {"Dn3Dn7To10", 3, {true, true, true, true}, "0,3011499"},
    {"Dn5Dn7To10", 5, {true, true, true, true}, "0,2676888"},
};

class ProtectionFactorTest : public testing::TestWithParam<ProtectionCase> {};

TEST_P(ProtectionFactorTest, IsTheExactProduct) {
    // An empty area and risk class still let δn be computed.
    CompartmentInput input = Compartment("", "");
    input.fields.fireControl = GetParam().fireControl;
    input.fields.measures = GetParam().measures;
    EXPECT_EQ(Compute(input, kItalianSeparators).figures.protectionFactor, GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Measures, ProtectionFactorTest, testing::ValuesIn(kProtectionCases),
                         CaseName());

TEST(DesignFireLoadTest, ProtectionWithAllMeasuresInTheDesignFireLoad) {
    // 10.000 m² gives δq1 2,00, and class III gives δq2 1,20.
    CompartmentInput input = WithDesignerValue(Compartment("10000", "III"), "1000");
    input.fields.fireControl = 5;
    input.fields.measures = {true, true, true, true};
    // 2,00 x 1,20 x 0,2676888 x 1000 = 642,45312, rounded up.
    const CompartmentFigures figures = Compute(input, kItalianSeparators).figures;
    EXPECT_EQ(figures.designFireLoad, "642,46");
    EXPECT_EQ(figures.levelThreeClass, "60");
}

// Which figures each missing piece leaves empty, and that every other one
// is still shown.
struct DependencyCase {
    const char* name;
    // A whole input, and the expected dump of every figure with its message.
    CompartmentInput input;
    const char* figures;

    friend void PrintTo(const DependencyCase& c, std::ostream* os) { *os << c.name; }
};

CompartmentInput WithRows(CompartmentInput input, std::vector<InventoryRowTexts> rows) {
    input.rows = std::move(rows);
    return input;
}

CompartmentInput WithActivity(CompartmentInput input, std::size_t activity) {
    input.fields.source = {LoadSourceKind::Activity, activity};
    return input;
}

// 120 × 50 = 6.000 MJ. m and ψ take Row's defaults of 1.
const InventoryRowTexts kPaper = Row("Carta", "120", "50");  // 6 000 MJ

// A missing piece empties only the figures that depend on it and sets the message. An invalid row
// empties the total and everything computed from it. Activity and designer sources read no rows,
// so bad rows leave them untouched.
const DependencyCase kDependencyCases[] = {
    {"InventoryWithoutArea", WithRows(Compartment("", "II"), {kPaper}),
     "energy \"6.000,00\"\nqf \"\"\ndq1 \"\"\ndq2 \"1,00\"\ndn \"0,765\"\nqfd \"\"\n"
     "class3 \"\"\nclass2 \"\"\nwood \"\"\nmessage \"Indicare la superficie lorda.\"\n"},
    {"InventoryWithoutRisk", WithRows(Compartment("600", ""), {kPaper}),
     "energy \"6.000,00\"\nqf \"10,00\"\ndq1 \"1,20\"\ndq2 \"\"\ndn \"0,765\"\nqfd \"\"\n"
     "class3 \"\"\nclass2 \"\"\nwood \"0,54\"\nmessage \"Scegliere la classe di rischio.\"\n"},
    {"InventoryWithAnInvalidRow",
     WithRows(Compartment("600", "II"), {kPaper, Row("Abiti", "1.", "21,00")}),
     "energy \"\"\nqf \"\"\ndq1 \"1,20\"\ndq2 \"1,00\"\ndn \"0,765\"\nqfd \"\"\n"
     "class3 \"\"\nclass2 \"\"\nwood \"\"\n"
     "message \"Riga 2, quantità «1.»: numero incompleto.\"\n"},
    {"InventoryWithoutRows", Compartment("600", "II"),
     "energy \"\"\nqf \"\"\ndq1 \"1,20\"\ndq2 \"1,00\"\ndn \"0,765\"\nqfd \"\"\n"
     "class3 \"\"\nclass2 \"\"\nwood \"\"\n"
     "message \"Indicare almeno un materiale nell'inventario.\"\n"},
    {"ActivityWithoutArea", WithActivity(Compartment("", "II"), 4),
     "energy \"\"\nqf \"511,00\"\ndq1 \"\"\ndq2 \"1,00\"\ndn \"0,765\"\nqfd \"\"\n"
     "class3 \"\"\nclass2 \"\"\nwood \"\"\nmessage \"Indicare la superficie lorda.\"\n"},
    {"ActivityIgnoresTheInventory",
     WithActivity(WithRows(Compartment("600", "II"), {Row("Abiti", "x", "21,00")}), 4),
     "energy \"\"\nqf \"511,00\"\ndq1 \"1,20\"\ndq2 \"1,00\"\ndn \"0,765\"\nqfd \"469,10\"\n"
     "class3 \"45\"\nclass2 \"30\"\nwood \"\"\nmessage \"\"\n"},
    {"DesignerValueWithoutReason", WithDesignerValue(Compartment("600", "II"), "700", " \t"),
     "energy \"\"\nqf \"\"\ndq1 \"1,20\"\ndq2 \"1,00\"\ndn \"0,765\"\nqfd \"\"\n"
     "class3 \"\"\nclass2 \"\"\nwood \"\"\n"
     "message \"Indicare la motivazione del valore del progettista.\"\n"},
    {"DesignerValueIgnoresTheInventory",
     WithDesignerValue(WithRows(Compartment("600", "II"), {Row("", "5", "")}), "700"),
     "energy \"\"\nqf \"700,00\"\ndq1 \"1,20\"\ndq2 \"1,00\"\ndn \"0,765\"\nqfd \"642,60\"\n"
     "class3 \"60\"\nclass2 \"30\"\nwood \"\"\nmessage \"\"\n"},
};

class DependencyTest : public testing::TestWithParam<DependencyCase> {};

TEST_P(DependencyTest, ShowsWhatCanBeComputed) {
    EXPECT_EQ(Figures(Compute(GetParam().input, kItalianSeparators).figures), GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(Figures, DependencyTest, testing::ValuesIn(kDependencyCases), CaseName());

// Rows are shown by their own rule whatever the source; ignored rows keep
// their place and their number, and add nothing.
TEST(DesignFireLoadTest, RowEnergiesFollowEachRowsOwnRule) {
    // The source here is an activity, yet each row's energy is still shown. The blank row and the
    // row with "12a" show empty text.
    CompartmentInput input = WithActivity(Compartment("600", "II"), 0);
    input.rows = {kPaper, Row(" ", "", "\t"), Row("Abiti", "12a", "21,00"),
                  Row("Autovettura media", "2", "5.000,00", "1,00", "1", "cad")};
    EXPECT_EQ(Compute(input, kItalianSeparators).rowEnergies,
              (std::vector<std::string>{"6.000,00", "", "", "10.000,00"}));

    // {} selects the inventory. Removing the invalid row leaves the blank row, which is skipped:
    // 6.000 + 10.000 over 600 m² gives 26,666…, shown as 26,67.
    input.fields.source = {};
    input.rows.erase(input.rows.begin() + 2);
    const CompartmentFigures figures = Compute(input, kItalianSeparators).figures;
    EXPECT_EQ(figures.totalEnergy, "16.000,00");
    EXPECT_EQ(figures.fireLoad, "26,67");
}

// The rounding of what is shown: each figure from the exact values, the
// half away from zero, q_f,d never below the true value.
TEST(DesignFireLoadTest, RoundsEachFigureFromTheExactValues) {
    // 8 m², class I (0,80) and δn 1,00, since no measure is set.
    CompartmentInput input = Compartment("8", "I");
    input.fields.measures = {};
    // 0,005 + 0,005 + 0,004999: each row rounds up or down on its own, the
    // total (0,014999) and q_f (0,001874875) from the exact sum.
    input.rows = {Row("Carta", "0,001", "5"), Row("Carta", "0,001", "5"),
                  Row("Carta", "0,000001", "4.999")};
    const CompartmentResult result = Compute(input, kItalianSeparators);
    // Halves round away from zero: 0,005 gives 0,01 and 0,004999 gives 0,00. The shown total is
    // not the sum of the shown rows.
    EXPECT_EQ(result.rowEnergies, (std::vector<std::string>{"0,01", "0,01", "0,00"}));
    EXPECT_EQ(result.figures.totalEnergy, "0,01");
    EXPECT_EQ(result.figures.fireLoad, "0,00");
    // q_f,d = 0,80 x 0,001874875 = 0,0014999: rounded up.
    EXPECT_EQ(result.figures.designFireLoad, "0,01");

    // q_f = 0,125 rounds half away from zero to 0,13.
    input.rows = {Row("Carta", "1", "1")};  // q_f = 1/8 = 0,125
    EXPECT_EQ(Compute(input, kItalianSeparators).figures.fireLoad, "0,13");
}

TEST(DesignFireLoadTest, TheLargestTypedFiguresStayExact) {
    // The largest typed number, near 10¹², under Italian separators.
    const std::string largest = "999.999.999.999,999999";
    CompartmentInput input = Compartment("0,000001", "III");
    input.fields.fireControl = 5;
    // Each row is about 10²⁴ MJ and the area 10⁻⁶ m², so q_f reaches about 2·10³⁰. Every digit
    // must still print, with no error message.
    input.rows = {Row("Carta", largest, largest), Row("Carta", largest, largest)};
    const CompartmentFigures figures = Compute(input, kItalianSeparators).figures;
    EXPECT_EQ(figures.totalEnergy, "1.999.999.999.999.999.996.000.000,00");
    EXPECT_EQ(figures.fireLoad, "1.999.999.999.999.999.996.000.000.000.000,00");
    EXPECT_EQ(figures.levelThreeClass, "240");
    EXPECT_EQ(figures.message, "");
}

TEST(DesignFireLoadTest, PresentMeasuresListFireControlFirst) {
    CompartmentFields fields;
    fields.fireControl = 2;
    fields.measures = {true, false, true, false};
    std::vector<int> numbers;
    // PresentMeasures lists the chosen fire control first, then the flagged δn7 to δn10 in order.
    for (const ProtectionMeasure* measure : PresentMeasures(fields))
        numbers.push_back(measure->number);
    EXPECT_EQ(numbers, (std::vector<int>{2, 7, 9}));
}

TEST(DesignFireLoadTest, RefusesChoicesOutsideTheTables) {
    CompartmentInput input = Compartment();
    // fireControl outside 0–6, or an activity index past the nine activities, throws
    // std::out_of_range rather than giving figures.
    input.fields.fireControl = 7;
    EXPECT_THROW(Compute(input, kItalianSeparators), std::out_of_range);
    input.fields.fireControl = -1;
    EXPECT_THROW(Compute(input, kItalianSeparators), std::out_of_range);
    input = WithActivity(Compartment(), 9);
    EXPECT_THROW(Compute(input, kItalianSeparators), std::out_of_range);
}

}  // namespace
}  // namespace compartment
