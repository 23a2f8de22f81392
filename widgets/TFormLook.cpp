// SPDX-License-Identifier: MIT
// TForm's look: what ApplyLayout makes of the layout before it wires any
// event (the window scaled to the screen, aligned controls, fonts in whole
// pixels, labels fitting their captions, colours).
#include "widgets/TForm.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QPalette>
#include <algorithm>

#include "widgets/LayoutSetting.h"
#include "widgets/TComponent.h"
#include "widgets/TLabel.h"

namespace {

constexpr double kDesignedDotsPerInch = 96;

// The margin in the window's colour that a form or control keeps round its
// content, as its layout gives it ("BorderWidth"); 0 when none is given.
int BorderWidthOf(const QWidget* widget) {
    return LayoutSetting(widget, "BorderWidth").toInt();
}

// Text in whole pixels, rounded from its points at a pixels-per-inch setting
// (8 points at 96 give 11 pixels).
int PixelsOf(double points, double dotsPerInch) {
    return qRound(points * dotsPerInch / 72.0);
}

// A font given in points, in whole pixels at a pixels-per-inch setting and
// named by the face this system maps its face to (see
// QFont::insertSubstitution): looking up a face the system lacks costs more
// than the window. A font already in pixels is returned as it is.
QFont InPixels(QFont font, double dotsPerInch) {
    if (font.pointSizeF() <= 0) return font;
    font.setPixelSize(PixelsOf(font.pointSizeF(), dotsPerInch));
    font.setFamilies({QFont::substitute(font.family())});
    return font;
}

// The controls a layout places: the window's children, and the children of
// the containers among them (group boxes, panels, bare widgets). What lies
// inside any other control (a list's scroll bars, a combo box's edit part
// and dropped list) is that control's own to place, whenever it is resized.
// The containers declare no meta-object of their own (to Qt a TGroupBox is a
// QGroupBox, a TPanel a QFrame), where every other control's class does.
QList<QWidget*> LayoutControls(const QWidget* parent) {
    QList<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.append(child);
        const QMetaObject* kind = child->metaObject();
        if (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
            kind == &QGroupBox::staticMetaObject)
            controls.append(LayoutControls(child));
    }
    return controls;
}

}  // namespace

void TForm::ApplyLook() {
    layoutApplied_ = true;
    ScaleToScreen();
    AlignControls(this);
    ApplyPixelFonts();
    SizeLabels();
    ApplyColors();
}

// Layouts are drawn for 96 pixels per inch. At another setting the text
// grows with the pixels per inch (ApplyPixelFonts), and the position and size
// of every control with the text's height, so that each caption keeps the
// room it was given. The height compared is the window's own face at its
// size at 96 pixels per inch: the layouts' "MS Sans Serif" maps to another
// face here, whose height is not the 13 pixels the layouts were drawn with.
// (Where Qt scales the whole window by a device pixel ratio instead, the
// logical setting stays 96 and nothing is done here.)
void TForm::ScaleToScreen() {
    const double dotsPerInch = logicalDpiY();
    const double points = DesignedPoints();
    if (dotsPerInch == kDesignedDotsPerInch || points <= 0) return;
    QFont designed = font();
    designed.setPixelSize(PixelsOf(points, kDesignedDotsPerInch));
    QFont scaled = font();
    scaled.setPixelSize(PixelsOf(points, dotsPerInch));
    const double ratio = QFontMetricsF(scaled).height() / QFontMetricsF(designed).height();
    auto scale = [ratio](int value) { return qRound(value * ratio); };
    for (QWidget* child : LayoutControls(this)) {
        const QRect at = child->geometry();
        child->setGeometry(scale(at.x()), scale(at.y()), scale(at.width()), scale(at.height()));
        if (auto* component = dynamic_cast<TComponent*>(child)) component->ChangeScale(ratio);
    }
    // The client area scales; the margin round it stays as wide as it was.
    const int margin = 2 * BorderWidthOf(this);
    resize(scale(width() - margin) + margin, scale(height() - margin) + margin);
}

// Controls aligned to an edge of their parent ("Align" = "Top", "Bottom" or
// "Client") take the parent's whole width, and stack from that edge in the
// order of their tops; a client-aligned one takes what is left. The parent's
// "BorderWidth" is a margin that none of them covers. So the panels of a
// scaled window still meet edge to edge and fill it, whatever each one's
// rounding.
void TForm::AlignControls(QWidget* parent) {
    QList<QWidget*> aligned[3];  // top, bottom, client
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString align = LayoutSetting(child, "Align").toString();
        if (align == u"Top") aligned[0].append(child);
        if (align == u"Bottom") aligned[1].append(child);
        if (align == u"Client") aligned[2].append(child);
    }
    const int margin = BorderWidthOf(parent);
    QRect free = parent->rect().adjusted(margin, margin, -margin, -margin);
    auto byTop = [](const QWidget* one, const QWidget* other) { return one->y() < other->y(); };
    std::sort(aligned[0].begin(), aligned[0].end(), byTop);
    for (QWidget* child : aligned[0]) {
        child->setGeometry(free.left(), free.top(), free.width(), child->height());
        free.setTop(free.top() + child->height());
    }
    std::sort(aligned[1].rbegin(), aligned[1].rend(), byTop);
    for (QWidget* child : aligned[1]) {
        free.setBottom(free.bottom() - child->height());
        child->setGeometry(free.left(), free.bottom() + 1, free.width(), child->height());
    }
    for (QWidget* child : aligned[2]) child->setGeometry(free);
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        AlignControls(child);
}

// Layout fonts are given in points, as the layout editor stores them; a
// window lays its text out in whole pixels at the screen's pixels per inch.
// This is also how the text follows another screen setting.
void TForm::ApplyPixelFonts() {
    const double dotsPerInch = logicalDpiY();
    auto toPixels = [dotsPerInch](QWidget* widget) {
        const QFont font = widget->font();
        if (font.pointSizeF() > 0) widget->setFont(InPixels(font, dotsPerInch));
    };
    toPixels(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont)) toPixels(child);
    }
}

// The layout sets the window's font before it makes the controls. Put in
// pixels there and then, the font reaches each control once, as it is made;
// put in pixels later, every control would lay its text out again for the
// new font, after the face the layout names had been looked up for nothing.
void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange || layoutApplied_) return;
    const double points = font().pointSizeF();
    if (points <= 0) return;
    designedPoints_ = points;
    setFont(InPixels(font(), logicalDpiY()));
}

double TForm::DesignedPoints() const {
    return designedPoints_ > 0 ? designedPoints_ : font().pointSizeF();
}

// Labels fit their captions, which the layout sets after making them; a
// label whose font changes later fits itself again (TLabel).
void TForm::SizeLabels() {
    for (QLabel* label : findChildren<QLabel*>()) {
        if (dynamic_cast<TLabel*>(label)) label->adjustSize();
    }
}

// "Color" is the background of an edit or combo box; "FontColor" the colour
// of a control's text (for a group box, of its caption).
void TForm::ApplyColors() {
    for (QWidget* child : findChildren<QWidget*>()) {
        const QVariant color = LayoutSetting(child, "Color");
        const QVariant fontColor = LayoutSetting(child, "FontColor");
        if (!color.isValid() && !fontColor.isValid()) continue;
        QPalette palette = child->palette();
        if (color.isValid()) {
            palette.setColor(QPalette::Base, color.value<QColor>());
            palette.setColor(QPalette::Window, color.value<QColor>());
        }
        if (fontColor.isValid()) {
            // Disabled text keeps the style's grey.
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    palette.setColor(group, role, fontColor.value<QColor>());
            }
        }
        child->setPalette(palette);
    }
}
