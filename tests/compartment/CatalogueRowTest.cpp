// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "compartment/CatalogueRow.h"
#include "compartment/DesignFireLoad.h"
#include "tests/compartment/CompartmentCases.h"

namespace compartment {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;

// The catalogue's heat values are taken as the decimals they stand for:
// each entry must be the extended value nearest to its hundredths, and only
// three have any.
TEST(CatalogueRowTest, EveryHeatValueIsAnExactDecimal) {
    int withDecimals = 0;
    for (const fireload::Material& material : fireload::MaterialCatalogue) {
        // CatalogueHeatHundredths returns the heat as an integer count of hundredths. "Legno
        // standard", shown as 18,48 in the fill cases, gives 1848.
        const std::int64_t hundredths = CatalogueHeatHundredths(material);
        EXPECT_EQ(static_cast<fireload::Extended>(hundredths) / 100, material.heatValue)
            << material.name;
        // The comparison adds 1 for each entry with a non-zero remainder. Among the fill cases,
        // 18,48, 3,40 and 4,10 are such entries.
        withDecimals += hundredths % 100 != 0;
        // Every caption must map to a unit, because the fill test below dereferences the unit of
        // each filled row.
        EXPECT_NE(UnitOfCaption(material.unitCaption), nullptr) << material.name;
    }
    EXPECT_EQ(withDecimals, 3);
}

// One catalogue lookup. An empty unit means the name must fill nothing. heat is the expected text
// under Italian separators.
struct FillCase {
    const char* name;
    const char* material;
    std::optional<std::string> unit;
    const char* heat;

    // gtest prints a failing case by its name rather than as raw bytes.
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

// Names are matched whole and exactly. "Carbone" fills even though other entries begin with it,
// while a trailing blank, a lower-case initial, a name outside the catalogue and the empty string
// all give no fill.
const FillCase kFillCases[] = {
    {"Kg", "Abiti", "kg", "21,00"},
    {"Cad", "Autovettura media", "cad", "5.000,00"},
    {"Mq", "Biblioteca, incluso contenuto per mq", "mq", "837,00"},
    {"Ml", "Abiti su stampelle, per metro lineare", "ml", "510,00"},
    {"Mc", "Banco da magazzino", "mc", "1.005,00"},
    {"StandardWood", "Legno standard", "kg", "18,48"},
    {"HuntingPowder", "Polvere da caccia", "kg", "3,40"},
    {"BlastingPowder", "Polvere da mina", "kg", "4,10"},
    {"NameThatBeginsOthers", "Carbone", "kg", "35,00"},
    {"TrailingBlank", "Carbone ", std::nullopt, ""},
    {"OtherCase", "abiti", std::nullopt, ""},
    {"DesignersMaterial", "Pallet in legno", std::nullopt, ""},
    {"Empty", "", std::nullopt, ""},
};

class CatalogueFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(CatalogueFillTest, FillsUnitAndHeatForAnExactName) {
    const FillCase& c = GetParam();
    const std::optional<CatalogueFill> fill = CatalogueRow(c.material, kItalianSeparators);
    // ASSERT rather than EXPECT, so that a mismatch stops the test before fill is dereferenced.
    ASSERT_EQ(fill.has_value(), c.unit.has_value());
    if (!fill) return;
    EXPECT_EQ(fill->unit->name, *c.unit);
    EXPECT_EQ(fill->heat, c.heat);
}

// CaseName names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Materials, CatalogueFillTest, testing::ValuesIn(kFillCases), CaseName());

TEST(CatalogueRowTest, HeatInTheLocale) {
    // The same values under point separators: the group mark becomes a comma and the decimal mark
    // a point, so 5.000,00 becomes 5,000.00.
    EXPECT_EQ(CatalogueRow("Autovettura media", kPointSeparators)->heat, "5,000.00");
    EXPECT_EQ(CatalogueRow("Legno standard", kPointSeparators)->heat, "18.48");
}

struct HeatCase {
    const char* name;
    const char* material;
    const char* heat;
    // True when HeatIsCatalogues must report the typed H as the catalogue's own value for that
    // material.
    bool catalogues;

    friend void PrintTo(const HeatCase& c, std::ostream* os) { *os << c.name; }
};

// Any spelling that parses to the catalogue's exact value counts: blanks, extra zeros, grouping. A
// difference of 0,000001, an empty or incomplete number, trailing text, or a material not in the
// catalogue do not.
const HeatCase kHeatCases[] = {
    {"AsFilled", "Abiti", "21,00", true},
    {"OtherSpelling", "Abiti", " 21 ", true},
    {"Decimals", "Legno standard", "18,480000", true},
    {"Grouped", "Autovettura media", "5.000", true},
    {"Retyped", "Abiti", "21,5", false},
    {"NearlyTheSame", "Legno standard", "18,480001", false},
    {"Empty", "Abiti", "", false},
    {"Incomplete", "Autovettura media", "5.00", false},
    {"NotANumber", "Abiti", "21 MJ", false},
    {"DesignersMaterial", "Abiti fini", "21,00", false},
};

class HeatOriginTest : public testing::TestWithParam<HeatCase> {};

TEST_P(HeatOriginTest, IsTheCataloguesOnlyWithItsValue) {
    const HeatCase& c = GetParam();
    // Italian separators are fixed, so "5.000" reads as five thousand and "5.00" as an incomplete
    // group.
    EXPECT_EQ(HeatIsCatalogues(c.material, c.heat, kItalianSeparators), c.catalogues);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeatOriginTest, testing::ValuesIn(kHeatCases), CaseName());

// A catalogue row, the designer's own material and a catalogue material whose
// H was typed again all count with the H the row shows.
TEST(CatalogueRowTest, EveryKindOfRowCountsItsShownHeat) {
    // A of 100 m² and class II, with δn7 and δn9 from Compartment's defaults.
    CompartmentInput input = Compartment("100", "II");
    const CatalogueFill car = *CatalogueRow("Autovettura media", kItalianSeparators);
    // Three kinds of row: a catalogue row exactly as filled, the designer's own material, and
    // "Abiti" with H retyped as 19,5 instead of the catalogue's 21.
    input.rows = {Row("Autovettura media", "2", car.heat, "1,00", "1", std::string(car.unit->name)),
                  Row("Pallet in legno", "100", "17", "0,80", "1"),
                  Row("Abiti", "10", "19,5", "1,00", "0,85")};
    const CompartmentResult result = Compute(input, kItalianSeparators);
    // g·H·m·ψ per row: 2 × 5.000 × 1 × 1 = 10.000; 100 × 17 × 0,80 = 1.360; 10 × 19,5 × 1 × 0,85 =
    // 165,75.
    EXPECT_EQ(result.rowEnergies, (std::vector<std::string>{"10.000,00", "1.360,00", "165,75"}));
    EXPECT_EQ(result.figures.totalEnergy, "11.525,75");
    // 11.525,75 MJ over 100 m² is 115,2575, shown rounded to 115,26.
    EXPECT_EQ(result.figures.fireLoad, "115,26");
    // Σ g·H without m and ψ: 10 000 + 1 700 + 195 MJ over 100 m², ÷ 18,48.
    EXPECT_EQ(result.figures.woodEquivalent, "6,44");
    // Only the first row keeps the catalogue's H. The second names no catalogue material, and the
    // third's H differs from the catalogue's.
    EXPECT_TRUE(HeatIsCatalogues(input.rows[0].material, input.rows[0].heat, kItalianSeparators));
    EXPECT_FALSE(HeatIsCatalogues(input.rows[1].material, input.rows[1].heat, kItalianSeparators));
    EXPECT_FALSE(HeatIsCatalogues(input.rows[2].material, input.rows[2].heat, kItalianSeparators));
}

}  // namespace
}  // namespace compartment
