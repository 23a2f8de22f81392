// SPDX-License-Identifier: MIT
#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "report/Sheet.h"
#include "report/SheetStyle.h"

namespace report {

// A piece of the sheet: the title, a heading, a paragraph, one row of a
// table, a formula, a note. Everything is measured when the piece is made,
// on the device it will be painted on. A piece is a run of lines, and may
// break between two of them where a page ends (a heading or the title is
// one line that never breaks); each part of it is painted with its frame,
// so that a note keeps its box and a row its padding on every page.
struct Piece {
    // The lines' tops, from the piece's content top, and its content's
    // height last: {0, 12, 24, 36} for three lines 12 high, {0, h} for a
    // piece that never breaks. Never fewer than two.
    std::vector<double> lineTops{0, 0};
    double frame = 0;           // added to every part: padding above and below the lines
    double spaceBefore = 0;     // dropped at the top of a page
    bool keepWithNext = false;  // a heading, a table's heading row, a formula
    // Paints lines [first, last) with the part's top left corner at (left, top).
    std::function<void(QPainter&, double left, double top, int first, int last)> paint;
    // A table's heading row, painted again above a part of this row that
    // begins a page.
    std::optional<std::size_t> repeatedHead;
    // The first piece of a section with a heading. (A section without a
    // heading, such as the place to sign, belongs to the one before it.)
    bool startsSection = false;

    int Lines() const { return static_cast<int>(lineTops.size()) - 1; }
    // The height of the part made of lines [first, last).
    double Height(int first, int last) const { return frame + lineTops[last] - lineTops[first]; }
    double Height() const { return Height(0, Lines()); }
};

// The sheet as pieces, in reading order, for a body `width` wide.
std::vector<Piece> SheetPieces(const Sheet& sheet, const SheetStyle& style,
                               const QPaintDevice& device, double width);

}  // namespace report
