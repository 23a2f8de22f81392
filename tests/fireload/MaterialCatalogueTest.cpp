// SPDX-License-Identifier: MIT
#include "fireload/MaterialCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "fireload/NumberText.h"

namespace fireload {
namespace {

// Groups the catalogue by unit caption, counting entries and tracking the lowest and highest heat
// value of each. The expected table fixes five captions and 197 + 33 + 5 + 1 + 1 = 237 entries.
TEST(MaterialCatalogueTest, CountsAndHeatValuesPerUnit) {
    struct Range {
        int entries = 0;
        // Starts above any heat value and highest starts at zero, so the first entry of a caption
        // sets both bounds.
        Extended lowest = 1e9L;
        Extended highest = 0;
    };
    const std::map<std::string_view, Range> expected = {
        {"Quantità, Kg:", {197, 2, 143}},   {"Quantità, cad:", {33, 59, 5000}},
        {"Quantità, mq:", {5, 13, 2009}},   {"Quantità, ml:", {1, 510, 510}},
        {"Quantità, mc:", {1, 1005, 1005}},
    };
    std::map<std::string_view, Range> found;
    for (const Material& material : MaterialCatalogue) {
        Range& range = found[material.unitCaption];
        ++range.entries;
        range.lowest = std::min(range.lowest, material.heatValue);
        range.highest = std::max(range.highest, material.heatValue);
    }
    // Equal sizes plus every expected caption being found means no unexpected caption exists.
    ASSERT_EQ(found.size(), expected.size());
    for (const auto& [caption, range] : expected) {
        SCOPED_TRACE(std::string(caption));
        ASSERT_TRUE(found.contains(caption));
        EXPECT_EQ(found.at(caption).entries, range.entries);
        EXPECT_EQ(found.at(caption).lowest, range.lowest);
        EXPECT_EQ(found.at(caption).highest, range.highest);
    }
}

// Each name must be unique, non-empty and free of leading, trailing or doubled blanks.
TEST(MaterialCatalogueTest, NamesAreUniqueWithoutStrayBlanks) {
    std::set<std::string_view> names;
    for (const Material& material : MaterialCatalogue) {
        SCOPED_TRACE(std::string(material.name));
        EXPECT_TRUE(names.insert(material.name).second) << "duplicate";
        // ASSERT rather than EXPECT: front() and back() on an empty string_view are undefined, so
        // the checks below must not run after this fails.
        ASSERT_FALSE(material.name.empty());
        EXPECT_NE(material.name.front(), ' ');
        EXPECT_NE(material.name.back(), ' ');
        EXPECT_EQ(material.name.find("  "), std::string_view::npos);
    }
}

// Every heat value must lie between 2 and 5000, and exactly the three listed entries may have a
// fractional part.
TEST(MaterialCatalogueTest, OnlyThreeHeatValuesAreNotWhole) {
    std::map<std::string_view, Extended> notWhole;
    for (const Material& material : MaterialCatalogue) {
        EXPECT_GE(material.heatValue, 2) << material.name;
        EXPECT_LE(material.heatValue, 5000) << material.name;
        if (material.heatValue != std::floor(material.heatValue)) {
            notWhole.emplace(material.name, material.heatValue);
        }
    }
    // Exact comparisons: these must be the extended values nearest to the
    // decimals, not the doubles, or the products drift in the last digits.
    const std::map<std::string_view, Extended> expected = {
        {"Legno standard", 18.48L},
        {"Polvere da caccia", 3.4L},
        {"Polvere da mina", 4.1L},
    };
    EXPECT_EQ(notWhole, expected);
    // Shows the catalogue holds the extended literal 18.48L: the double 18.48, widened to
    // extended, is a different value.
    EXPECT_NE(notWhole["Legno standard"], static_cast<Extended>(18.48));
}

TEST(MaterialCatalogueTest, StandardWoodBurnsWithTheWoodFactor) {
    const Material* wood = FindMaterial("Legno standard");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->heatValue, StandardWoodFactor);
}

// Samples all five captions, both extreme heat values (2 and 5000), and names containing commas,
// parentheses, a slash, a percent sign and accents.
TEST(MaterialCatalogueTest, FindsMaterialsWithUnitAndHeatValue) {
    struct Case {
        std::string_view name;
        std::string_view unitCaption;
        Extended heatValue;
    };
    const Case cases[] = {
        {"Abiti", "Quantità, Kg:", 21},
        {"Abiti su stampelle, per metro lineare", "Quantità, ml:", 510},
        {"Pianoforte", "Quantità, cad:", 2846},
        {"Tende", "Quantità, mq:", 13},
        {"Banco da magazzino", "Quantità, mc:", 1005},
        {"Apparecchio radio", "Quantità, cad:", 84},
        {"Torba,lettiera", "Quantità, Kg:", 15},
        {"Gas di città, illuminante", "Quantità, Kg:", 17},
        {"Formaggio grasso (45%)", "Quantità, Kg:", 17},
        {"Casellario archivio con contenuto/mq", "Quantità, mq:", 2009},
        {"Concimi, solfato e nitrato di ammonio", "Quantità, Kg:", 2},
        {"Autovettura media", "Quantità, cad:", 5000},
        {"Zucchero di canna", "Quantità, Kg:", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const Material* material = FindMaterial(c.name);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->name, c.name);
        EXPECT_EQ(material->unitCaption, c.unitCaption);
        EXPECT_EQ(material->heatValue, c.heatValue);
    }
}

// FindMaterial must return the address of the catalogue entry itself. Together with the uniqueness
// test, this shows that every entry is reached by its own name.
TEST(MaterialCatalogueTest, FindsEveryEntryByItsOwnName) {
    for (const Material& material : MaterialCatalogue) {
        EXPECT_EQ(FindMaterial(material.name), &material) << material.name;
    }
}

// Only an exact, case- and accent-sensitive match of the whole name counts. Prefixes, padded text
// and the empty string give nullptr. Probes before the first and after the last name in sort order
// must also give nullptr rather than a neighbouring entry.
TEST(MaterialCatalogueTest, MatchesOnlyTheWholeNameExactly) {
    const std::string_view misses[] = {
        "abiti",   // letter case counts
        "Abiti ",  // nothing is trimmed
        " Abiti",
        "Abit",                       // the beginning of a name
        "Torba, lettiera",            // the catalogue has no blank after the comma
        "Gas di citta, illuminante",  // accents count
        "",
        "Zzz",  // after the last name in sort order
        "A",    // before the first
    };
    for (const std::string_view text : misses) {
        EXPECT_EQ(FindMaterial(text), nullptr) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace fireload
