// SPDX-License-Identifier: MIT
#include "report/SheetStyle.h"

#include <QStringList>

namespace report {

namespace {

// QFont::setFamilies tries these names in the order given, so the Liberation face is used where it
// is installed and the Free one otherwise.
const QStringList kSerif{"Liberation Serif", "FreeSerif"};
const QStringList kSans{"Liberation Sans", "FreeSans"};
// 72 points to the inch over 25.4 mm to the inch, about 2.835 points per millimetre, so the 20 mm
// margin is about 56.7 points.
constexpr double kMillimetre = 72.0 / 25.4;  // points

QFont Face(const QStringList& families, double points, const QPaintDevice& device,
           QFont::Weight weight = QFont::Normal, bool italic = false) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setItalic(italic);
    // Outlines measured as they will be printed, not hinted to a screen's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Building the font for the device ties its metrics to the device's resolution, so text is
    // measured in the units it is painted in.
    return QFont(font, &device);
}

}  // namespace

// `unit` at 300 dpi is 300 / 72, about 4.17 device units per point. `margin` and `footerOffset` go
// through Points, which reads `unit`. That works only because the header declares `unit` before
// them, and members are initialised in declaration order.
SheetStyle::SheetStyle(const QPaintDevice& device)
    : unit(device.logicalDpiY() / 72.0),
      margin(Points(20 * kMillimetre)),
      footerOffset(Points(10 * kMillimetre)),
      title(Face(kSans, 17, device, QFont::Bold)),
      meta(Face(kSans, 8.5, device)),
      heading(Face(kSans, 11, device, QFont::Bold)),
      body(Face(kSerif, 10, device)),
      formulaDefinition(Face(kSerif, 10.5, device, QFont::Normal, true)),
      formulaSubstitution(Face(kSerif, 10.5, device)),
      table(Face(kSans, 9, device)),
      tableStrong(Face(kSans, 9, device, QFont::Bold)),
      tableHeading(Face(kSans, 8, device, QFont::Bold)),
      note(Face(kSans, 8.5, device)),
      small(Face(kSans, 7.5, device)) {}

}  // namespace report
