// SPDX-License-Identifier: MIT
#include "fireload/RoomUseCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace fireload {
namespace {

// Collects the index of each item whose optional fireLoad is empty. Comparing with the exact list
// {89, 214} fixes both how many items lack a load and where they are. Inserting or removing an
// item before either position also fails here.
TEST(RoomUseCatalogueTest, OnlyTheTwoUsesWithoutEntryLackAFireLoad) {
    std::vector<std::size_t> withoutFireLoad;
    for (std::size_t i = 0; i < RoomUseCatalogue.size(); ++i) {
        if (!RoomUseCatalogue[i].fireLoad) withoutFireLoad.push_back(i);
    }
    // The 90th and the 215th item of the list.
    ASSERT_EQ(withoutFireLoad, (std::vector<std::size_t>{89, 214}));
    // Each item without a load is preceded by an item of nearly the same name. Checking that
    // neighbour too catches a shift by one, which would move the empty load onto the other item of
    // the pair.
    EXPECT_EQ(RoomUseCatalogue[89].name, "Colori e vernici, vendita di");
    EXPECT_EQ(RoomUseCatalogue[88].name, "Colori e vernici, fabbrica di");
    EXPECT_EQ(RoomUseCatalogue[214].name, "Officina meccanica, tornitura");
    EXPECT_EQ(RoomUseCatalogue[213].name, "Officina meccanica");
}

TEST(RoomUseCatalogueTest, KeepsTheListOrderGroupedByInitialLetter) {
    EXPECT_EQ(RoomUseCatalogue.front().name, "Abiti, manifattura per");
    EXPECT_EQ(RoomUseCatalogue.back().name, "Vulcanizzazione, laboratorio senza deposito");
    // Only the first byte of each name is compared, so the list must be grouped by initial but
    // need not be sorted within a group. adjacent_find returns the earlier item of the first pair
    // whose initial goes back.
    const auto initialGoesBack = [](const RoomUse& a, const RoomUse& b) {
        return a.name.front() > b.name.front();
    };
    const auto* misplaced =
        std::adjacent_find(RoomUseCatalogue.begin(), RoomUseCatalogue.end(), initialGoesBack);
    // The streamed text is evaluated only when the expectation fails, that is when misplaced
    // points at an item. The message then names the item after which the order breaks.
    EXPECT_EQ(misplaced, RoomUseCatalogue.end()) << "after " << misplaced->name;
}

TEST(RoomUseCatalogueTest, NamesAreUniqueWithoutStrayBlanks) {
    std::set<std::string_view> names;
    for (const RoomUse& use : RoomUseCatalogue) {
        SCOPED_TRACE(std::string(use.name));
        // insert reports false for a text already in the set, so the second item carrying a name
        // is the one flagged.
        EXPECT_TRUE(names.insert(use.name).second) << "duplicate";
        // ASSERT leaves the test on an empty name, before front() and back() would be called on
        // it.
        ASSERT_FALSE(use.name.empty());
        EXPECT_NE(use.name.front(), ' ');
        EXPECT_NE(use.name.back(), ' ');
        // Blanks matter because lookup compares the whole name exactly and trims nothing, as
        // MatchesOnlyTheWholeNameExactly checks.
        EXPECT_EQ(use.name.find("  "), std::string_view::npos);
    }
}

TEST(RoomUseCatalogueTest, FireLoadsAreWholeNumbersFromZeroTo5500) {
    std::set<double> distinct;
    int thousandsOrMore = 0;
    for (const RoomUse& use : RoomUseCatalogue) {
        if (!use.fireLoad) continue;
        SCOPED_TRACE(std::string(use.name));
        const double load = *use.fireLoad;
        // Casting to long drops the fraction, so the round trip gives back the load only for a
        // whole number. 416 stays 416, while 416.5 would come back as 416 and fail.
        EXPECT_EQ(load, static_cast<double>(static_cast<long>(load))) << "not whole";
        EXPECT_GE(load, 0.0);
        EXPECT_LE(load, 5500.0);
        distinct.insert(load);
        if (load >= 1000) ++thousandsOrMore;
    }
    // These counts hold the data further. A load changed to another value still within 0 to 5500
    // fails if it adds or removes a distinct value or crosses 1000.
    EXPECT_EQ(distinct.size(), 53u);
    EXPECT_EQ(*distinct.begin(), 0.0);
    EXPECT_EQ(*distinct.rbegin(), 5500.0);
    EXPECT_EQ(thousandsOrMore, 42);
}

TEST(RoomUseCatalogueTest, FindsUsesWithTheirFireLoads) {
    struct Case {
        std::string_view name;
        double fireLoad;
    };
    const Case cases[] = {
        {"Alberghi", 340},
        {"Alberghi della gioventù", 340},
        {"Alimentari, spedizione di prodotti", 1000},
        {"Cioccolata, deposito di", 5500},
        {"Servizi igienici", 0},
        {"Abiti, manifattura per", 510},
        {"Caffè, torrefazione del", 420},
        {"Asilo d'infanzia, con pernottamento", 420},
        {"Elettricità, deposito di materiale con altezza < 3 metri", 1250},
        {"Autorimesse (1 vettura ogni 12 mq)", 416},
        {"Vulcanizzazione, laboratorio senza deposito", 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const RoomUse* use = FindRoomUse(c.name);
        ASSERT_NE(use, nullptr);
        EXPECT_EQ(use->name, c.name);
        ASSERT_TRUE(use->fireLoad.has_value());
        EXPECT_EQ(*use->fireLoad, c.fireLoad);
    }
}

TEST(RoomUseCatalogueTest, FindsEveryItemByItsOwnName) {
    for (const RoomUse& use : RoomUseCatalogue) {
        // Comparing addresses requires lookup to return the catalogue's own item. With unique
        // names, each name leads back to exactly its entry.
        EXPECT_EQ(FindRoomUse(use.name), &use) << use.name;
    }
}

TEST(RoomUseCatalogueTest, FindsAnItemWithoutEntryAsAnItemWithoutFireLoad) {
    const RoomUse* use = FindRoomUse("Officina meccanica, tornitura");
    ASSERT_NE(use, nullptr);
    // A known item without a load is returned with an empty fireLoad, so a caller can tell it from
    // an unknown name, which gives nullptr.
    EXPECT_FALSE(use->fireLoad.has_value());
}

TEST(RoomUseCatalogueTest, MatchesOnlyTheWholeNameExactly) {
    const std::string_view misses[] = {
        "alberghi",  // letter case counts
        "ALBERGHI",
        "Alberghi ",  // nothing is trimmed
        " Alberghi",
        "Alberghi della",           // the beginning of a name
        "Alberghi della gioventu",  // accents count
        "Caffe, torrefazione del",
        "",
        "Zzz",  // after the last name in sort order
        "A",    // before the first
    };
    // The empty text and texts lying beyond either end of the list must miss as well.
    for (const std::string_view text : misses) {
        EXPECT_EQ(FindRoomUse(text), nullptr) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace fireload
