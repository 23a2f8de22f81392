// SPDX-License-Identifier: MIT
// Where the sheet's pieces go on pages, on pieces of round heights: a body
// 800 high, so that a quarter of it, the little space a section or a block
// may leave blank to stay whole, is 200.
#include "report/SheetPagination.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace report {

void PrintTo(const Part& part, std::ostream* out) {
    *out << "{piece " << part.piece << ", lines " << part.first << "-" << part.last << ", page "
         << part.page << ", top " << part.top << (part.headRepeated ? ", head" : "") << "}";
}

namespace {

// With 800, a quarter of the body is 200: a page with less than 200 left is "little left", and one
// with 200 or more is "much left".
constexpr double kBody = 800;

// lineTops holds one more entry than there are lines, the last being the foot of the last line, so
// the piece is lines × lineHeight high. For example, Lines(3, 10) gives 0, 10, 20, 30, which is 30
// high.
Piece Lines(int lines, double lineHeight, double spaceBefore = 0) {
    Piece piece;
    piece.lineTops.clear();
    for (int line = 0; line <= lines; ++line) piece.lineTops.push_back(line * lineHeight);
    piece.spaceBefore = spaceBefore;
    return piece;
}

Piece Kept(Piece piece) {
    piece.keepWithNext = true;
    return piece;
}

Piece Heading() {
    Piece piece = Kept(Lines(1, 20));
    piece.startsSection = true;
    return piece;
}

// `head` is the index of the piece that is repeated above this row when the row begins a page or
// runs on to one.
Piece Row(int lines, double lineHeight, std::size_t head) {
    Piece piece = Lines(lines, lineHeight);
    piece.repeatedHead = head;
    return piece;
}

struct Case {
    const char* name;
    std::vector<Piece> pieces;
    std::vector<Part> parts;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SheetPagination : public ::testing::TestWithParam<Case> {};

// Parts are compared whole and in order, so a wrong page, top, line range or repeated-head flag
// fails the case.
TEST_P(SheetPagination, PutsEachPartWhereTheRulesSay) {
    EXPECT_EQ(Paginate(GetParam().pieces, kBody), GetParam().parts);
}

// Traced for the first case: 300 at top 0, then 10 of space and 300 more ending at 610. The third
// would end at 920, past 800, so it starts page 1 at top 0 and its space is dropped. In
// ALongTextRunsOnFromWhereItIs, 300 is left below the 500, which is 30 lines of 10, and the other
// 70 run on to page 1. In ATextThatFitsOnAPageMovesWhenLittleIsLeft, only 150 is left, under 200,
// and the 200 lines fit on one page, so they move whole.
const Case kCases[] = {
    {"PiecesGoWholeWhereTheyFitTheirSpaceDroppedAtATop",
     {Lines(1, 300), Lines(1, 300, 10), Lines(1, 300, 10)},
     {{0, 0, 1, 0, 0}, {1, 0, 1, 0, 310}, {2, 0, 1, 1, 0}}},
    {"ALongTextRunsOnFromWhereItIs",
     {Lines(1, 500), Lines(100, 10)},
     {{0, 0, 1, 0, 0}, {1, 0, 30, 0, 500}, {1, 30, 100, 1, 0}}},
    {"ATextThatFitsOnAPageMovesWhenLittleIsLeft",
     {Lines(1, 650), Lines(20, 10)},
     {{0, 0, 1, 0, 0}, {1, 0, 20, 1, 0}}},
    {"ATextBreaksWhenMuchIsLeft",
     {Lines(1, 400), Lines(50, 10)},
     {{0, 0, 1, 0, 0}, {1, 0, 40, 0, 400}, {1, 40, 50, 1, 0}}},
    {"NoSingleLineAtAPagesFoot",
     {Lines(1, 520), Lines(5, 150)},
     {{0, 0, 1, 0, 0}, {1, 0, 5, 1, 0}}},
    {"NoSingleLineAtAPagesTop", {Lines(6, 150)}, {{0, 0, 4, 0, 0}, {0, 4, 6, 1, 0}}},
    {"AHeadingGoesOverWithTheTextItHeads",
     {Lines(1, 770), Heading(), Lines(100, 10)},
     {{0, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {2, 0, 78, 1, 20}, {2, 78, 100, 2, 0}}},
    {"ASectionMovesWholeWhenLittleIsLeft",
     {Lines(1, 620), Heading(), Lines(3, 10), Lines(1, 200)},
     {{0, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {2, 0, 3, 1, 20}, {3, 0, 1, 1, 50}}},
    {"ASectionRunsOnWhenMuchIsLeft",
     {Lines(1, 500), Heading(), Lines(10, 10), Lines(1, 300)},
     {{0, 0, 1, 0, 0}, {1, 0, 1, 0, 500}, {2, 0, 10, 0, 520}, {3, 0, 1, 1, 0}}},
    {"ARowThatBeginsAPageHasTheHeadingRowAbove",
     {Kept(Lines(1, 30)), Row(3, 100, 0), Row(3, 100, 0), Row(3, 100, 0)},
     {{0, 0, 1, 0, 0}, {1, 0, 3, 0, 30}, {2, 0, 3, 0, 330}, {3, 0, 3, 1, 30, true}}},
    {"ARowTallerThanAPageRunsOnUnderItsHeadingRow",
     {Lines(1, 300), Kept(Lines(1, 30)), Row(10, 100, 1)},
     {{0, 0, 1, 0, 0}, {1, 0, 1, 0, 300}, {2, 0, 4, 0, 330}, {2, 4, 10, 1, 30, true}}},
    {"TheLastLinesGoOverWithThePlaceToSign",
     {Lines(1, 640), Kept(Lines(10, 10)), Lines(1, 100)},
     {{0, 0, 1, 0, 0}, {1, 0, 8, 0, 640}, {1, 8, 10, 1, 0}, {2, 0, 1, 1, 20}}},
    {"AShortTextGoesOverWithThePlaceToSign",
     {Lines(1, 640), Kept(Lines(2, 10)), Lines(1, 150)},
     {{0, 0, 1, 0, 0}, {1, 0, 2, 1, 0}, {2, 0, 1, 1, 20}}},
    {"ALineTallerThanAPageStillGoesOnOne",
     {Lines(1, 100), Lines(1, 900), Lines(1, 100)},
     {{0, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {2, 0, 1, 2, 0}}},
};

// Each case is named after its `name`, so a failing rule is reported by what it checks.
INSTANTIATE_TEST_SUITE_P(Cases, SheetPagination, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace report
