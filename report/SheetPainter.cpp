// SPDX-License-Identifier: MIT
#include "report/SheetPainter.h"

#include <QPainter>

#include "report/SheetPieces.h"
#include "report/SheetStyle.h"
#include "report/TextBlock.h"

namespace report {

namespace {

struct Place {
    int page = 0;
    double top = 0;             // from the body's top edge
    bool headRepeated = false;  // the table's heading row above it
};

// The height of the pieces from `first` up to `last`, `last` excluded, laid
// one after the other.
double Height(const std::vector<Piece>& pieces, std::size_t first, std::size_t last) {
    double height = pieces[first].height;
    for (std::size_t j = first + 1; j < last; ++j)
        height += pieces[j].spaceBefore + pieces[j].height;
    return height;
}

// Where a group that is to stay together ends: the section's end at its
// start, else the end of the pieces kept with the next within the section.
std::size_t GroupEnd(const std::vector<Piece>& pieces, std::size_t i) {
    std::size_t end = i + 1;
    if (pieces[i].startsSection) {
        while (end < pieces.size() && !pieces[end].startsSection) ++end;
    } else {
        while (pieces[end - 1].keepWithNext && end < pieces.size() && !pieces[end].startsSection)
            ++end;
    }
    return end;
}

// Each piece on the page where it fits together with the pieces it is kept
// with: a whole section where it fits on a page, else a heading with what
// follows it and a formula with its results. A group taller than a page
// cannot stay together: it runs on, and only a piece that does not fit
// turns the page. A table's row that begins a page has its heading row
// above it again.
std::vector<Place> Paginate(const std::vector<Piece>& pieces, double bodyHeight) {
    std::vector<Place> places(pieces.size());
    int page = 0;
    double y = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double group = Height(pieces, i, GroupEnd(pieces, i));
        double before = y > 0 ? pieces[i].spaceBefore : 0;
        const bool groupTurns = y + before + group > bodyHeight && group <= bodyHeight;
        const bool pieceTurns = y + before + pieces[i].height > bodyHeight;
        bool headRepeated = false;
        if (y > 0 && (groupTurns || pieceTurns)) {
            ++page;
            y = before = 0;
            if (pieces[i].repeatedHead) {
                headRepeated = true;
                y = pieces[*pieces[i].repeatedHead].height;
            }
        }
        places[i] = {page, y + before, headRepeated};
        y += before + pieces[i].height;
    }
    return places;
}

QString FooterText(const Sheet& sheet) {
    QStringList values;
    for (const Field& field : sheet.metadata) values << QString::fromStdString(field.value);
    return values.join(QStringLiteral("  ·  "));
}

void PaintFooter(QPainter& painter, const SheetStyle& style, const QRectF& body,
                 const QString& left, int page, int pages) {
    const QString right = QStringLiteral("Pagina %1 di %2").arg(page + 1).arg(pages);
    const double y = body.bottom() + style.footerOffset;
    const QPaintDevice& device = *painter.device();
    const double rightWidth = TextWidth(right, style.small, device);
    const TextBlock leftText(left, style.small, device,
                             body.width() - rightWidth - style.Points(12), style.Points(10));
    const TextBlock rightText(right, style.small, device, rightWidth + 1, style.Points(10));
    painter.setPen(QPen(style.rule, style.Points(0.4)));
    painter.drawLine(QPointF(body.left(), y - style.Points(4)),
                     QPointF(body.right(), y - style.Points(4)));
    leftText.Draw(painter, {body.left(), y}, style.muted);
    rightText.Draw(painter, {body.right() - rightWidth, y}, style.muted);
}

}  // namespace

bool PaintSheet(const Sheet& sheet, QPagedPaintDevice& device) {
    const SheetStyle style(device);
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF body = QRectF(0, 0, paper.width(), paper.height())
                            .adjusted(style.margin, style.margin, -style.margin, -style.margin);
    const std::vector<Piece> pieces = SheetPieces(sheet, style, device, body.width());
    const std::vector<Place> places = Paginate(pieces, body.height());
    const int pages = places.empty() ? 1 : places.back().page + 1;
    const QString footer = FooterText(sheet);

    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    std::size_t next = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage()) return false;
        PaintFooter(painter, style, body, footer, page, pages);
        for (; next < pieces.size() && places[next].page == page; ++next) {
            if (places[next].headRepeated)
                pieces[*pieces[next].repeatedHead].paint(painter, body.left(), body.top());
            pieces[next].paint(painter, body.left(), body.top() + places[next].top);
        }
    }
    return painter.end();
}

}  // namespace report
