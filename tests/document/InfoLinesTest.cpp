// SPDX-License-Identifier: MIT
// The calculation's data in a .calcolo file: written after the main
// window's lines, before the compartment's, only when there are any, read
// back the same, and refused when a line is missing or unknown.
#include "document/InfoLines.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "document/CalcoloFormat.h"
#include "tests/document/FileLines.h"
#include "tests/document/Snapshots.h"

namespace document {
namespace {

using fireload::kItalianSeparators;

// Four fields are set and the others are left empty, so the written block must still carry an
// empty line for each of them. The notes hold a newline and guillemets, which kInfoLines expects
// written as a backslash-n escape and as they are.
ProjectInfo Magazzino() {
    ProjectInfo info;
    info.activity = "Ampliamento del magazzino";
    info.technician = "Ing. Anna Bianchi";
    info.register_ = "Ordine degli Ingegneri di Milano n. 12345";
    info.notes = "Prima riga\n«seconda» riga";
    return info;
}

// Nine lines in a fixed order, one for each field. The tests look for this block whole, so any
// change of order, spelling or escaping in the writer fails them.
constexpr std::string_view kInfoLines =
    "info attivita \"Ampliamento del magazzino\"\n"
    "info indirizzo \"\"\n"
    "info committente \"\"\n"
    "info locale \"\"\n"
    "info tecnico \"Ing. Anna Bianchi\"\n"
    "info albo \"Ordine degli Ingegneri di Milano n. 12345\"\n"
    "info luogo \"\"\n"
    "info data \"\"\n"
    "info note \"Prima riga\\n«seconda» riga\"\n";

TEST(InfoLines, StandBetweenTheWindowsLinesAndTheCompartmentsAndReadBack) {
    Snapshot snapshot = testing::AlberghiSnapshot();
    snapshot.info = Magazzino();
    snapshot.compartment = testing::MagazzinoCompartment();
    const std::string bytes = WriteCalcolo(snapshot, kItalianSeparators);
    EXPECT_TRUE(bytes.starts_with("calcolo 2\n"));
    // The block's place is proved by offsets: the window's last line, ticked, must come earlier,
    // and the compartment's first line must start exactly where the block ends.
    const std::size_t info = bytes.find(kInfoLines);
    ASSERT_NE(info, std::string::npos) << bytes;
    EXPECT_LT(bytes.find("ticked \"27\"\n"), info);
    EXPECT_EQ(bytes.find("compartment name"), info + kInfoLines.size());
    const CalcoloReading read = ReadCalcolo(bytes);
    ASSERT_TRUE(std::holds_alternative<CalcoloFile>(read)) << std::get<Refusal>(read).reason;
    EXPECT_EQ(std::get<CalcoloFile>(read).snapshot, snapshot);
}

TEST(InfoLines, AloneMakeAVersion2FileWithoutACompartment) {
    Snapshot snapshot = testing::AlberghiSnapshot();
    snapshot.info = Magazzino();
    const std::string bytes = WriteCalcolo(snapshot, kItalianSeparators);
    EXPECT_TRUE(bytes.starts_with("calcolo 2\n"));
    EXPECT_TRUE(bytes.ends_with(kInfoLines));
}

TEST(InfoLines, AreAllThereOrRefused) {
    Snapshot snapshot = testing::AlberghiSnapshot();
    snapshot.info = Magazzino();
    const std::string bytes = WriteCalcolo(snapshot, kItalianSeparators);
    const auto without = [&](std::string_view line, std::string_view with) {
        return testing::WithLineReplaced(bytes, line, with);
    };
    const testing::RefusalCase cases[] = {
        {"a field missing", without("info luogo", ""), 0, "manca la riga «info luogo»"},
        {"an unknown field", without("info luogo", "info paese \"Milano\""), 22,
         "i dati del calcolo non hanno il campo «paese»"},
        {"a field twice", without("info luogo", "info data \"oggi\""), 23,
         "«info data» compare due volte"},
    };
    testing::ExpectRefusals(cases);
}

}  // namespace
}  // namespace document
