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

// A piece of the sheet that never breaks across pages: the title, a
// heading, a paragraph, one row of a table, a formula, a note. Everything
// is measured when the piece is made, on the device it will be painted on.
struct Piece {
    double height = 0;
    double spaceBefore = 0;     // dropped at the top of a page
    bool keepWithNext = false;  // a heading, a table's heading row, a formula
    // Paints the piece with its top left corner at (left, top).
    std::function<void(QPainter&, double left, double top)> paint;
    // A table's heading row, painted again above this row when the row
    // begins a page.
    std::optional<std::size_t> repeatedHead;
    // The first piece of a section with a heading: a section is kept on one
    // page when it fits on one. (A section without a heading, such as the
    // place to sign, belongs to the one before it.)
    bool startsSection = false;
};

// The sheet as pieces, in reading order, for a body `width` wide.
std::vector<Piece> SheetPieces(const Sheet& sheet, const SheetStyle& style,
                               const QPaintDevice& device, double width);

}  // namespace report
