// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "report/SheetPieces.h"

namespace report {

// Lines [first, last) of pieces[piece], on a page.
struct Part {
    std::size_t piece = 0;
    int first = 0;
    int last = 0;
    int page = 0;
    double top = 0;             // from the body's top edge
    bool headRepeated = false;  // the table's heading row painted above it

    friend bool operator==(const Part&, const Part&) = default;
};

// The share of a page that may be left blank to keep a section, or a block
// that fits on a page, whole on the next page.
// Decision: a section moves whole only when little of the page is left (docs/decisions.md)
inline constexpr double kLittleSpace = 0.25;

// The least lines of a broken block on either side of a page's end.
inline constexpr int kLeastLines = 2;

// Lays the pieces, in order, on pages whose body is `bodyHeight` high:
// - a piece goes whole where it fits, with its space before it (none at a
//   page's top);
// - a section that does not fit in the space left, but would on a page,
//   goes to the next page only when that space is less than kLittleSpace
//   of the page; else it runs on from where it is;
// - a piece kept with the next (a heading, a table's heading row, a
//   formula, the piece before the place to sign) is on the page where the
//   next one begins: it goes over with it, or, when it can break, its last
//   kLeastLines lines do;
// - a piece that does not fit in the space left breaks at the page's end,
//   with at least kLeastLines lines on either side; it goes whole to the
//   next page instead when it cannot so break, or when it fits on a page
//   and the space left is less than kLittleSpace of the page;
// - a row that begins a page has its table's heading row above it again.
// A page always takes at least one line, so a line taller than a page
// (which no sheet has) runs past its foot rather than stopping the layout.
//   pieces of heights 300, 300, 300 (one line each), body 800
//     -> page 0: 300 at 0, 300 at 300; page 1: 300 at 0
//   a paragraph of 100 lines 10 high after a piece 500 high, body 800
//     -> page 0: lines 0-30 at 500; page 1: lines 30-100
std::vector<Part> Paginate(const std::vector<Piece>& pieces, double bodyHeight);

}  // namespace report
