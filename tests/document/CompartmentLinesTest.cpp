// SPDX-License-Identifier: MIT
// The compartment's lines of a .calcolo file (version 2): written as the
// windows show them, read back the same, refused whole when malformed, and
// left out entirely while the compartment is untouched.
#include "document/CompartmentLines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "document/CalcoloFormat.h"
#include "tests/document/FileLines.h"
#include "tests/document/Snapshots.h"

namespace document {
namespace {

using fireload::kItalianSeparators;
using testing::AlberghiSnapshot;
using testing::MagazzinoCompartment;

// The compartment of the contract's dump example, as its window shows it.
constexpr std::string_view kCompartmentLines =
    "compartment name \"Magazzino\"\n"
    "compartment area \"600\"\n"
    "compartment risk \"II\"\n"
    "compartment source \"inventario\"\n"
    "compartment value \"\"\n"
    "compartment reason \"\"\n"
    "compartment control \"0\"\n"
    "compartment measures \"7,9\"\n"
    "compartment row 1 \"Legno standard\" \"1000\" \"kg\" \"18,48\" \"0,80\" \"1\" \"14.784,00\"\n"
    "compartment energy \"14.784,00\"\n"
    "compartment qf \"24,64\"\n"
    "compartment dq1 \"1,20\"\n"
    "compartment dq2 \"1,00\"\n"
    "compartment dn \"0,765\"\n"
    "compartment qfd \"22,62\"\n"
    "compartment class3 \"Nessun requisito\"\n"
    "compartment class2 \"Nessun requisito\"\n"
    "compartment wood \"1,67\"\n";

Snapshot WithCompartment() {
    Snapshot snapshot = AlberghiSnapshot();
    snapshot.compartment = MagazzinoCompartment();
    return snapshot;
}

std::string Version2() {
    return "calcolo 2\n" + std::string(testing::kAlberghiLines) + std::string(kCompartmentLines);
}

// The version 2 file with its compartment line `from` replaced by `to` ("" removes it).
std::string Version2With(std::string_view from, std::string_view to) {
    return testing::WithLineReplaced(Version2(), from, to);
}

TEST(CompartmentLines, AreWrittenAfterTheWindowsAndReadBackTheSame) {
    EXPECT_EQ(WriteCalcolo(WithCompartment(), kItalianSeparators), Version2());
    const CalcoloReading read = ReadCalcolo(Version2());
    ASSERT_TRUE(std::holds_alternative<CalcoloFile>(read)) << std::get<Refusal>(read).reason;
    EXPECT_EQ(std::get<CalcoloFile>(read).snapshot, WithCompartment());
}

// Every saved calculation without a compartment keeps its bytes: a version
// 1 file, whatever figures an untouched window shows (δn "1,00").
TEST(CompartmentLines, AnUntouchedCompartmentIsNotWritten) {
    Snapshot snapshot = AlberghiSnapshot();
    snapshot.compartment = Computed({}, kItalianSeparators);
    ASSERT_EQ(snapshot.compartment.figures.figures.protectionFactor, "1,00");
    EXPECT_EQ(WriteCalcolo(snapshot, kItalianSeparators),
              "calcolo 1\n" + std::string(testing::kAlberghiLines));
}

TEST(CompartmentLines, AVersion2FileWithoutThemHasAnUntouchedCompartment) {
    const CalcoloReading read = ReadCalcolo("calcolo 2\n" + std::string(testing::kAlberghiLines));
    ASSERT_TRUE(std::holds_alternative<CalcoloFile>(read)) << std::get<Refusal>(read).reason;
    EXPECT_TRUE(IsUntouched(std::get<CalcoloFile>(read).snapshot.compartment));
}

TEST(CompartmentLines, AMalformedLineRefusesTheFileWhole) {
    const std::string row = "compartment row 1 \"Legno standard\" \"1000\" \"kg\" \"18,48\"";
    const testing::RefusalCase cases[] = {
        {"in version 1",
         "calcolo 1\n" + std::string(testing::kAlberghiLines) + std::string(kCompartmentLines), 16,
         "il controllo «compartment» non esiste"},
        {"an unknown field", Version2With("compartment name", "compartment nome \"x\""), 16,
         "il compartimento non ha il campo «nome»"},
        {"a field twice", Version2With("compartment area", "compartment name \"x\""), 17,
         "«compartment name» compare due volte"},
        {"a field missing", Version2With("compartment qf", ""), 0,
         "manca la riga «compartment qf»"},
        {"a risk class of another table",
         Version2With("compartment risk", "compartment risk \"IV\""), 18,
         "«compartment risk»: la classe di rischio è «», «I», «II» o «III»"},
        {"an unknown source", Version2With("compartment source", "compartment source \"Uffici2\""),
         19,
         "«compartment source»: la fonte «Uffici2» non è «inventario», «valore» né "
         "un'attività della tabella"},
        {"a fire control past 6", Version2With("compartment control", "compartment control \"7\""),
         22, "«compartment control»: il controllo dell'incendio è un numero da 0 a 6, non «7»"},
        {"a measure of fire control",
         Version2With("compartment measures", "compartment measures \"2,7\""), 23,
         "«compartment measures»: le misure sono i numeri da 7 a 10, non «2»"},
        {"a measure that is no number",
         Version2With("compartment measures", "compartment measures \"?,8\""), 23,
         "«compartment measures»: le misure sono i numeri da 7 a 10, non «?»"},
        {"measures out of order",
         Version2With("compartment measures", "compartment measures \"9,7\""), 23,
         "«compartment measures»: le misure vanno elencate una volta sola e in ordine crescente"},
        {"a row numbered 2 first",
         Version2With("compartment row 1",
                      "compartment row 2 \"\" \"\" "
                      "\"kg\" \"\" \"1,00\" \"1\" \"\""),
         24, "«compartment row»: le righe vanno numerate da 1, in ordine: attesa la riga 1"},
        {"a row with a text short", Version2With("compartment row 1", row), 24,
         "manca il testo tra virgolette di «compartment row»"},
        {"a text too many", Version2With("compartment row 1", row + " \"0,80\" \"1\" \"\" \"x\""),
         24, "dopo il testo di «compartment row» c'è altro: «\"x\"»"},
        {"an unknown unit",
         Version2With("compartment row 1",
                      "compartment row 1 \"Legno standard\" \"1000\" \"t\" "
                      "\"18,48\" \"0,80\" \"1\" \"\""),
         24, "«compartment row»: l'unità «t» non è kg, cad, mq, ml né mc"},
        {"an m of no choice",
         Version2With("compartment row 1",
                      "compartment row 1 \"Legno standard\" \"1000\" \"kg\" "
                      "\"18,48\" \"0,8\" \"1\" \"\""),
         24, "«compartment row»: il fattore m «0,8» non è una delle scelte"},
    };
    testing::ExpectRefusals(cases);
}

}  // namespace
}  // namespace document
