// SPDX-License-Identifier: MIT
#include "classification/InfluenceFactors.h"

#include <cstddef>

namespace classification {

namespace {

// The fire-fighting provisions of items 23, 24 and 25 lessen what the
// lighter provisions of items 25 to 34 are still worth. Every item therefore
// carries its points under each of the four states those three items can be
// in; items that do not depend on them carry the same points four times.
enum class Protection { kNone, kSprinkler, kTeam, kTeamAndSprinkler };

// These are zero-based positions in kFactors: the team with hydrants, the team with extinguishers,
// and the sprinkler.
constexpr std::size_t kTeamWithHydrants = 23;
constexpr std::size_t kTeamWithExtinguishers = 24;
constexpr std::size_t kSprinkler = 25;

// The four fields follow the order of the Protection states. Under() maps a state to its field, so
// a new state would need both a field and a case.
struct Points {
    int none;              // none of items 23, 24, 25 ticked
    int sprinkler;         // item 25 ticked, neither 23 nor 24
    int team;              // item 23 or 24 ticked, not 25
    int teamAndSprinkler;  // item 25 and at least one of 23 and 24 ticked

    constexpr int Under(Protection protection) const {
        switch (protection) {
            case Protection::kNone:
                return none;
            case Protection::kSprinkler:
                return sprinkler;
            case Protection::kTeam:
                return team;
            case Protection::kTeamAndSprinkler:
                return teamAndSprinkler;
        }
        // This is reached only for a value outside the four enumerators. It keeps every path of
        // the constexpr function returning.
        return none;
    }
};

// Fixed is for items whose points do not depend on items 23 to 25; for example, Fixed(-5) scores
// -5 in every state.
constexpr Points Fixed(int points) {
    return {points, points, points, points};
}

// Each factor pairs the text the list shows with its four scores, so text and points cannot drift
// apart.
struct Factor {
    std::string_view text;
    Points points;
};

// List order is the item number the check list reports.
constexpr std::array<Factor, kFactorCount> kFactors{{
    {" Altezza di gronda fino a 7 metri", Fixed(0)},
    {" Altezza di gronda compresa fra 7 e 14 metri", Fixed(2)},
    {" Altezza di gronda compresa fra 14 e 24 metri", Fixed(4)},
    {" Altezza di gronda compresa fra 24 e 30 metri", Fixed(6)},
    {" Altezza di gronda compresa fra 30 e 45 metri", Fixed(10)},
    {" Altezza di gronda compresa superiore a 45 metri", Fixed(20)},
    {" Altezza di interpiano fino a 4 metri", Fixed(2)},
    {" Altezza di interpiano compresa fra 4 e 8 metri", Fixed(1)},
    {" Superficie delimitata da muri tagliafuoco fino a 200 mq", Fixed(0)},
    {" Superficie delimitata da muri tagliafuoco compresa fra 200 e 500 mq", Fixed(2)},
    {" Superficie delimitata da muri tagliafuoco compresa fra 500 e 1000 mq", Fixed(4)},
    {" Superficie delimitata da muri tagliafuoco compresa fra 1000 e 2000 mq", Fixed(6)},
    {" Superficie delimitata da muri tagliafuoco superiore a 2000 mq", Fixed(10)},
    {" Presenza di materiali infiammabili (idrogeno, benzina etc.)", Fixed(10)},
    {" Presenza di materiali molto combustibili (paglia, legno etc.)", Fixed(0)},
    {" Presenza di materiali poco combustibili (carta ammassata etc.)", Fixed(-5)},
    {" Locale soggetto ad affollamento (ambulatori, sale riunione etc.)", Fixed(10)},
    {" Locali adibiti ad uso Ospedale, clinica, scuola e simili", Fixed(5)},
    {" Locali adibiti ad uso abitazione e uffici", Fixed(0)},
    {" Uscite di soccorso a distanza superiore a 20 metri", Fixed(4)},
    {" Distanza dagli edifici circostanti fino a 10 metri", Fixed(3)},
    {" Distanza dagli edifici circostanti compresa fra 10 e 25 metri", Fixed(1)},
    {" Distanza dagli edifici circostanti superiore ai 25 metri", Fixed(0)},
    {" Squadra interna di Soccorso e impianto interno a idranti", Fixed(-25)},
    {" Squadra interna di Soccorso e impianto interno a estintori", Fixed(-15)},
    // The sprinkler is ticked whenever it scores, so only its two right-hand
    // states are ever used.
    {" Presenza di impianto sprinkler", {-15, -15, -3, -3}},
    {" Avvisatore automatico connesso con la caserma dei VV.FF.", {-10, -2, -2, -2}},
    {" Guardiania con tel. ad avviso automatico e impianto int. a idranti", {-12, -3, 0, 0}},
    {" Guardiania con tel. ad avviso automatico", {-10, -3, 0, 0}},
    {" Guardiania con tel. e impianto interno a idranti", {-9, -3, 0, 0}},
    {" Guardiania con tel. e presenza di estintori o impianto ext. a idranti", {-8, -3, 0, 0}},
    {" Guardiania con telefono e senza altro corredo", {-7, -3, 0, 0}},
    {" Impianto interno a idranti senza guardiania", {-4, -4, -4, -2}},
    {" Impianto esterno a idranti in prossimità dell'edificio", {-3, -3, -3, -1}},
    {" Presenza di estintori senza guardiania", {-2, -2, -2, -1}},
    {" Tempo di arrivo dei VV.FF. fino a 10 min.", Fixed(-5)},
    {" Tempo di arrivo dei VV.FF. fra 10 e 15 min.", Fixed(-2)},
    {" Tempo di arrivo dei VV.FF. fra 15 e 20 min.", Fixed(0)},
    {" Tempo di arrivo dei VV.FF. superiore a 20 min.", Fixed(5)},
    {" Difficoltà di accesso interno indipendente dall'altezza dell'edificio", Fixed(3)},
}};

// Either team item counts as a team. For example, {23, 25} gives kTeamAndSprinkler, {24} gives
// kTeam, {25} gives kSprinkler, and {27} gives kNone.
Protection ProtectionOf(const FactorTicks& ticked) {
    const bool team = ticked[kTeamWithHydrants] || ticked[kTeamWithExtinguishers];
    const bool sprinkler = ticked[kSprinkler];
    if (team) return sprinkler ? Protection::kTeamAndSprinkler : Protection::kTeam;
    return sprinkler ? Protection::kSprinkler : Protection::kNone;
}

}  // namespace

// The immediately invoked lambda copies the texts out of kFactors at compile time, so the public
// list and the scoring table share one source and one order.
constexpr std::array<std::string_view, kFactorCount> InfluenceFactorTexts = [] {
    std::array<std::string_view, kFactorCount> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kFactors[i].text;
    return texts;
}();

// The state is taken from all ticks, not from the order of ticking. For {23, 25, 26, 27} the state
// is kTeamAndSprinkler, so 23 scores -25, 25 scores -3, 26 scores -2 and 27 scores 0, summing to
// -30. For {25, 27} the state is kSprinkler, giving -15 and -3, a total of -18.
int EvaluationIndex(const FactorTicks& ticked) {
    int index = 0;
    for (int i = 0; i < kFactorCount; ++i) {
        if (ticked[static_cast<std::size_t>(i)]) index += FactorPoints(ticked, i);
    }
    return index;
}

// The points are given whether or not `factor` itself is ticked. at() throws std::out_of_range for
// an index outside 0 to 39, and a negative one becomes a huge size_t and throws as well.
int FactorPoints(const FactorTicks& ticked, int factor) {
    return kFactors.at(static_cast<std::size_t>(factor)).points.Under(ProtectionOf(ticked));
}

// first and last are inclusive positions in kFactors. For example, 0 to 5 are the six eaves
// heights and 35 to 38 the four arrival times. The names are lower-case as written.
const std::array<FactorTheme, 5> ExclusiveFactorThemes{{
    {"altezza di gronda", 0, 5},
    {"altezza di interpiano", 6, 7},
    {"superficie delimitata da muri tagliafuoco", 8, 12},
    {"distanza dagli edifici circostanti", 20, 22},
    {"tempo di arrivo dei VV.FF.", 35, 38},
}};

}  // namespace classification
