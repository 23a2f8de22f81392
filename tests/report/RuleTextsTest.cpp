// SPDX-License-Identifier: MIT
// The rules the sheet prints are the rules the window follows: the
// coefficient's line and limits, read back from the printed formula, give
// every coefficient the calculation gives; the printed bands of the class
// give the calculation's minutes at and just past each limit. A constant
// changed on one side only fails here; one changed in its one definition
// shows in the pinned texts below.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "classification/FireResistance.h"
#include "classification/ReductionCoefficient.h"
#include "fireload/NumberText.h"
#include "report/BuildSheet.h"
#include "tests/document/Snapshots.h"
#include "tests/report/SheetQuery.h"

namespace report {
namespace {

using fireload::kItalianSeparators;

const Sheet& AlberghiSheet() {
    static const Sheet sheet = BuildSheet(document::testing::AlberghiSnapshot(), kItalianSeparators,
                                          {std::nullopt, "", ""});
    return sheet;
}

double Number(const std::string& text) {
    std::string plain;
    for (const char c : text)
        if (c != '.') plain += c == ',' ? '.' : c;
    return std::stod(plain);
}

std::string CoefficientRule() {
    for (const Formula& formula : testing::All<Formula>(AlberghiSheet()))
        if (formula.definition.starts_with("c = ")) return formula.definition;
    return "";
}

TEST(RuleTextsTest, TheCoefficientPrintedIsTheOneComputed) {
    const std::string rule = CoefficientRule();
    EXPECT_EQ(rule,
              "c = 0,645 + 89 × I ÷ 14.000, non meno di 0,20 (per I ≤ −70) e non più di 1,00 "
              "(per I ≥ 55,84)");
    const std::regex form(
        "c = ([0-9,.]+) \\+ ([0-9.]+) × I ÷ ([0-9.]+), non meno di ([0-9,]+) \\(per I ≤ "
        "−([0-9]+)\\) e non più di ([0-9,]+) \\(per I ≥ ([0-9,]+)\\)");
    std::smatch read;
    ASSERT_TRUE(std::regex_match(rule, read, form)) << rule;
    const double offset = Number(read[1]), factor = Number(read[2]), divisor = Number(read[3]),
                 lowest = Number(read[4]), floor = -Number(read[5]), highest = Number(read[6]),
                 ceiling = Number(read[7]);
    // Every index the factors can sum to.
    for (int index = -77; index <= 108; ++index) {
        const double printed = index <= floor     ? lowest
                               : index >= ceiling ? highest
                                                  : offset + factor * index / divisor;
        EXPECT_EQ(
            fireload::NumberToText(printed, kItalianSeparators),
            fireload::NumberToText(classification::ReductionCoefficient(index), kItalianSeparators))
            << "index " << index;
    }
}

TEST(RuleTextsTest, TheBandsPrintedAreTheOnesComputed) {
    std::string bands;
    for (const Paragraph& paragraph : testing::All<Paragraph>(AlberghiSheet()))
        if (paragraph.text.starts_with("Il tempo di resistenza")) bands = paragraph.text;
    const std::regex list("classe del locale: ([0-9, o]+), e ([0-9]+) oltre ([0-9]+)\\.");
    std::smatch read;
    ASSERT_TRUE(std::regex_search(bands, read, list)) << bands;
    EXPECT_EQ(read.str(1), "15, 30, 45, 60, 90 o 120");
    const std::regex limit("[0-9]+");
    int previous = 0;
    for (auto it = std::sregex_iterator(read[1].first, read[1].second, limit);
         it != std::sregex_iterator(); ++it) {
        const int upTo = std::stoi(it->str());
        EXPECT_EQ(classification::ResistanceMinutes(upTo), upTo) << "at " << upTo;
        EXPECT_GT(classification::ResistanceMinutes(upTo + 0.01), upTo) << "past " << upTo;
        EXPECT_GT(upTo, previous);
        previous = upTo;
    }
    EXPECT_EQ(std::stoi(read.str(3)), previous);
    EXPECT_EQ(classification::ResistanceMinutes(previous + 0.01), std::stoi(read.str(2)));
}

}  // namespace
}  // namespace report
