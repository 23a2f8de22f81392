// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "compartment/InventoryChoices.h"
#include "compartment/InventoryRow.h"
#include "tests/compartment/CompartmentCases.h"

namespace compartment {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;

// A row's texts with the expected outcome: the state, the energy text, and the problem that
// EvaluateRow reports.
struct RowCase {
    const char* name;
    InventoryRowTexts row;
    RowState state;
    const char* energy;
    // Empty unless the state is Invalid.
    std::optional<Problem> problem;

    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

// Leaves the row number empty because EvaluateRow judges a row alone; the compartment tests show
// the row index filled in.
Problem RowProblem(Field field, Fault fault, std::string text) {
    return {field, fault, std::move(text), std::nullopt};
}

// The energy is quantity × H × m × ψ, rounded half away from zero to two decimals. StandardWood:
// 1000 × 18,48 × 0,80 × 1 = 14.784,00. HalfAwayFromZero: 2,5 × 21 × 1 × 0,85 = 44,625, giving
// 44,63. WoodInDrums: 10 × 18,48 × 0,80 × 0,85 = 125,664, giving 125,66. A blank material,
// quantity and heat makes a row Ignored even when both factors are filled. A row that has only
// some cells filled is Invalid, and the first missing cell from the left is named.
const RowCase kRowCases[] = {
    {"StandardWood", Row("Legno standard", "1000", "18,48", "0,80", "1"), RowState::Valid,
     "14.784,00", std::nullopt},
    {"HalfAwayFromZero", Row("Abiti", "2,5", "21,00", "1,00", "0,85"), RowState::Valid, "44,63",
     std::nullopt},
    {"InFireResistingCabinet", Row("Benzina", "200", "42,00", "1,00", "0"), RowState::Valid, "0,00",
     std::nullopt},
    {"WoodInDrums", Row("Legno standard", "10", "18,48", "0,80", "0,85"), RowState::Valid, "125,66",
     std::nullopt},
    {"ZeroQuantity", Row("Abiti", "0", "21,00"), RowState::Valid, "0,00", std::nullopt},
    {"UnitNotRead", Row("Abiti", "1", "21,00", "1,00", "1", "t"), RowState::Valid, "21,00",
     std::nullopt},
    {"AllEmpty", Row("", "", "", "", ""), RowState::Ignored, "", std::nullopt},
    {"AllBlank", Row(" ", "\t", "  ", "0,80", "0"), RowState::Ignored, "", std::nullopt},
    {"NoMaterial", Row("", "10", "21,00"), RowState::Invalid, "",
     RowProblem(Field::Material, Fault::Missing, "")},
    {"OnlyHeat", Row("", "", "21,00"), RowState::Invalid, "",
     RowProblem(Field::Material, Fault::Missing, "")},
    {"OnlyMaterial", Row("Abiti", "", ""), RowState::Invalid, "",
     RowProblem(Field::Quantity, Fault::Missing, "")},
    {"QuantityIncomplete", Row("Abiti", "1.", "21,00"), RowState::Invalid, "",
     RowProblem(Field::Quantity, Fault::Incomplete, "1.")},
    {"QuantityTooLong", Row("Abiti", "1,0000001", "21,00"), RowState::Invalid, "",
     RowProblem(Field::Quantity, Fault::TooManyDecimals, "1,0000001")},
    {"HeatRefused", Row("Abiti", "10", "-21"), RowState::Invalid, "",
     RowProblem(Field::Heat, Fault::NotANumber, "-21")},
    {"CombustionRespelled", Row("Abiti", "10", "21,00", "0,8"), RowState::Invalid, "",
     RowProblem(Field::Combustion, Fault::NotAChoice, "0,8")},
    {"CombustionWithBlank", Row("Abiti", "10", "21,00", "1,00 "), RowState::Invalid, "",
     RowProblem(Field::Combustion, Fault::NotAChoice, "1,00 ")},
    {"LimitationRespelled", Row("Abiti", "10", "21,00", "1,00", "1,00"), RowState::Invalid, "",
     RowProblem(Field::Limitation, Fault::NotAChoice, "1,00")},
};

class RowTest : public testing::TestWithParam<RowCase> {};

// All rows are read with Italian separators, so "1." and "1,0000001" are judged as Italian text.
TEST_P(RowTest, EvaluatesTheRowOnItsOwn) {
    const RowCase& c = GetParam();
    const RowEvaluation evaluation = EvaluateRow(c.row, kItalianSeparators);
    EXPECT_EQ(evaluation.state, c.state);
    EXPECT_EQ(evaluation.energyText, c.energy);
    EXPECT_EQ(evaluation.problem, c.problem);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowTest, testing::ValuesIn(kRowCases), CaseName());

// The exact values are kept even when the text rounds to zero. 18480000 is 0,00001848 at twelve
// decimals, which fits a quantity and an H each held in millionths. 125664000000 is 0,0000125664
// at sixteen decimals: 18480000 × 80 × 85, as though m and ψ were held in hundredths.
TEST(RowTest, KeepsTheExactEnergies) {
    const RowEvaluation evaluation =
        EvaluateRow(Row("Legno standard", "0,000001", "18,48", "0,80", "0,85"), kItalianSeparators);
    // 0,000001 x 18,48 = 0,00001848 MJ; x 0,80 x 0,85 = 0,0000125664 MJ.
    EXPECT_EQ(evaluation.heatContent, 18480000);
    EXPECT_EQ(evaluation.energy, 125664000000);
    EXPECT_EQ(evaluation.energyText, "0,00");
}

// The texts are built directly so that the unit cell is filled. With point separators "1,000" is
// 1000, and 1000 × 18,48 × 0,80 × 0,85 = 12,566.40. With Italian separators, "18.48" has a group
// of two digits after the dot, so H is reported as Incomplete.
TEST(RowTest, ReadsTheLocalesSeparators) {
    const InventoryRowTexts row{"Legno standard", "1,000", "kg", "18.48", "0.80", "0.85"};
    EXPECT_EQ(EvaluateRow(row, kPointSeparators).energyText, "12,566.40");
    EXPECT_EQ(EvaluateRow(row, kItalianSeparators).problem,
              RowProblem(Field::Heat, Fault::Incomplete, "18.48"));
}

// Combustion choices always show two decimals. Limitation choices show 1 and 0 without decimals.
// ChoiceShown accepts only the exact text the cell shows in that locale: "0,", "1,00", and a comma
// under point separators are all refused.
TEST(InventoryChoicesTest, ChoicesAsTheCellsShowThem) {
    EXPECT_EQ(ChoiceText(CombustionChoices[0], kItalianSeparators), "1,00");
    EXPECT_EQ(ChoiceText(CombustionChoices[1], kPointSeparators), "0.80");
    EXPECT_EQ(ChoiceText(LimitationChoices[0], kItalianSeparators), "1");
    EXPECT_EQ(ChoiceText(LimitationChoices[1], kItalianSeparators), "0,85");
    EXPECT_EQ(ChoiceText(LimitationChoices[2], kItalianSeparators), "0");
    EXPECT_EQ(ChoiceShown("0,85", LimitationChoices, kItalianSeparators), &LimitationChoices[1]);
    EXPECT_EQ(ChoiceShown("0", LimitationChoices, kItalianSeparators), &LimitationChoices[2]);
    EXPECT_EQ(ChoiceShown("0,", LimitationChoices, kItalianSeparators), nullptr);
    EXPECT_EQ(ChoiceShown("1,00", LimitationChoices, kItalianSeparators), nullptr);
    EXPECT_EQ(ChoiceShown("0,80", CombustionChoices, kPointSeparators), nullptr);
}

// The lookups are exact: FindUnit is case sensitive, and UnitOfCaption needs the whole caption, so
// a caption that names no unit matches nothing.
TEST(InventoryChoicesTest, UnitsByNameAndByCatalogueCaption) {
    EXPECT_EQ(Units.front().name, "kg");
    for (const Unit& unit : Units) {
        EXPECT_EQ(FindUnit(unit.name), &unit);
        EXPECT_EQ(UnitOfCaption(unit.caption), &unit);
    }
    EXPECT_EQ(UnitOfCaption("Quantità, mc:")->heatUnit, "MJ/mc");
    EXPECT_EQ(FindUnit("Kg"), nullptr);
    EXPECT_EQ(UnitOfCaption("Quantità:"), nullptr);
}

}  // namespace
}  // namespace compartment
