// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "compartment/DesignFireLoad.h"
#include "compartment/Problems.h"
#include "tests/compartment/CompartmentCases.h"

namespace compartment {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;

// The line under the results for a compartment that is whole but for what
// each case changes: the field, the row number, the text as typed.
struct MessageCase {
    // Shown by PrintTo as the test's name.
    const char* name;
    CompartmentInput input;
    // The expected line; empty means the compartment computes without a problem.
    const char* message;

    friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }
};

// A whole compartment: the dump example's.
CompartmentInput Whole() {
    // One valid row, which the row tests put at 14.784,00. Every case that expects an empty
    // message therefore starts from an input with nothing wrong.
    CompartmentInput input = Compartment("600", "II");
    input.rows = {Row("Legno standard", "1000", "18,48", "0,80", "1")};
    return input;
}

// Changes only the area, so the message can only be about the area.
CompartmentInput WithArea(std::string area) {
    CompartmentInput input = Whole();
    input.fields.area = std::move(area);
    return input;
}

CompartmentInput WithRisk(std::string risk) {
    CompartmentInput input = Whole();
    input.fields.riskClass = std::move(risk);
    return input;
}

// The default reason is not blank, so only the value is at fault unless a case passes its own
// reason.
CompartmentInput WithValue(std::string value, std::string reason = "Da perizia") {
    return WithDesignerValue(Whole(), std::move(value), std::move(reason));
}

// The whole compartment with a second row.
CompartmentInput WithSecondRow(InventoryRowTexts row) {
    // Appended after the valid first row, so its problems are reported as "Riga 2".
    CompartmentInput input = Whole();
    input.rows.push_back(std::move(row));
    return input;
}

// Takes the input by value and returns the changed copy. Only lambdas without captures convert to
// this function pointer, which is why the cases' lambdas capture nothing.
CompartmentInput Changed(CompartmentInput input, void (*change)(CompartmentInput&)) {
    change(input);
    return input;
}

// Each case keeps the rest of the compartment whole. Leading zeros count towards the 12 integer
// digits, so "0000000000600" is refused. "600.5" is incomplete, while "1234.567" has a first group
// of four digits and is not a number. An area of zero is refused, but a designer value of 0 is
// accepted. A blank risk class is quoted as typed, not treated as missing.
const MessageCase kMessageCases[] = {
    {"None", Whole(), ""},
    {"AreaEmpty", WithArea(""), "Indicare la superficie lorda."},
    {"AreaBlank", WithArea(" \t "), "Indicare la superficie lorda."},
    {"AreaIncomplete", WithArea("1."), "Superficie lorda «1.»: numero incompleto."},
    {"AreaShortGroup", WithArea("600.5"), "Superficie lorda «600.5»: numero incompleto."},
    {"AreaLoneSeparator", WithArea(","), "Superficie lorda «,»: numero incompleto."},
    {"AreaLetters", WithArea("600 mq"), "Superficie lorda «600 mq»: non è un numero valido."},
    {"AreaSign", WithArea("-600"), "Superficie lorda «-600»: non è un numero valido."},
    {"AreaLongGroup", WithArea("1234.567"), "Superficie lorda «1234.567»: non è un numero valido."},
    {"AreaThirteenDigits", WithArea("1234567890123"),
     "Superficie lorda «1234567890123»: più di 12 cifre intere."},
    {"AreaThirteenGrouped", WithArea("1.234.567.890.123"),
     "Superficie lorda «1.234.567.890.123»: più di 12 cifre intere."},
    {"AreaLeadingZerosCount", WithArea("0000000000600"),
     "Superficie lorda «0000000000600»: più di 12 cifre intere."},
    {"AreaSevenDecimals", WithArea("600,0000000"),
     "Superficie lorda «600,0000000»: più di 6 cifre decimali."},
    {"AreaZero", WithArea("0,000"), "Superficie lorda «0,000»: deve essere maggiore di zero."},
    {"RiskNone", WithRisk(""), "Scegliere la classe di rischio."},
    {"RiskUnknown", WithRisk("IV"), "Classe di rischio «IV»: scegliere «I», «II» o «III»."},
    {"RiskBlank", WithRisk(" "), "Classe di rischio « »: scegliere «I», «II» o «III»."},
    {"ValueEmpty", WithValue(""), "Indicare il valore del progettista."},
    {"ValueRefused", WithValue("700 MJ"),
     "Valore del progettista «700 MJ»: non è un numero valido."},
    {"ValueIncomplete", WithValue("1.2"), "Valore del progettista «1.2»: numero incompleto."},
    {"ValueSevenDecimals", WithValue("0,1234567"),
     "Valore del progettista «0,1234567»: più di 6 cifre decimali."},
    {"ValueZeroIsAValue", WithValue("0"), ""},
    {"ReasonEmpty", WithValue("700", ""), "Indicare la motivazione del valore del progettista."},
    {"ReasonBlank", WithValue("700", "  "), "Indicare la motivazione del valore del progettista."},
    {"RowMaterialBlank", WithSecondRow(Row(" ", "10", "")), "Riga 2: indicare il materiale."},
    {"RowQuantityEmpty", WithSecondRow(Row("Abiti", "", "21,00")), "Riga 2: indicare la quantità."},
    {"RowQuantityIncomplete", WithSecondRow(Row("Abiti", "12.50", "21,00")),
     "Riga 2, quantità «12.50»: numero incompleto."},
    {"RowQuantityRefused", WithSecondRow(Row("Abiti", "12 kg", "21,00")),
     "Riga 2, quantità «12 kg»: non è un numero valido."},
    {"RowQuantityThirteenDigits", WithSecondRow(Row("Abiti", "1000000000000", "21,00")),
     "Riga 2, quantità «1000000000000»: più di 12 cifre intere."},
    {"RowHeatEmpty", WithSecondRow(Row("Materiale mio", "10", "")),
     "Riga 2: indicare il potere calorifico H."},
    {"RowHeatRefused", WithSecondRow(Row("Abiti", "10", "2,5,")),
     "Riga 2, potere calorifico H «2,5,»: non è un numero valido."},
    {"RowHeatSevenDecimals", WithSecondRow(Row("Abiti", "10", "21,0000000")),
     "Riga 2, potere calorifico H «21,0000000»: più di 6 cifre decimali."},
    {"RowCombustionNotAChoice", WithSecondRow(Row("Abiti", "10", "21,00", "0,8")),
     "Riga 2, fattore m «0,8»: scegliere «1,00» o «0,80»."},
    {"RowCombustionEmpty", WithSecondRow(Row("Abiti", "10", "21,00", "")),
     "Riga 2: scegliere il fattore m."},
    {"RowLimitationOtherSeparator", WithSecondRow(Row("Abiti", "10", "21,00", "1,00", "0.85")),
     "Riga 2, fattore ψ «0.85»: scegliere «1», «0,85» o «0»."},
    {"RowLimitationEmpty", WithSecondRow(Row("Abiti", "10", "21,00", "1,00", "")),
     "Riga 2: scegliere il fattore ψ."},
    {"NoRows", Changed(Whole(), [](CompartmentInput& c) { c.rows.clear(); }),
     "Indicare almeno un materiale nell'inventario."},
    {"OnlyIgnoredRows",
     Changed(Whole(),
             [](CompartmentInput& c) {
                 // Both rows are ignored, so the inventory counts as empty even though it has two
                 // rows.
                 c.rows = {Row("", "", ""), Row(" ", "\t", "")};
             }),
     "Indicare almeno un materiale nell'inventario."},
    // The first problem in the window's order.
    {"AreaBeforeRisk", Changed(WithArea("x"), [](CompartmentInput& c) { c.fields.riskClass = ""; }),
     "Superficie lorda «x»: non è un numero valido."},
    {"RiskBeforeValue",
     Changed(WithValue("x", ""), [](CompartmentInput& c) { c.fields.riskClass = ""; }),
     "Scegliere la classe di rischio."},
    {"ValueBeforeReason", WithValue("x", ""),
     "Valore del progettista «x»: non è un numero valido."},
    {"RiskBeforeRows",
     Changed(WithSecondRow(Row("", "1", "")), [](CompartmentInput& c) { c.fields.riskClass = ""; }),
     "Scegliere la classe di rischio."},
    {"RowsFromTheTop",
     Changed(WithSecondRow(Row("Abiti", "x", "")),
             [](CompartmentInput& c) { c.rows.push_back(Row("", "1", "")); }),
     "Riga 2, quantità «x»: non è un numero valido."},
    {"ColumnsFromTheLeft", WithSecondRow(Row("", "x", "y", "z", "w")),
     "Riga 2: indicare il materiale."},
    {"IgnoredRowsKeepTheirNumber",
     Changed(WithSecondRow(Row("", "", "")),
             [](CompartmentInput& c) { c.rows.push_back(Row("Abiti", "10", "x")); }),
     "Riga 3, potere calorifico H «x»: non è un numero valido."},
    // Only what the chosen source uses.
    {"ActivityIgnoresRows",
     Changed(WithSecondRow(Row("Abiti", "x", "")),
             [](CompartmentInput& c) {
                 // With the source set to Activity, the bad second row is never checked and the
                 // message stays empty.
                 c.fields.source = {LoadSourceKind::Activity, 3};
             }),
     ""},
    {"InventoryIgnoresTheValue",
     Changed(WithValue("x", ""), [](CompartmentInput& c) { c.fields.source = {}; }), ""},
    {"ValueIgnoresAnEmptyInventory",
     Changed(WithValue("700"), [](CompartmentInput& c) { c.rows.clear(); }), ""},
};

class MessageTest : public testing::TestWithParam<MessageCase> {};

// Compute reports only the first problem, in the window's order: area, risk, designer value,
// reason, then rows from the top and cells from the left.
TEST_P(MessageTest, NamesTheFirstProblem) {
    EXPECT_EQ(Compute(GetParam().input, kItalianSeparators).figures.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageTest, testing::ValuesIn(kMessageCases), CaseName());

// The problem behind the line, for the window to show where it is.
TEST(ProblemTest, CarriesTheFieldAndTheRow) {
    // The row index is counted from zero: the second row carries 1, while its message reads "Riga
    // 2".
    const CompartmentFigures figures =
        Compute(WithSecondRow(Row("Abiti", "10", "x")), kItalianSeparators).figures;
    EXPECT_EQ(figures.problem, (Problem{Field::Heat, Fault::NotANumber, "x", 1}));
    // With no problem there is no Problem either, not just an empty line.
    EXPECT_EQ(Compute(Whole(), kItalianSeparators).figures.problem, std::nullopt);
}

// The choices are named as the cells show them, in the locale.
TEST(ProblemTest, NamesTheChoicesWithTheLocalesSeparator) {
    // The typed text is quoted as it was, "0,80", while the choices are written with the locale's
    // point. Index 41 is written as "Riga 42".
    EXPECT_EQ(ProblemMessage({Field::Combustion, Fault::NotAChoice, "0,80", 0}, kPointSeparators),
              "Riga 1, fattore m «0,80»: scegliere «1.00» o «0.80».");
    EXPECT_EQ(ProblemMessage({Field::Limitation, Fault::NotAChoice, "2", 41}, kPointSeparators),
              "Riga 42, fattore ψ «2»: scegliere «1», «0.85» o «0».");
}

}  // namespace
}  // namespace compartment
