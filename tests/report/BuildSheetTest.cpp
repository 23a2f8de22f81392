// SPDX-License-Identifier: MIT
#include "report/BuildSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "document/SeparatorConversion.h"
#include "report/SheetSections.h"
#include "tests/document/Snapshots.h"
#include "tests/report/SheetQuery.h"

namespace report {
namespace {

using document::Snapshot;
using document::testing::AlberghiSnapshot;
using document::testing::MaterialErrorSnapshot;
using document::testing::PianoforteSnapshot;
using document::testing::Ticked;
using document::testing::Window;
using fireload::kItalianSeparators;
using fireload::kPointSeparators;
using testing::Notes;
using testing::Rows;
using testing::Substitutions;
using testing::Value;

// File name, print time and program, in the order the metadata test reads them. No fourth value is
// given.
const SheetContext kContext{"progetto.calcolo", "13/12/2026 04:30", "calcolo 1.0.0"};
// The full text of the third characteristic, used both as a row value and as a characteristic
// case.
constexpr const char* kREI = "Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico";
constexpr const char* kGrondaNote =
    "Sono segnati 2 fattori di «altezza di gronda», che si escludono a vicenda: l'indice di "
    "valutazione li somma tutti.";
// Every case whose sheet carries a DisagreementWarning lists this note right after it.
constexpr const char* kDisagreementNote =
    "Alcune cifre non seguono dai dati: sono riportate come il calcolo le mostra, segnate (*), e "
    "qui accanto al valore che risulta ricalcolandole dagli altri campi.";

// The box the first page opens with, naming the figures that disagree.
std::string DisagreementWarning(const std::string& names) {
    // The caller passes the figure names already joined; each case here names a single figure.
    return "Questo foglio riporta cifre che non seguono dai dati, segnate (*) dove compaiono: " +
           names +
           ". Il confronto con i valori ricalcolati è nella sezione «Verifica delle cifre».";
}

// Edit5 is the field the sheet shows as "Classe del locale". Setting it to a value the other
// fields don't give produces a disagreement.
Snapshot WithClass(Snapshot snapshot, const char* roomClass) {
    snapshot.Edit5 = roomClass;
    return snapshot;
}

// A calculation and what its sheet must say besides its six figures: rows
// that must appear whole, the formulas with their figures put in (all of
// them, in order), and the notes (all of them).
struct SheetCase {
    const char* name;
    Snapshot snapshot;
    fireload::NumberSeparators separators;
    // Each row is a label followed by its cells. A marked figure's row carries a third cell with
    // the value recomputed from the other fields.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> formulas;
    std::vector<std::string> notes;
    std::vector<std::string> marked = {};  // the figures printed with the mark

    // Lets gtest print only the case name when it reports a parameter, instead of the bytes of the
    // whole struct.
    friend void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }
};

// In the first case, L = 340 ÷ 18,48 = 18,398 → 18,40; c = 0,645 + 89 × (−12) ÷ 14.000 = 0,5687 →
// 0,57; and classe = 18,40 × 0,57 = 10,488 → 10,49. ClassEditedByHand types 10,50 instead, so that
// figure is marked and its row adds 10,49. The bounds on c are exact too: I = −70 gives 0,20, and
// I = 55,84 gives 0,99998, about 1,00.
const SheetCase kSheetCases[] = {
    {"RoomUseAlberghi",
     AlberghiSnapshot(),
     kItalianSeparators,
     {{"Destinazione d'uso del locale", "Alberghi"},
      {"Carico d'incendio tabellato, MJ/m²", "340,00"},
      {"Guardiania con tel. ad avviso automatico e impianto int. a idranti", "−12"},
      {"Caratteristiche del locale", kREI}},
     {"L = 340,00 MJ/m² ÷ 18,48 MJ/kg = 18,40 kg/m²", "I = −12 = −12,00",
      "c = 0,645 + 89 × (−12,00) ÷ 14.000 = 0,57", "classe = 18,40 × 0,57 = 10,49"},
     {}},
    {"RoomUseWithoutTabledLoad",
     Window({{"ComboBox1", "Officina meccanica, tornitura"}}),
     kItalianSeparators,
     {{"Carico d'incendio tabellato, MJ/m²", "nessun valore in tabella"},
      {"Caratteristiche del locale", "non indicate"}},
     {},
     {}},
    {"RoomUseTypedInSmallLetters",
     Window({{"ComboBox1", "alberghi"}}),
     kItalianSeparators,
     {{"Destinazione d'uso del locale", "alberghi"},
      {"Carico d'incendio tabellato, MJ/m²", "non in tabella"}},
     {},
     {}},
    {"AreaTypedBesideARoomUse",
     Window({{"ComboBox1", "Alberghi"}, {"Edit8", "1"}}),
     kItalianSeparators,
     {{"Destinazione d'uso del locale", "Alberghi"},
      {"Materiale presente nel locale", "non indicato"},
      {"Quantità", "non indicato"},
      {"Superficie del locale, m²", "1"}},
     {},
     {}},
    {"MaterialWithThousandsTyped",
     Window({{"ComboBox3", "Abiti"},
             {"Edit7", "5.000"},
             {"Edit8", "50"},
             {"Label11", "Quantità, Kg:"},
             {"Edit1", "2.100,00"},
             {"Edit2", "113,64"}}),
     kItalianSeparators,
     {{"Materiale presente nel locale", "Abiti"},
      {"Potere calorifico, MJ/kg", "21,00"},
      {"Quantità, kg", "5.000"},
      {"Superficie del locale, m²", "50"}},
     {"q = 5.000 kg × 21,00 MJ/kg ÷ 50 m² = 2.100,00 MJ/m²",
      "L = 2.100,00 MJ/m² ÷ 18,48 MJ/kg = 113,64 kg/m²"},
     {}},
    {"MaterialUnderEnglishSeparators",
     document::ConvertSeparators(PianoforteSnapshot(), kItalianSeparators, kPointSeparators),
     kPointSeparators,
     {{"Potere calorifico, MJ/cad", "2,846.00"}, {"Quantità, cad", "1"}},
     {"q = 1 cad × 2,846.00 MJ/cad ÷ 1 m² = 2,846.00 MJ/m²",
      "L = 2,846.00 MJ/m² ÷ 18.48 MJ/kg = 154.00 kg/m²"},
     {}},
    {"MaterialOverNoArea",
     Window(
         {{"ComboBox3", "Abiti"}, {"Edit7", "10"}, {"Edit8", "0"}, {"Label11", "Quantità, Kg:"}}),
     kItalianSeparators,
     {{"Quantità, kg", "10"}, {"Superficie del locale, m²", "0"}},
     {"q = 10 kg × 21,00 MJ/kg ÷ 0 m²: non calcolato"},
     {}},
    {"MaterialWithLettersTyped",
     MaterialErrorSnapshot(),
     kItalianSeparators,
     {{"Quantità, kg", "abc"}},
     {"q = abc kg × 21,00 MJ/kg ÷ xyz m²: non calcolato"},
     {}},
    {"MaterialWithoutQuantity",
     Window({{"ComboBox3", "Abiti"}, {"Label11", "Quantità, Kg:"}}),
     kItalianSeparators,
     {{"Quantità, kg", "non indicato"}, {"Superficie del locale, m²", "non indicato"}},
     {},
     {}},
    {"EmptyWindow",
     document::EmptySnapshot(),
     kItalianSeparators,
     {{"Destinazione d'uso o materiale", "non indicati"},
      {"Caratteristiche del locale", "non indicate"}},
     {},
     {}},
    {"TwoThemesTicked",
     Window({{"Edit3", "6,00"}, {"Edit4", "0,68"}}, Ticked({0, 1, 20, 21})),
     kItalianSeparators,
     {{"Altezza di gronda fino a 7 metri", "0"},
      {"Altezza di gronda compresa fra 7 e 14 metri", "+2"},
      {"Distanza dagli edifici circostanti fino a 10 metri", "+3"},
      {"Distanza dagli edifici circostanti compresa fra 10 e 25 metri", "+1"}},
     {"I = 0 + 2 + 3 + 1 = 6,00", "c = 0,645 + 89 × 6,00 ÷ 14.000 = 0,68"},
     {kGrondaNote,
      "Sono segnati 2 fattori di «distanza dagli edifici circostanti», che si escludono a "
      "vicenda: l'indice di valutazione li somma tutti."}},
    {"SprinklerLessensTheWatchman",
     Window({{"Edit3", "-30,00"}, {"Edit4", "0,45"}}, Ticked({23, 25, 26, 27})),
     kItalianSeparators,
     {{"Presenza di impianto sprinkler", "−3"},
      {"Avvisatore automatico connesso con la caserma dei VV.FF.", "−2"},
      {"Guardiania con tel. ad avviso automatico e impianto int. a idranti", "0"}},
     {"I = −25 − 3 − 2 + 0 = −30,00", "c = 0,645 + 89 × (−30,00) ÷ 14.000 = 0,45"},
     {}},
    {"IndexAtTheFloor",
     Window({{"Edit3", "-77,00"}, {"Edit4", "0,20"}},
            Ticked({15, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36})),
     kItalianSeparators,
     {},
     {"I = −5 − 10 − 12 − 10 − 9 − 8 − 7 − 4 − 3 − 2 − 5 − 2 = −77,00",
      "c = 0,20 (I = −77,00 ≤ −70)"},
     {"Sono segnati 2 fattori di «tempo di arrivo dei VV.FF.», che si escludono a vicenda: "
      "l'indice di valutazione li somma tutti."}},
    {"IndexAboveTheCeiling",
     Window({{"Edit3", "62,00"}, {"Edit4", "1,00"}}, Ticked({1, 2, 3, 4, 5, 13, 16})),
     kItalianSeparators,
     {},
     {"I = 2 + 4 + 6 + 10 + 20 + 10 + 10 = 62,00", "c = 1,00 (I = 62,00 ≥ 55,84)"},
     {"Sono segnati 5 fattori di «altezza di gronda», che si escludono a vicenda: l'indice di "
      "valutazione li somma tutti."}},
    {"ClassEditedByHand",
     WithClass(AlberghiSnapshot(), "10,50"),
     kItalianSeparators,
     {{"Classe del locale", "10,50", "10,49"}},
     {"L = 340,00 MJ/m² ÷ 18,48 MJ/kg = 18,40 kg/m²", "I = −12 = −12,00",
      "c = 0,645 + 89 × (−12,00) ÷ 14.000 = 0,57", "classe = 18,40 × 0,57 = 10,50 (*)"},
     {DisagreementWarning("Classe del locale"), kDisagreementNote},
     {"Edit5"}},
    {"LoadWithoutItsSource",
     Window({{"Edit2", "18,40"}}),
     kItalianSeparators,
     {{"Carico d'incendio, kg/m² di legna standard", "18,40", "non calcolato"}},
     {},
     {DisagreementWarning("Carico d'incendio, kg/m² di legna standard"), kDisagreementNote},
     {"Edit2"}},
};

// Each TEST_P below runs once for every entry of kSheetCases.
class SheetTest : public ::testing::TestWithParam<SheetCase> {
protected:
    // The sheet is rebuilt on each call from the case's snapshot and separators, so the tests
    // share no built state.
    Sheet Built() const { return BuildSheet(GetParam().snapshot, GetParam().separators, kContext); }
};

TEST_P(SheetTest, HoldsTheRowsOfItsData) {
    // Each listed row must appear whole somewhere on the sheet. Rows the case doesn't list are
    // allowed, so the order and the rest of the sheet go unchecked here.
    const std::vector<std::vector<std::string>> rows = Rows(Built());
    for (const std::vector<std::string>& row : GetParam().rows)
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row[0];
}

TEST_P(SheetTest, PutsTheFiguresIntoTheFormulas) {
    // An empty expected list means no formula at all. A formula that cannot be worked, such as a
    // quantity over 0 m² or over letters, still appears and ends in "non calcolato".
    EXPECT_EQ(Substitutions(Built()), GetParam().formulas);
}

TEST_P(SheetTest, NotesWhatTheReaderMustNotMiss) {
    // Notes are compared as the whole ordered list, so an extra note fails just as a missing one
    // does.
    EXPECT_EQ(Notes(Built()), GetParam().notes);
}

// The sheet reports the window: its figures exactly as shown, never
// computed again with another rounding, and an empty one said plainly.
TEST_P(SheetTest, ShowsEveryFigureAsTheWindowDoes) {
    const Sheet sheet = Built();
    const Snapshot& s = GetParam().snapshot;
    // One minus sign throughout, and the mark beside a figure that disagrees.
    const auto shown = [](const std::string& text, const char* field) {
        // An empty field is expected as "non calcolato", and a leading hyphen becomes the minus
        // sign U+2212, so "-30,00" is expected as "−30,00". A field listed in marked also gains "
        // (*)".
        std::string expected = text.empty() ? "non calcolato" : text;
        if (expected.starts_with('-')) expected.replace(0, 1, "−");
        const auto& marked = GetParam().marked;
        if (std::find(marked.begin(), marked.end(), field) != marked.end()) expected += " (*)";
        return std::optional<std::string>(expected);
    };
    // The six figures are read back from the snapshot's Edit1 to Edit6, so any recomputation or
    // different rounding by the sheet shows as a difference.
    EXPECT_EQ(Value(sheet, "Carico d'incendio q, MJ/m²"), shown(s.Edit1, "Edit1"));
    EXPECT_EQ(Value(sheet, "Carico d'incendio L, kg/m² di legna standard"),
              shown(s.Edit2, "Edit2"));
    EXPECT_EQ(Value(sheet, "Indice di valutazione I"), shown(s.Edit3, "Edit3"));
    EXPECT_EQ(Value(sheet, "Coefficiente di riduzione c"), shown(s.Edit4, "Edit4"));
    EXPECT_EQ(Value(sheet, "Classe del locale"), shown(s.Edit5, "Edit5"));
    EXPECT_EQ(Value(sheet, "Resistenza al fuoco richiesta"), shown(s.Edit6, "Edit6"));
}

// No cell, formula or note is ever blank.
TEST_P(SheetTest, LeavesNothingBlank) {
    const Sheet sheet = Built();
    // Every cell of every row, and every formula's definition, must hold at least one character.
    for (const std::vector<std::string>& row : Rows(sheet))
        for (const std::string& cell : row) EXPECT_FALSE(cell.empty()) << row[0];
    for (const Formula& formula : testing::All<Formula>(sheet))
        EXPECT_FALSE(formula.definition.empty());
}

// Each instance is named after its case, so the names in kSheetCases must differ and hold only
// letters, digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Calculations, SheetTest, ::testing::ValuesIn(kSheetCases),
                         [](const ::testing::TestParamInfo<SheetCase>& info) {
                             return std::string(info.param.name);
                         });

// The chosen characteristic with the designation the window shows for it.
struct CharacteristicCase {
    const char* name;
    const char* characteristic;
    const char* designation;
    const char* characteristicShown;
    // True when the sheet must carry the note that the typed text names none of the listed
    // characteristics.
    bool noted;                              // a text that names none of the three
    // Null means the designation is expected as typed, or as "non calcolato" when it is empty.
    const char* designationShown = nullptr;  // when the sheet marks it

    friend void PrintTo(const CharacteristicCase& c, std::ostream* os) { *os << c.name; }
};

// Matching the characteristic is case-sensitive: the lower-case text is shown as typed but counts
// as none of the three.
const CharacteristicCase kCharacteristicCases[] = {
    {"R", "Resistenza meccanica", "R 15", "Resistenza meccanica", false},
    {"RE", "Resistenza meccanica e Tenuta a gas e fiamme", "RE 15",
     "Resistenza meccanica e Tenuta a gas e fiamme", false},
    {"REI", kREI, "REI 15", kREI, false},
    // A file may keep the designation it showed before such a text, which
    // then disagrees with the data and is marked.
    {"SmallInitial", "resistenza meccanica", "REI 15", "resistenza meccanica", true, "REI 15 (*)"},
    {"None", "", "", "non indicate", false},
};

class CharacteristicTest : public ::testing::TestWithParam<CharacteristicCase> {};

TEST_P(CharacteristicTest, ShowsTheDesignationBesideIt) {
    const CharacteristicCase& c = GetParam();
    Snapshot snapshot = AlberghiSnapshot();
    // Only the characteristic and the designation change; every other figure stays that of the
    // Alberghi calculation.
    snapshot.ComboBox2 = c.characteristic;
    snapshot.Edit6 = c.designation;
    const Sheet sheet = BuildSheet(snapshot, kItalianSeparators, kContext);
    EXPECT_EQ(Value(sheet, "Caratteristiche del locale"), c.characteristicShown);
    // The expected designation is the marked text when one is given, else the typed designation,
    // else "non calcolato" for an empty one, as in the "None" case.
    EXPECT_EQ(Value(sheet, "Resistenza al fuoco richiesta"), c.designationShown ? c.designationShown
                                                             : *c.designation   ? c.designation
                                                                                : "non calcolato");
    const std::vector<std::string> notes = Notes(sheet);
    const std::string unknown =
        "«resistenza meccanica» non è una delle tre caratteristiche dell'elenco: la resistenza "
        "al fuoco mostrata non ne deriva.";
    // Checks presence against noted both ways: the note must appear in the one case that sets it
    // and in no other.
    EXPECT_EQ(std::find(notes.begin(), notes.end(), unknown) != notes.end(), c.noted);
}

INSTANTIATE_TEST_SUITE_P(Characteristics, CharacteristicTest,
                         ::testing::ValuesIn(kCharacteristicCases),
                         [](const ::testing::TestParamInfo<CharacteristicCase>& info) {
                             return std::string(info.param.name);
                         });

// The sheet is dated with the calculation's own date, else with the day its
// file was last saved, and printed on another day: it names both.
TEST(SheetMetadataTest, NamesTheFileItsDatesAndTheProgram) {
    Snapshot dated = AlberghiSnapshot();
    dated.info.date = "1 dicembre 2026";
    // The fourth context value fills "Data del calcolo" unless info.date is set, which takes its
    // place. With neither value and no file name, the sheet says "non indicata" and "calcolo non
    // salvato". The footer joins file, print time and program with " · ".
    const struct {
        const char* name;
        Snapshot snapshot;
        SheetContext context;
        std::vector<Field> metadata;
        std::string footer;
    } cases[] = {
        {"saved",
         AlberghiSnapshot(),
         {"progetto.calcolo", "13/12/2026 04:30", "calcolo 1.0.0", "12/12/2026"},
         {{"File", "progetto.calcolo"},
          {"Data del calcolo", "12/12/2026"},
          {"Stampato il", "13/12/2026 04:30"},
          {"Programma", "calcolo 1.0.0"}},
         "progetto.calcolo · stampato il 13/12/2026 04:30 · calcolo 1.0.0"},
        {"dated by the user",
         dated,
         {"progetto.calcolo", "13/12/2026 04:30", "calcolo 1.0.0", "12/12/2026"},
         {{"File", "progetto.calcolo"},
          {"Data del calcolo", "1 dicembre 2026"},
          {"Stampato il", "13/12/2026 04:30"},
          {"Programma", "calcolo 1.0.0"}},
         "progetto.calcolo · stampato il 13/12/2026 04:30 · calcolo 1.0.0"},
        {"never saved",
         AlberghiSnapshot(),
         {std::nullopt, "01/01/2027 00:00", "calcolo 1.0.0"},
         {{"File", "calcolo non salvato"},
          {"Data del calcolo", "non indicata"},
          {"Stampato il", "01/01/2027 00:00"},
          {"Programma", "calcolo 1.0.0"}},
         "calcolo non salvato · stampato il 01/01/2027 00:00 · calcolo 1.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Sheet sheet = BuildSheet(c.snapshot, kItalianSeparators, c.context);
        EXPECT_EQ(sheet.title, "Calcolo del carico d'incendio");
        // Metadata fields are compared as a whole list, in order.
        EXPECT_EQ(sheet.metadata, c.metadata);
        EXPECT_EQ(sheet.footer, c.footer);
    }
}

// The sheet opens with the calculation's data, and the technician signs
// with name, register entry, place and date.
TEST(SheetDataTest, OpensWithTheDataAndSignsWithTheTechnician) {
    // Filling the info gives a first section holding one label–value table of the four entries. It
    // also gives a signature whose lines are the technician, the register entry, and the place
    // joined to the save date by a comma.
    Snapshot snapshot = AlberghiSnapshot();
    snapshot.info.activity = "Albergo Centrale, ristrutturazione";
    snapshot.info.technician = "Ing. Anna Bianchi";
    snapshot.info.register_ = "Ordine degli Ingegneri di Milano n. 12345";
    snapshot.info.place = "Milano";
    const Sheet sheet =
        BuildSheet(snapshot, kItalianSeparators,
                   {"progetto.calcolo", "13/12/2026 04:30", "calcolo 1.0.0", "12/12/2026"});
    // at throws when the section doesn't exist, so the test fails instead of reading past the end.
    EXPECT_EQ(sheet.sections.at(0).heading, "Dati del calcolo");
    EXPECT_EQ(sheet.sections.at(0).blocks,
              std::vector<Block>{LabelValueTable(
                  {{"Attività / progetto", "Albergo Centrale, ristrutturazione"},
                   {"Tecnico", "Ing. Anna Bianchi"},
                   {"Iscrizione all'albo", "Ordine degli Ingegneri di Milano n. 12345"},
                   {"Luogo", "Milano"}})});
    EXPECT_EQ(
        testing::All<Signature>(sheet),
        (std::vector<Signature>{{"Il tecnico",
                                 {"Ing. Anna Bianchi", "Ordine degli Ingegneri di Milano n. 12345",
                                  "Milano, 12/12/2026"}}}));
}

// With no info filled in, the sheet opens with "Metodo" rather than a data section, the numbered
// steps follow, and the last section has an empty heading.
TEST(SheetSectionsTest, FollowTheCalculationStepByStep) {
    const Sheet sheet = BuildSheet(AlberghiSnapshot(), kItalianSeparators, kContext);
    std::vector<std::string> headings;
    for (const Section& section : sheet.sections) headings.push_back(section.heading);
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Metodo", "1. Carico d'incendio", "2. Fattori di influenza",
                                        "3. Coefficiente di riduzione e classe del locale",
                                        "4. Resistenza al fuoco", "5. Verifica delle cifre", ""}));
    // The signature is still present, with an empty list of lines.
    EXPECT_EQ(testing::All<Signature>(sheet), (std::vector<Signature>{{"Il tecnico", {}}}));
}

}  // namespace
}  // namespace report
