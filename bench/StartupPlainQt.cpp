// SPDX-License-Identifier: MIT
// The fair yardstick: calcolo's main window as a plain Qt program would
// write it, stock widgets built in code, with what a person sees at start
// the same: the look (calcolo's own set-up), the window's size, face and
// colours, the controls where the layout puts them, every list filled with
// the catalogues' texts, and the campfire picture. Shown and painted once.
// What calcolo costs beyond this is the cost of its own layer over Qt.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <string_view>
#include <vector>

#include "app/ItemLists.h"
#include "app/LookAndFeel.h"
#include "bench/FirstPaint.h"

namespace {

// Navy is used for the group captions and the factors' heading, and cream is the background of
// every read-only edit.
const QColor kNavy(0, 0, 128);
const QColor kCream(255, 251, 240);

// The view's length is passed explicitly, so the text needs no terminating zero and may be any
// slice of a longer string.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// WindowText colours labels and group captions, and Text colours what is typed in edits and combo
// boxes. Setting both lets one call serve every kind of control. The widget's own palette is
// copied first, so its other roles keep their values.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// Inside a group box with a navy caption the controls' text is black again.
QLabel* Label(QWidget* parent, const char* text, int x, int y, int width) {
    // Every label is 13 pixels high. Only the caller's x, y and width vary.
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(x, y, width, 13);
    if (parent->inherits("QGroupBox")) SetTextColour(label, Qt::black);
    return label;
}

// The box is editable but uses NoInsert, so typed text is never added to the list. `rows` caps how
// many entries the drop-down shows at once. The texts are collected first and added in one call.
// Index -1 leaves the box empty at start instead of showing its first entry. Unlike Label and
// Edit, the box is made black whatever its parent.
QComboBox* ComboBox(QWidget* parent, const std::vector<std::string_view>& items, int x, int y,
                    int width, int rows) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(rows);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (std::string_view item : items) texts.append(Text(item));
    box->addItems(texts);
    box->setCurrentIndex(-1);
    box->setGeometry(x, y, width, 21);
    SetTextColour(box, Qt::black);
    return box;
}

// A read-only edit shows a result. It gets the cream base on top of the read-only flag, and
// editable ones keep the style's base.
QLineEdit* Edit(QWidget* parent, int x, int y, int width, bool readOnly) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(x, y, width, 21);
    if (readOnly) {
        edit->setReadOnly(true);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, kCream);
        edit->setPalette(palette);
    }
    if (parent->inherits("QGroupBox")) SetTextColour(edit, Qt::black);
    return edit;
}

// The caption's navy comes from SetTextColour on the group itself. Label and Edit undo it for the
// group's children.
QGroupBox* GroupBox(QWidget* parent, const char* title, int x, int y, int width, int height) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    group->setGeometry(x, y, width, height);
    SetTextColour(group, kNavy);
    return group;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    SetUpLookAndFeel(qt);

    // The flags ask for a title, system menu, minimize and close hints and list no maximize hint.
    QWidget window(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Calcolo del carico d'incendio"));
    // QFont::substitute gives the family configured to replace that face, or the name itself when
    // there is none. The size is then set in pixels rather than points.
    QFont face(QFont::substitute(QStringLiteral("MS Sans Serif")));
    face.setPixelSize(11);
    window.setFont(face);
    // The main window is 501 by 439 pixels.
    window.resize(501, 439);

    // The coordinates of a group's children are relative to the group box, not to the window.
    QGroupBox* fireLoad = GroupBox(&window, "Carico d'incendio", 11, 8, 396, 153);
    Label(fireLoad, "Destinazione d'uso del locale:", 15, 19, 140);
    // roomUse is kept so it can take the focus once the window is shown.
    QComboBox* roomUse = ComboBox(fireLoad, RoomUseItems(), 11, 36, 374, 16);
    Label(fireLoad, "Materiali presenti nel locale:", 15, 63, 130);
    Label(fireLoad, "Quantità:", 223, 63, 43);
    Label(fireLoad, "Sup. locale, mq:", 299, 63, 76);
    ComboBox(fireLoad, MaterialItems(), 11, 79, 206, 16);
    Edit(fireLoad, 221, 79, 73, false);
    Edit(fireLoad, 298, 79, 86, false);
    // The two read-only edits in the group show the fire load in MJ/mq and in kg of standard wood,
    // each next to its unit label.
    Edit(fireLoad, 11, 121, 70, true);
    Label(fireLoad, "MJ/mq", 86, 124, 33);
    Edit(fireLoad, 147, 121, 70, true);
    Label(fireLoad, "Kg/mq di legna standard", 222, 124, 116);

    // The label's parent is the window, so Label leaves it in the default colour, and the returned
    // pointer is used to turn it navy.
    SetTextColour(Label(&window, "Fattori di influenza", 17, 169, 85), kNavy);
    auto* factors = new QListWidget(&window);
    // Forty rows of one height: no need to measure each one.
    factors->setUniformItemSizes(true);
    // Each factor text becomes a checkable item that starts unchecked, so the list opens with
    // nothing ticked.
    for (std::string_view text : InfluenceFactorItems()) {
        auto* item = new QListWidgetItem(Text(text), factors);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    factors->setGeometry(11, 185, 372, 79);

    Label(&window, "Indice di valutazione:", 13, 270, 100);
    Label(&window, "Coefficiente di riduzione:", 138, 270, 115);
    Label(&window, "Classe del locale:", 264, 270, 82);
    Edit(&window, 11, 286, 121, true);
    Edit(&window, 136, 286, 122, true);
    Edit(&window, 262, 286, 121, true);

    // The resistance group's read-only edit at y 72 holds the designation.
    QGroupBox* resistance = GroupBox(&window, "Resistenza al fuoco", 11, 324, 372, 106);
    Label(resistance, "Caratteristiche del locale:", 15, 19, 118);
    ComboBox(resistance, CharacteristicItems(), 11, 36, 350, 8);
    Edit(resistance, 11, 72, 70, true);

    (new QPushButton(QStringLiteral("&About"), &window))->setGeometry(418, 13, 75, 25);
    (new QPushButton(QStringLiteral("&Esci"), &window))->setGeometry(418, 45, 75, 25);
    // The picture comes from the Qt resource path. If it cannot be loaded, the pixmap is null and
    // the label stays blank.
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/Campfire.bmp")));
    picture->setGeometry(400, 336, 80, 80);

    // primaryScreen() can return null, and then the window keeps its default position. Otherwise
    // the frame rectangle is centred on the screen's available area, and move() places the frame's
    // top-left corner there.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    // The probe is built before show(), as in the calcolo start, so it exists when the first paint
    // happens.
    FirstPaint probe(window);
    window.show();
    window.activateWindow();
    // Activation and focus on the room-use box match what a person sees at start.
    roomUse->setFocus(Qt::OtherFocusReason);
    return qt.exec();
}
