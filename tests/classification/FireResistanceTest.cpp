// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "classification/FireResistance.h"
#include "fireload/Errors.h"

namespace classification {
namespace {

// Designation matches these exact texts, so MissTest below can vary one character or one blank and
// expect nothing back.
constexpr std::string_view kR = "Resistenza meccanica";
constexpr std::string_view kRE = "Resistenza meccanica e Tenuta a gas e fiamme";
constexpr std::string_view kREI = "Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico";

// Characteristics is indexed 0 to 2 in the order R, RE, REI.
TEST(CharacteristicsTest, AreTheThreeListItemsInOrder) {
    EXPECT_EQ(Characteristics[0], kR);
    EXPECT_EQ(Characteristics[1], kRE);
    EXPECT_EQ(Characteristics[2], kREI);
}

// Classes as read back from their two-decimal texts.
struct BandCase {
    const char* name;
    // A class here has at most two decimals, so the band edges are probed at x.00 and at x.01.
    double roomClass;
    int minutes;

    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

// Each band includes its upper bound: 15.00 gives 15 minutes and 15.01 gives 30. The last band is
// open, so both 120.01 and 1136.36 give 180, and 0.00 falls in the first band.
const BandCase kBandCases[] = {
    {"Class0_00", 0.0, 15},       {"Class15_00", 15.0, 15},       {"Class15_01", 15.01, 30},
    {"Class30_00", 30.0, 30},     {"Class30_01", 30.01, 45},      {"Class45_00", 45.0, 45},
    {"Class45_01", 45.01, 60},    {"Class60_00", 60.0, 60},       {"Class60_01", 60.01, 90},
    {"Class90_00", 90.0, 90},     {"Class90_01", 90.01, 120},     {"Class120_00", 120.0, 120},
    {"Class120_01", 120.01, 180}, {"Class1136_36", 1136.36, 180},
};

class BandTest : public testing::TestWithParam<BandCase> {};

TEST_P(BandTest, IncludesTheUpperBound) {
    EXPECT_EQ(ResistanceMinutes(GetParam().roomClass), GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(Bands, BandTest, testing::ValuesIn(kBandCases),
                         [](const testing::TestParamInfo<BandCase>& info) {
                             return std::string(info.param.name);
                         });

// One class inside each band, with the designation of each characteristic.
struct DesignationRow {
    const char* name;
    double roomClass;
    // The expected designations: the letter group of each characteristic, a blank, then the
    // minutes of the band.
    std::string_view r, re, rei;

    friend void PrintTo(const DesignationRow& c, std::ostream* os) { *os << c.name; }
};

// Each class lies inside its band, away from the edges. For example 40.00 lies between 30.01 and
// 45.00, so it gives 45 minutes and the designations "R 45", "RE 45" and "REI 45".
const DesignationRow kDesignationRows[] = {
    {"Class10_00", 10.0, "R 15", "RE 15", "REI 15"},
    {"Class20_00", 20.0, "R 30", "RE 30", "REI 30"},
    {"Class40_00", 40.0, "R 45", "RE 45", "REI 45"},
    {"Class50_00", 50.0, "R 60", "RE 60", "REI 60"},
    {"Class75_00", 75.0, "R 90", "RE 90", "REI 90"},
    {"Class100_00", 100.0, "R 120", "RE 120", "REI 120"},
    {"Class1136_36", 1136.36, "R 180", "RE 180", "REI 180"},
};

class DesignationTest : public testing::TestWithParam<DesignationRow> {};

TEST_P(DesignationTest, JoinsTheLetterGroupAndTheMinutes) {
    const DesignationRow& c = GetParam();
    // Wrapping the expectation in an optional makes a nullopt result fail the comparison instead
    // of being skipped.
    EXPECT_EQ(Designation(kR, c.roomClass), std::optional(c.r));
    EXPECT_EQ(Designation(kRE, c.roomClass), std::optional(c.re));
    EXPECT_EQ(Designation(kREI, c.roomClass), std::optional(c.rei));
}

INSTANTIATE_TEST_SUITE_P(EveryDesignation, DesignationTest, testing::ValuesIn(kDesignationRows),
                         [](const testing::TestParamInfo<DesignationRow>& info) {
                             return std::string(info.param.name);
                         });

// Texts that are not exactly one of the three give nothing, in every band.
struct Miss {
    const char* name;
    std::string_view characteristic;

    friend void PrintTo(const Miss& c, std::ostream* os) { *os << c.name; }
};

// The misses cover case, leading and trailing blanks, the empty text, and the bare letter group,
// which is a designation prefix but not a characteristic.
const Miss kMisses[] = {
    {"SmallInitial", "resistenza meccanica"},
    {"TrailingBlank", "Resistenza meccanica "},
    {"LeadingBlank", " Resistenza meccanica"},
    {"Empty", ""},
    {"LetterGroup", "REI"},
};

class MissTest : public testing::TestWithParam<Miss> {};

TEST_P(MissTest, GivesNothing) {
    // These three classes fall in the lowest, a middle and the open top band, so the refusal is
    // shown not to depend on the band.
    for (double roomClass : {0.0, 50.0, 1136.36}) {
        SCOPED_TRACE(roomClass);
        EXPECT_EQ(Designation(GetParam().characteristic, roomClass), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Misses, MissTest, testing::ValuesIn(kMisses),
                         [](const testing::TestParamInfo<Miss>& info) {
                             return std::string(info.param.name);
                         });

// NaN is refused even with a valid characteristic, so Designation checks the class itself and does
// not return nullopt for it.
TEST(BandNaNTest, IsAnInvalidOperation) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(ResistanceMinutes(nan), fireload::EInvalidOp);
    EXPECT_THROW(Designation(kR, nan), fireload::EInvalidOp);
}

}  // namespace
}  // namespace classification
