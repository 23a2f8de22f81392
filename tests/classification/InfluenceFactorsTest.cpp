// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "classification/InfluenceFactors.h"

namespace classification {
namespace {

// Builds a tick set from item numbers; Ticks({}) gives the set with nothing ticked.
FactorTicks Ticks(std::initializer_list<int> items) {
    FactorTicks ticks;
    for (int item : items) ticks.set(item);
    return ticks;
}

// Builds a test name from the items, for example {25, 27} becomes "Items_25_27".
std::string ItemsName(const std::vector<int>& items) {
    std::string name = "Items";
    for (int item : items) {
        name += '_';
        name += std::to_string(item);
    }
    return name;
}

// Each item as the check list shows it, and its points when ticked alone.
struct SingleItem {
    int item;
    std::string_view text;
    int points;

    friend void PrintTo(const SingleItem& c, std::ostream* os) { *os << "item " << c.item; }
};

// The rows are listed in item order and each text begins with a blank. The points run from -25
// (item 23) to 20 (item 5).
constexpr SingleItem kSingleItems[] = {
    {0, " Altezza di gronda fino a 7 metri", 0},
    {1, " Altezza di gronda compresa fra 7 e 14 metri", 2},
    {2, " Altezza di gronda compresa fra 14 e 24 metri", 4},
    {3, " Altezza di gronda compresa fra 24 e 30 metri", 6},
    {4, " Altezza di gronda compresa fra 30 e 45 metri", 10},
    {5, " Altezza di gronda compresa superiore a 45 metri", 20},
    {6, " Altezza di interpiano fino a 4 metri", 2},
    {7, " Altezza di interpiano compresa fra 4 e 8 metri", 1},
    {8, " Superficie delimitata da muri tagliafuoco fino a 200 mq", 0},
    {9, " Superficie delimitata da muri tagliafuoco compresa fra 200 e 500 mq", 2},
    {10, " Superficie delimitata da muri tagliafuoco compresa fra 500 e 1000 mq", 4},
    {11, " Superficie delimitata da muri tagliafuoco compresa fra 1000 e 2000 mq", 6},
    {12, " Superficie delimitata da muri tagliafuoco superiore a 2000 mq", 10},
    {13, " Presenza di materiali infiammabili (idrogeno, benzina etc.)", 10},
    {14, " Presenza di materiali molto combustibili (paglia, legno etc.)", 0},
    {15, " Presenza di materiali poco combustibili (carta ammassata etc.)", -5},
    {16, " Locale soggetto ad affollamento (ambulatori, sale riunione etc.)", 10},
    {17, " Locali adibiti ad uso Ospedale, clinica, scuola e simili", 5},
    {18, " Locali adibiti ad uso abitazione e uffici", 0},
    {19, " Uscite di soccorso a distanza superiore a 20 metri", 4},
    {20, " Distanza dagli edifici circostanti fino a 10 metri", 3},
    {21, " Distanza dagli edifici circostanti compresa fra 10 e 25 metri", 1},
    {22, " Distanza dagli edifici circostanti superiore ai 25 metri", 0},
    {23, " Squadra interna di Soccorso e impianto interno a idranti", -25},
    {24, " Squadra interna di Soccorso e impianto interno a estintori", -15},
    {25, " Presenza di impianto sprinkler", -15},
    {26, " Avvisatore automatico connesso con la caserma dei VV.FF.", -10},
    {27, " Guardiania con tel. ad avviso automatico e impianto int. a idranti", -12},
    {28, " Guardiania con tel. ad avviso automatico", -10},
    {29, " Guardiania con tel. e impianto interno a idranti", -9},
    {30, " Guardiania con tel. e presenza di estintori o impianto ext. a idranti", -8},
    {31, " Guardiania con telefono e senza altro corredo", -7},
    {32, " Impianto interno a idranti senza guardiania", -4},
    {33, " Impianto esterno a idranti in prossimità dell'edificio", -3},
    {34, " Presenza di estintori senza guardiania", -2},
    {35, " Tempo di arrivo dei VV.FF. fino a 10 min.", -5},
    {36, " Tempo di arrivo dei VV.FF. fra 10 e 15 min.", -2},
    {37, " Tempo di arrivo dei VV.FF. fra 15 e 20 min.", 0},
    {38, " Tempo di arrivo dei VV.FF. superiore a 20 min.", 5},
    {39, " Difficoltà di accesso interno indipendente dall'altezza dell'edificio", 3},
};
// Keeps the table at one row per factor, so no item goes untested when kFactorCount changes.
static_assert(std::size(kSingleItems) == kFactorCount);

class SingleItemTest : public testing::TestWithParam<SingleItem> {};

TEST_P(SingleItemTest, ShowsItsTextAndScoresItsPointsAlone) {
    const SingleItem& c = GetParam();
    EXPECT_EQ(InfluenceFactorTexts[c.item], c.text);
    // Each item ticked alone scores exactly its own points; the interactions between items are
    // tested by the tables below.
    EXPECT_EQ(EvaluationIndex(Ticks({c.item})), c.points);
}

INSTANTIATE_TEST_SUITE_P(EveryItem, SingleItemTest, testing::ValuesIn(kSingleItems),
                         [](const testing::TestParamInfo<SingleItem>& info) {
                             return "Item_" + std::to_string(info.param.item);
                         });

// A combination is named by its items, except the two that reach the ends of
// the index's range, whose item lists would make names too long to read.
struct Combination {
    std::vector<int> items;
    int index;
    // Left empty, the name is derived from the items by Name().
    std::string_view name = {};

    // An explicit name wins. Otherwise no items give "NoItems", all kFactorCount items give
    // "AllItems", and any other set gives an ItemsName name such as "Items_23_32".
    std::string Name() const {
        if (!name.empty()) return std::string(name);
        if (items.empty()) return "NoItems";
        if (items.size() == kFactorCount) return "AllItems";
        return ItemsName(items);
    }

    friend void PrintTo(const Combination& c, std::ostream* os) { *os << c.Name(); }
};

// Worked sums: {23, 24, 25} is -25 - 15 for the two teams plus -3 for the sprinkler, which the
// second team does not lower again, giving -43. {5, 12, 13, 16} is 20 + 10 + 10 + 10 = 50. Ticking
// all forty items gives 47. The named extremes, 108 and -77, are the ends of the index range.
const Combination kCombinations[] = {
    {{}, 0},
    {{27}, -12},
    {{25, 27}, -18},          // sprinkler -15, watchman -3
    {{23, 25, 26, 27}, -30},  // sprinkler -3, alarm -2, watchman 0
    {{23, 32}, -29},          // hydrants keep -4 without the sprinkler
    {{24, 25, 32}, -20},      // sprinkler -3, hydrants -2
    {{5, 12, 13, 16}, 50},
    {{23, 24, 25}, -43},  // both teams count once for the sprinkler
    {{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 16, 17, 19, 20, 21, 38, 39}, 108, "HighestIndex"},
    {{15, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, -77, "LowestIndex"},
    {{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
      20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39},
     47},
};

class CombinationTest : public testing::TestWithParam<Combination> {};

TEST_P(CombinationTest, SumsThePointsOfTheTickedItems) {
    // The ticks are set one by one from the vector, since Ticks takes an initializer list.
    FactorTicks ticks;
    for (int item : GetParam().items) ticks.set(item);
    EXPECT_EQ(EvaluationIndex(ticks), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Ticks, CombinationTest, testing::ValuesIn(kCombinations),
                         [](const testing::TestParamInfo<Combination>& info) {
                             return info.param.Name();
                         });

// The points a dependent item adds to the index under each state of the
// team (items 23, 24) and the sprinkler (item 25) that is already ticked.
struct DependentItem {
    int item;
    // Each field is the change in the index when the item is added to the named state. For
    // example, team23Sprinkler is the change with items 23 and 25 already ticked.
    int none, sprinkler, team23, team24, team23Sprinkler, team24Sprinkler, bothTeams;

    friend void PrintTo(const DependentItem& c, std::ostream* os) { *os << "item " << c.item; }
};

// clang-format off
constexpr DependentItem kDependentItems[] = {
    // item none {25} {23} {24} {23,25} {24,25} {23,24}
    {26,   -10,  -2,  -2,  -2,     -2,     -2,     -2},
    {27,   -12,  -3,   0,   0,      0,      0,      0},
    {28,   -10,  -3,   0,   0,      0,      0,      0},
    {29,    -9,  -3,   0,   0,      0,      0,      0},
    {30,    -8,  -3,   0,   0,      0,      0,      0},
    {31,    -7,  -3,   0,   0,      0,      0,      0},
    {32,    -4,  -4,  -4,  -4,     -2,     -2,     -4},
    {33,    -3,  -3,  -3,  -3,     -1,     -1,     -3},
    {34,    -2,  -2,  -2,  -2,     -1,     -1,     -2},
};
// clang-format on

class DependentItemTest : public testing::TestWithParam<DependentItem> {};

// The points are measured as a difference of two whole evaluations. For example, item 27 over {25}
// gives -18 - (-15) = -3, so the test does not depend on how EvaluationIndex splits the points
// between the items.
TEST_P(DependentItemTest, AddsThePointsOfTheProvisionsAlreadyTicked) {
    const DependentItem& c = GetParam();
    const struct {
        const char* name;
        FactorTicks provisions;
        int points;
    } states[] = {
        {"none", Ticks({}), c.none},
        {"{25}", Ticks({25}), c.sprinkler},
        {"{23}", Ticks({23}), c.team23},
        {"{24}", Ticks({24}), c.team24},
        {"{23,25}", Ticks({23, 25}), c.team23Sprinkler},
        {"{24,25}", Ticks({24, 25}), c.team24Sprinkler},
        {"{23,24}", Ticks({23, 24}), c.bothTeams},
    };
    // Every state is tried for the same item, and SCOPED_TRACE labels any failure with the state
    // it occurred in.
    for (const auto& state : states) {
        SCOPED_TRACE(std::string("provisions ") + state.name);
        FactorTicks withItem = state.provisions;
        // The copy leaves state.provisions unchanged, so it can still serve as the baseline on the
        // next line.
        withItem.set(c.item);
        EXPECT_EQ(EvaluationIndex(withItem) - EvaluationIndex(state.provisions), state.points);
    }
}

INSTANTIATE_TEST_SUITE_P(Provisions, DependentItemTest, testing::ValuesIn(kDependentItems),
                         [](const testing::TestParamInfo<DependentItem>& info) {
                             return "Item_" + std::to_string(info.param.item);
                         });

// The check list recomputes the index after every click; the points follow the
// current ticks, not the order in which they were set.
struct Click {
    int item;
    bool ticked;
    // The expected index is the total after this click, not the points the click added.
    int index;  // the index after the click
};

struct ClickSequence {
    const char* name;
    std::vector<Click> clicks;

    friend void PrintTo(const ClickSequence& c, std::ostream* os) { *os << c.name; }
};

// Tick23AfterSprinklerAndAlarm traced: 25 alone gives -15. Adding 26 costs 2 more under the
// sprinkler, giving -17, and adding 27 costs 3 more, giving -20. Ticking 23 gives -25 - 3 - 2 + 0
// = -30, and unticking it returns to -20.
const ClickSequence kClickSequences[] = {
    {"Tick27ThenTick25", {{27, true, -12}, {25, true, -18}}},
    {"Tick25ThenTick27", {{25, true, -15}, {27, true, -18}}},
    {"Untick25With27Ticked", {{25, true, -15}, {27, true, -18}, {25, false, -12}}},
    {"Tick23AfterSprinklerAndAlarm",
     {{25, true, -15}, {26, true, -17}, {27, true, -20}, {23, true, -30}, {23, false, -20}}},
};

class ClickSequenceTest : public testing::TestWithParam<ClickSequence> {};

TEST_P(ClickSequenceTest, ScoresTheCurrentTicks) {
    FactorTicks ticks;
    for (const Click& click : GetParam().clicks) {
        // The second argument carries the click's state, so a false clears an item that was ticked
        // earlier.
        ticks.set(click.item, click.ticked);
        SCOPED_TRACE("after clicking item " + std::to_string(click.item));
        EXPECT_EQ(EvaluationIndex(ticks), click.index);
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickSequenceTest, testing::ValuesIn(kClickSequences),
                         [](const testing::TestParamInfo<ClickSequence>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace classification

namespace classification {
namespace {

// What each ticked factor adds in a combination, as the report lists it.
TEST(FactorPointsTest, ScoresEachFactorInItsCombination) {
    // factor is the item whose contribution is asked for. It need not be among the ticked items:
    // with nothing ticked, factor 5 still gives its 20 points.
    const struct {
        std::vector<int> ticked;
        int factor;
        int points;
    } cases[] = {
        {{27}, 27, -12},       {{25, 27}, 27, -3}, {{25, 27}, 25, -15}, {{23, 25, 27}, 25, -3},
        {{23, 25, 27}, 27, 0}, {{}, 5, 20},        {{32}, 32, -4},      {{23, 25, 32}, 32, -2},
    };
    for (const auto& c : cases) {
        FactorTicks ticks;
        // The item is cast because the tick set is indexed by std::size_t here.
        for (int item : c.ticked) ticks.set(static_cast<std::size_t>(item));
        EXPECT_EQ(FactorPoints(ticks, c.factor), c.points)
            << ItemsName(c.ticked) << " factor " << c.factor;
    }
}

// A theme's factors are exactly those whose text names it.
TEST(FactorThemesTest, EachThemeSpansTheFactorsThatNameIt) {
    // Casting to unsigned char before std::tolower keeps bytes above 127, such as those of
    // accented letters, within the range the function accepts.
    const auto lower = [](std::string_view text) {
        std::string lowered(text);
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lowered;
    };
    // A theme spans the inclusive range first to last. The check runs both ways: every factor
    // inside the range must name the theme, and no factor outside it may.
    for (const FactorTheme& theme : ExclusiveFactorThemes) {
        for (int factor = 0; factor < kFactorCount; ++factor) {
            const std::string text = lower(InfluenceFactorTexts[static_cast<std::size_t>(factor)]);
            const bool inTheme = factor >= theme.first && factor <= theme.last;
            EXPECT_EQ(text.find(lower(theme.name)) != std::string::npos, inTheme)
                << theme.name << ": factor " << factor;
        }
    }
}

}  // namespace
}  // namespace classification
