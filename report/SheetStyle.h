// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>

// How the sheet looks on paper: A4 or the printer's page, 20 mm margins,
// serif text, sans-serif headings and tables. The faces are asked for by
// family name, with the FreeFont faces behind them, so that the PDF is the
// same on every machine that has the two Debian font packages.
namespace report {

struct SheetStyle {
    explicit SheetStyle(const QPaintDevice& device);

    // Device units (the painter's) per typographic point.
    double unit;
    double Points(double points) const { return points * unit; }

    double margin;        // around the body
    double footerOffset;  // from the body's bottom edge to the footer's baseline

    QFont title, meta, heading, body, formulaDefinition, formulaSubstitution, table, tableStrong,
        tableHeading, note, small;

    QColor ink{0x1a, 0x1a, 0x1a};
    QColor muted{0x5f, 0x5f, 0x5f};
    QColor accent{0x8a, 0x24, 0x10};  // headings and the notes' bar: the colour of a fire door sign
    QColor rule{0xb8, 0xb8, 0xb8};
    QColor resultsBackground{0xf3, 0xf0, 0xea};
    QColor noteBackground{0xfb, 0xf3, 0xec};
};

}  // namespace report
