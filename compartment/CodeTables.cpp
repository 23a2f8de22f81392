// SPDX-License-Identifier: MIT
#include "compartment/CodeTables.h"

#include <algorithm>

namespace compartment {

// The table's number is appended to a fixed citation of chapter S.2.
std::string Citation(const CodeTable& table) {
    return "Codice di prevenzione incendi, capitolo S.2, tabella " + std::string(table.number);
}

// The bands run in ascending order of their starting area in whole square metres, and the first
// starts at 0. AreaBandOf relies on both.
constexpr std::array<AreaBand, 6> AreaBands{{
    {0, 100},
    {500, 120},
    {1000, 140},
    {2500, 160},
    {5000, 180},
    {10000, 200},
}};

// The search looks for the first band starting above the area and steps back one. No area is below
// 0, so the result is never before the first band. An area of 10000 m² or more finds no band above
// it, so end() minus one gives the last band. For example, 750 m² is 750,000,000 millionths; the
// first start above it is 1000, so the 500 band is returned. Exactly 500 m² also gives the 500
// band, because starts are inclusive.
const AreaBand& AreaBandOf(std::uint64_t areaMillionths) {
    constexpr std::uint64_t kMillion = 1'000'000;
    const auto above = std::ranges::find_if(AreaBands, [&](const AreaBand& band) {
        return areaMillionths < static_cast<std::uint64_t>(band.fromSquareMetres) * kMillion;
    });
    return *(above - 1);
}

constexpr std::array<RiskClass, 3> RiskClasses{{
    {"I", 80,
     "Aree che presentano un basso rischio di incendio in termini di probabilità di innesco, "
     "velocità di propagazione delle fiamme e possibilità di controllo dell’incendio da parte "
     "delle squadre di emergenza"},
    {"II", 100,
     "Aree che presentano un moderato rischio di incendio in termini di probabilità d’innesco, "
     "velocità di propagazione di un incendio e possibilità di controllo dell’incendio stesso da "
     "parte delle squadre di emergenza"},
    {"III", 120,
     "Aree che presentano un alto rischio di incendio in termini di probabilità d’innesco, "
     "velocità di propagazione delle fiamme e possibilità di controllo dell’incendio da parte "
     "delle squadre di emergenza"},
}};

// The name must match exactly, case included. The pointer refers to the static table, and null
// means no match.
const RiskClass* FindRiskClass(std::string_view name) {
    const auto found = std::ranges::find(RiskClasses, name, &RiskClass::name);
    return found != RiskClasses.end() ? &*found : nullptr;
}

// Measures are numbered 1 to 10. The flag is set on the six fire-control entries only.
constexpr std::array<ProtectionMeasure, 10> ProtectionMeasures{{
    {1, "Controllo dell'incendio, livello III: rete idranti con protezione interna", 90, true},
    {2, "Controllo dell'incendio, livello III: rete idranti con protezione interna ed esterna", 80,
     true},
    {3,
     "Controllo dell'incendio, livello IV: sistema automatico ad acqua o schiuma e rete idranti "
     "con protezione interna",
     54, true},
    {4,
     "Controllo dell'incendio, livello IV: altro sistema automatico e rete idranti con "
     "protezione interna",
     72, true},
    {5,
     "Controllo dell'incendio, livello IV: sistema automatico ad acqua o schiuma e rete idranti "
     "con protezione interna ed esterna",
     48, true},
    {6,
     "Controllo dell'incendio, livello IV: altro sistema automatico e rete idranti con "
     "protezione interna ed esterna",
     64, true},
    {7, "Gestione della sicurezza antincendio, livello II (addetti presenti 24 ore su 24)", 90,
     false},
    {8, "Controllo di fumi e calore, livello III", 90, false},
    {9, "Rivelazione ed allarme, livello III", 85, false},
    {10, "Operatività antincendio, livello IV", 81, false},
}};

// Each bound is an inclusive upper limit in MJ. The last band has no bound and takes every larger
// load.
constexpr std::array<ClassBand, 9> ClassBands{{
    {200, 0},
    {300, 15},
    {450, 30},
    {600, 45},
    {900, 60},
    {1200, 90},
    {1800, 120},
    {2400, 180},
    {std::nullopt, 240},
}};

// The first band whose bound is at least the load wins. For example, 450 gives 30, 450.5 gives 45
// and 3000 gives 240. Any load up to 200, including a negative one, gives 0.
int LevelThreeMinutes(const mpq_class& designFireLoad) {
    for (const ClassBand& band : ClassBands)
        if (!band.upToMegajoules || designFireLoad <= *band.upToMegajoules) return band.minutes;
    return ClassBands.back().minutes;
}

// Level II never asks more than 30 minutes: 0 stays 0, 15 stays 15 and 120 becomes 30.
int LevelTwoMinutes(int levelThreeMinutes) {
    return std::min(levelThreeMinutes, 30);
}

// Zero minutes is written as "Nessun requisito" rather than "0".
std::string ClassText(int minutes) {
    return minutes == 0 ? "Nessun requisito" : std::to_string(minutes);
}

constexpr std::array<Activity, 9> Activities{{
    {"Civili abitazioni", 780, 948},
    {"Ospedali (stanza)", 230, 280},
    {"Alberghi (stanza)", 310, 377},
    {"Biblioteche", 1500, 1824},
    {"Uffici", 420, 511},
    {"Scuole", 285, 347},
    {"Centri commerciali", 600, 730},
    {"Teatri (cinema)", 300, 365},
    {"Trasporti (spazio pubblico)", 100, 122},
}};

}  // namespace compartment
