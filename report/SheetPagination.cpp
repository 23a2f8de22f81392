// SPDX-License-Identifier: MIT
#include "report/SheetPagination.h"

#include <algorithm>
#include <optional>

namespace report {

namespace {

class Paginator {
public:
    Paginator(const std::vector<Piece>& pieces, double bodyHeight)
        : pieces_(pieces), body_(bodyHeight) {}

    std::vector<Part> Run() {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const int lines = pieces_[i].Lines();
            if (pieces_[i].startsSection && !empty_ && SectionMoves(i)) NewPage();
            for (int line = 0; line < lines;) {
                const int end = Take(i, line, Space(i, line), empty_);
                if (end == line) {
                    NewPage();
                    continue;
                }
                Place(i, line, end);
                line = end;
                if (line < lines) NewPage();
            }
        }
        return std::move(parts_);
    }

private:
    // The piece that must begin on the page where piece i ends.
    std::optional<std::size_t> KeptWith(std::size_t i) const {
        if (!pieces_[i].keepWithNext || i + 1 == pieces_.size() || pieces_[i + 1].startsSection)
            return std::nullopt;
        return i + 1;
    }

    // A page's body, less the heading row a table's row has above it there.
    double PageSpace(std::size_t i) const {
        const auto head = pieces_[i].repeatedHead;
        return body_ - (head ? pieces_[*head].Height() : 0);
    }

    // The space piece i's lines from `line` on have where the next part goes.
    double Space(std::size_t i, int line) const {
        if (empty_) return PageSpace(i);
        return body_ - y_ - (line == 0 ? pieces_[i].spaceBefore : 0);
    }

    // The section from piece i goes to the next page when it does not fit in
    // the space left, would on a page, and leaves little of this one blank.
    bool SectionMoves(std::size_t i) const {
        double height = pieces_[i].Height();
        for (std::size_t j = i + 1; j < pieces_.size() && !pieces_[j].startsSection; ++j)
            height += pieces_[j].spaceBefore + pieces_[j].Height();
        const double space = Space(i, 0);
        return height > space && height <= body_ && space < kLittleSpace * body_;
    }

    // The last line that goes in `space` of piece i's lines from `line` on;
    // `line` when not one does.
    int Fit(const Piece& piece, int line, double space) const {
        const auto tops = piece.lineTops.begin();
        const double bottom = piece.lineTops[line] + space - piece.frame;
        return static_cast<int>(std::upper_bound(tops + line + 1, piece.lineTops.end(), bottom) -
                                tops) -
               1;
    }

    // Where the part of piece i from `line` that goes in `space` ends: all
    // its lines, some, or none (`line`: it goes to the next page). A page
    // with nothing on it (`empty`) takes at least one line.
    int Take(std::size_t i, int line, double space, bool empty) const {
        const Piece& piece = pieces_[i];
        const int lines = piece.Lines();
        const bool breaks = lines - line >= 2 * kLeastLines;
        const double rest = piece.Height(line, lines);
        if (rest <= space) {
            const std::optional<std::size_t> next = KeptWith(i);
            if (!next) return lines;
            const double after = space - rest - pieces_[*next].spaceBefore;
            if (Take(*next, 0, after, false) > 0) return lines;
            // The next one cannot begin here: the last lines go over with it.
            if (breaks) return lines - kLeastLines;
            return empty ? lines : line;
        }
        if (!empty && (!breaks || (rest <= PageSpace(i) && space < kLittleSpace * body_)))
            return line;
        int end = Fit(piece, line, space);
        if (breaks) end = std::min(end, lines - kLeastLines);
        if (end - line >= (breaks ? kLeastLines : 1)) return end;
        return empty ? std::max(end, line + 1) : line;
    }

    void Place(std::size_t i, int first, int last) {
        const Piece& piece = pieces_[i];
        // A row that begins a page has its table's heading row above it.
        const bool head = empty_ && piece.repeatedHead;
        if (head) y_ = pieces_[*piece.repeatedHead].Height();
        const double before = first == 0 && !empty_ ? piece.spaceBefore : 0;
        parts_.push_back({i, first, last, page_, y_ + before, head});
        y_ += before + piece.Height(first, last);
        empty_ = false;
    }

    void NewPage() {
        ++page_;
        y_ = 0;
        empty_ = true;
    }

    const std::vector<Piece>& pieces_;
    const double body_;
    std::vector<Part> parts_;
    int page_ = 0;
    double y_ = 0;
    bool empty_ = true;  // nothing on the page yet
};

}  // namespace

std::vector<Part> Paginate(const std::vector<Piece>& pieces, double bodyHeight) {
    return Paginator(pieces, bodyHeight).Run();
}

}  // namespace report
