// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The tables of the Fire Prevention Code's chapter S.2 that the design fire
// load is computed with, each defined once: the computation looks its
// factors up here, the window lists its choices from here, and the sheet
// prints them from here (PrintedTables.h). Factors with two decimals are
// kept as whole hundredths (120 is 1,20), so that nothing is binary.
namespace compartment {

// Which table of the Code a definition comes from, and what the sheet calls it.
struct CodeTable {
    std::string_view number;  // "S.2-6"
    std::string_view title;   // the sheet's heading for it
};

// The citation the window and the sheet print beside a table's figures.
//   Citation(kAreaFactorTable) -> "Codice di prevenzione incendi, capitolo S.2, tabella S.2-6"
std::string Citation(const CodeTable& table);

inline constexpr CodeTable kClassTable{
    "S.2-3", "Classe minima di resistenza al fuoco per il livello di prestazione III"};
inline constexpr CodeTable kAreaFactorTable{
    "S.2-6", "Fattore δq1 in relazione alla superficie lorda del compartimento"};
inline constexpr CodeTable kRiskFactorTable{
    "S.2-7", "Fattore δq2 in relazione al rischio di incendio dell'attività"};
inline constexpr CodeTable kProtectionFactorTable{
    "S.2-8", "Fattori δn relativi alle misure antincendio presenti"};
inline constexpr CodeTable kActivityTable{
    "S.2-10", "Carico d'incendio specifico per attività, MJ/m² (valore medio e frattile 80 %)"};

// δq1 by the gross floor area A (m²): each band runs from its start,
// included, to the next band's start, excluded; the last has no end.
struct AreaBand {
    std::int64_t fromSquareMetres;
    int factorHundredths;
};
extern const std::array<AreaBand, 6> AreaBands;

// The band of an exact area in millionths of m² (A as typed: 499,999999 m²
// is 499999999).
//   AreaBandOf(499'990'000)    -> {0, 100}      AreaBandOf(500'000'000) -> {500, 120}
//   AreaBandOf(9'999'990'000)  -> {5000, 180}   AreaBandOf(10'000'000'000) -> {10000, 200}
const AreaBand& AreaBandOf(std::uint64_t areaMillionths);

// δq2 by the risk class of the activity in the compartment.
struct RiskClass {
    std::string_view name;  // "I", "II", "III": what the window and the file show
    int factorHundredths;
    std::string_view description;  // the window's help and the sheet's
};
extern const std::array<RiskClass, 3> RiskClasses;

// The class whose name equals the text exactly, or nullptr.
//   FindRiskClass("II") -> factor 100      FindRiskClass("ii") -> nullptr
const RiskClass* FindRiskClass(std::string_view name);

// δn1 to δn10: the six fire-control levels exclude each other (at most one
// is chosen), the other four may each be present or not.
struct ProtectionMeasure {
    int number;              // n of δn: 1 to 10
    std::string_view label;  // ours, citing the table: not the Code's words
    int factorHundredths;
    bool fireControl;  // one of the exclusive choices δn1 to δn6
};
extern const std::array<ProtectionMeasure, 10> ProtectionMeasures;
inline constexpr int kFireControlChoices = 6;  // δn1 to δn6; 0 chooses none
inline constexpr int kFirstOtherMeasure = 7;   // δn7 to δn10 are ticked one by one
inline constexpr int kOtherMeasures = 4;

// The minimum class for performance level III by the design fire load
// q_f,d: each band includes its upper limit, the last has none. Minutes 0
// is "Nessun requisito".
struct ClassBand {
    std::optional<int> upToMegajoules;  // per m²
    int minutes;
};
extern const std::array<ClassBand, 9> ClassBands;

// The level III class of an exact q_f,d, in minutes:
//   LevelThreeMinutes(200) -> 0     LevelThreeMinutes(200 + 1/10^6) -> 15
//   LevelThreeMinutes(642,6) -> 60  LevelThreeMinutes(2400) -> 180    (2401) -> 240
int LevelThreeMinutes(const mpq_class& designFireLoad);

// For performance level II the class is 30, or the level III class where
// that is lower.
//   LevelTwoMinutes(0) -> 0    LevelTwoMinutes(15) -> 15    LevelTwoMinutes(60) -> 30
int LevelTwoMinutes(int levelThreeMinutes);

// The class as the window and the sheet show it.
//   ClassText(0) -> "Nessun requisito"    ClassText(60) -> "60"
std::string ClassText(int minutes);

// The activities of the statistical evaluation, MJ/m²; q_f is the fractile.
struct Activity {
    std::string_view name;  // "Uffici": the window's, the file's and the replay's
    int mean;
    int fractile;  // 80 %
};
extern const std::array<Activity, 9> Activities;

// What level II rests on, stated beside its class by the window and the sheet.
inline constexpr std::string_view kLevelTwoNote =
    "Il livello di prestazione II è ammesso solo dove ricorrono i criteri del Codice "
    "(tabella S.2-2 e separazione secondo S.2.4.2): è valutazione del progettista.";

// What this computation leaves out, in the one sentence the window and the
// sheet show.
inline constexpr std::string_view kNotCovered =
    "Non sono trattati i compartimenti multipiano (tabella S.2-9), il carico d'incendio "
    "distribuito su parte della superficie (incendio localizzato), le strutture portanti in "
    "legno (S.2.9.2), le curve naturali d'incendio e il passaggio da un valore medio di "
    "letteratura al frattile 80 % (S.2.9.1), il cui risultato si indica come «Valore del "
    "progettista» con la sua motivazione.";

}  // namespace compartment
