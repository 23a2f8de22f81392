// SPDX-License-Identifier: MIT
#include "report/SheetPainter.h"

#include <QPainter>

#include "report/SheetPagination.h"
#include "report/SheetPieces.h"
#include "report/SheetStyle.h"
#include "report/TextBlock.h"

namespace report {

namespace {

QString FooterText(const Sheet& sheet) {
    return QString::fromStdString(sheet.footer);
}

// The page counter is measured first so the left text wraps in what remains of the body's width,
// 12 points short of the counter; both sit footerOffset below the body, under a rule 4 points
// above them.
void PaintFooter(QPainter& painter, const SheetStyle& style, const QRectF& body,
                 const QString& left, int page, int pages) {
    // Pages are counted from zero, so page 0 of 3 reads "Pagina 1 di 3".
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

// The body is the paper less the margin on every side, in device pixels, with its origin at the
// paper's corner; pieces and pages are all worked out before the painter begins.
bool PaintSheet(const Sheet& sheet, QPagedPaintDevice& device) {
    const SheetStyle style(device);
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF body = QRectF(0, 0, paper.width(), paper.height())
                            .adjusted(style.margin, style.margin, -style.margin, -style.margin);
    const std::vector<Piece> pieces = SheetPieces(sheet, style, device, body.width());
    const std::vector<Part> parts = Paginate(pieces, body.height());
    // A sheet with no parts still gets one page, with its footer.
    const int pages = parts.empty() ? 1 : parts.back().page + 1;
    const QString footer = FooterText(sheet);

    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Walks the parts once over all pages, as Paginate gives them in page order.
    std::size_t next = 0;
    for (int page = 0; page < pages; ++page) {
        // The first page is open once begin succeeds, so a new page is asked for only before each
        // later one.
        if (page > 0 && !device.newPage()) return false;
        PaintFooter(painter, style, body, footer, page, pages);
        for (; next < parts.size() && parts[next].page == page; ++next) {
            const Part& part = parts[next];
            const Piece& piece = pieces[part.piece];
            // The heading row goes at the body's top; Paginate already set this part's top below
            // its height.
            if (part.headRepeated) {
                const Piece& head = pieces[*piece.repeatedHead];
                head.paint(painter, body.left(), body.top(), 0, head.Lines());
            }
            piece.paint(painter, body.left(), body.top() + part.top, part.first, part.last);
        }
    }
    return painter.end();
}

}  // namespace report
