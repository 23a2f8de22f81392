// SPDX-License-Identifier: MIT
// The windows at the screen setting the run was started with: every control
// where the layout puts it, scaled by one ratio; every caption with room for
// its text; the rows of the lists whole; the pictures sharp.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <fstream>
#include <map>

#include "app/CalculationCompartment.h"
#include "app/CompartmentUnit.h"
#include "app/InventoryModel.h"
#include "app/Program.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"
#include "compartment/CodeTables.h"
#include "tests/avi/ClipFixtures.h"

namespace {

// The geometry of every control as a layout file gives it.
std::map<QString, QRect> DesignedGeometry(const char* layout) {
    QFile file(QString::fromUtf8(layout));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << layout;
    QXmlStreamReader xml(&file);
    std::map<QString, QRect> geometry;
    QStringList widgets;
    QString property;
    QRect rect;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"widget") widgets.append(xml.attributes().value("name").toString());
            if (xml.name() == u"property") property = xml.attributes().value("name").toString();
            if (property == u"geometry") {
                if (xml.name() == u"x") rect.moveLeft(xml.readElementText().toInt());
                if (xml.name() == u"y") rect.moveTop(xml.readElementText().toInt());
                if (xml.name() == u"width") rect.setWidth(xml.readElementText().toInt());
                if (xml.name() == u"height") rect.setHeight(xml.readElementText().toInt());
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"rect") geometry[widgets.last()] = rect;
            if (xml.name() == u"property") property.clear();
            if (xml.name() == u"widget") widgets.removeLast();
        }
    }
    return geometry;
}

class ScalingTest : public ::testing::Test {
protected:
    ScalingTest() : program_(*qApp, "calcolo") {
        program_.CreateForms();
        program_.ShowMainForm();
        QApplication::processEvents();
    }

    TForm1& Form() { return program_.Form1(); }
    TQuendraAboutForm& About() { return program_.AboutForm(); }
    TCompartmentForm& Compartment() { return CompartmentOf(program_); }
    static TCompartmentForm& CompartmentOf(Program& program) {
        program.Compartment().Show();
        return *program.Compartment().FormIfMade();
    }
    // The one ratio of the layouts' scaling, as the main window shows it.
    double Ratio() {
        return Form().width() / double(DesignedGeometry(kMainLayout).at("Form1").width());
    }

    static constexpr const char* kMainLayout = CALCOLO_LAYOUTS "/TorvelaMainUnit.ui";
    static constexpr const char* kAboutLayout = CALCOLO_LAYOUTS "/QuendraAboutUnit.ui";
    static constexpr const char* kCompartmentLayout = CALCOLO_LAYOUTS "/CompartmentUnit.ui";

    Program program_;
};

// Each window with its layout file.
struct Window {
    const char* name;
    const char* layout;
    QWidget& (*window)(Program&);
};
const Window kWindows[] = {
    {"main window", CALCOLO_LAYOUTS "/TorvelaMainUnit.ui",
     [](Program& program) -> QWidget& { return program.Form1(); }},
    {"About dialog", CALCOLO_LAYOUTS "/QuendraAboutUnit.ui",
     [](Program& program) -> QWidget& { return program.AboutForm(); }},
    {"design fire load's window", CALCOLO_LAYOUTS "/CompartmentUnit.ui",
     [](Program& program) -> QWidget& {
         program.Compartment().Show();
         return *program.Compartment().FormIfMade();
     }},
};

TEST_F(ScalingTest, TextFollowsThePixelsPerInch) {
    EXPECT_EQ(Form().font().pixelSize(), qRound(8 * Form().logicalDpiY() / 72.0));
    const double expected = Form().logicalDpiY() / 96.0;
    EXPECT_NEAR(Ratio(), expected, 0.1 * expected);
}

TEST_F(ScalingTest, EveryControlIsWhereTheLayoutPutsItScaledByOneRatio) {
    const double ratio = Ratio();
    for (const Window& each : kWindows) {
        QWidget& window = each.window(program_);
        for (const auto& [name, rect] : DesignedGeometry(each.layout)) {
            SCOPED_TRACE(std::string(each.name) + ": " + name.toStdString());
            QWidget* control =
                name == window.objectName() ? &window : window.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr);
            const QRect at = control->geometry();
            if (control != &window) {
                EXPECT_NEAR(at.x(), rect.x() * ratio, 1);
                EXPECT_NEAR(at.y(), rect.y() * ratio, 1);
            }
            // Labels size themselves to their captions; the animation takes
            // its clip's size; the list fits whole rows (below).
            if (name.startsWith(u"Label") || name == u"Animate1") continue;
            const int tolerance = name == u"CheckListBox1" ? 2 : 1;
            // The About dialog's one-pixel margin does not scale.
            const int margin = name == u"QuendraAboutForm" ? 2 : 0;
            EXPECT_NEAR(at.width(), (rect.width() - margin) * ratio + margin, tolerance);
            EXPECT_NEAR(at.height(), (rect.height() - margin) * ratio + margin, tolerance);
        }
    }
}

// A caption as drawn: a label that names a field shows its Alt key's "&"
// as an underline ("&&" as one "&").
QString ShownCaption(const QLabel& label) {
    if (!label.buddy()) return label.text();
    QString shown;
    const QString text = label.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

TEST_F(ScalingTest, EveryCaptionHasRoomForItsText) {
    for (const Window& each : kWindows) {
        QWidget& window = each.window(program_);
        for (auto* label : window.findChildren<TLabel*>()) {
            // (A text wrapped over lines is measured by its height, below.)
            if (label->wordWrap()) continue;
            SCOPED_TRACE(std::string(each.name) + ": " + label->objectName().toStdString());
            const QFontMetrics metrics(label->font());
            EXPECT_GE(label->width(), metrics.horizontalAdvance(ShownCaption(*label)));
            EXPECT_GE(label->height(), metrics.height());
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
        }
        for (auto* button : window.findChildren<TButton*>()) {
            SCOPED_TRACE(std::string(each.name) + ": " + button->objectName().toStdString());
            EXPECT_GE(button->width(), button->sizeHint().width() - 10);
            EXPECT_GE(button->height(), QFontMetrics(button->font()).height() + 4);
        }
        for (auto* field : window.findChildren<QWidget*>()) {
            if (!dynamic_cast<TEdit*>(field) && !dynamic_cast<TComboBox*>(field)) continue;
            SCOPED_TRACE(field->objectName().toStdString());
            EXPECT_GE(field->height(), QFontMetrics(field->font()).height() + 4);
        }
    }
}

// The design fire load's window: its choices' captions, its wrapped texts
// at their longest, and the inventory's rows and columns grow with the text.
TEST_F(ScalingTest, TheDesignFireLoadsChoicesTextsAndTableHaveRoom) {
    TCompartmentForm& form = Compartment();
    for (QAbstractButton* choice : form.findChildren<QAbstractButton*>()) {
        if (dynamic_cast<TButton*>(choice)) continue;
        SCOPED_TRACE(choice->objectName().toStdString());
        EXPECT_GE(choice->width(), choice->sizeHint().width());
        EXPECT_GE(choice->height(), QFontMetrics(choice->font()).height());
    }
    for (QComboBox* list : {form.FireControl, form.LoadSource})
        EXPECT_GE(list->height(), QFontMetrics(list->font()).height() + 4);
    const auto fits = [](const QLabel* label) {
        return label->heightForWidth(label->width()) <= label->height();
    };
    for (std::size_t i = 0; i < compartment::RiskClasses.size(); ++i) {
        form.RiskButton(i)->click();
        EXPECT_TRUE(fits(form.RiskDescription)) << form.RiskDescription->text().toStdString();
    }
    for (const QLabel* label : {form.LevelTwoNote, form.NotCovered})
        EXPECT_TRUE(fits(label)) << label->objectName().toStdString();
    const InventoryView* table = form.Inventory;
    EXPECT_GE(table->verticalHeader()->defaultSectionSize(),
              QFontMetrics(table->font()).height() + 4);
    EXPECT_NEAR(table->horizontalHeader()->sectionSize(InventoryModel::Energy), 105 * Ratio(), 1);
}

TEST_F(ScalingTest, NoControlLiesOverAnother) {
    QList<QWidget*> controls;
    for (const auto& [name, rect] : DesignedGeometry(kMainLayout)) {
        if (name != u"Form1") controls.append(Form().findChild<QWidget*>(name));
    }
    for (const auto& [name, rect] : DesignedGeometry(kCompartmentLayout)) {
        if (name != u"CompartmentForm") controls.append(Compartment().findChild<QWidget*>(name));
    }
    for (QWidget* one : controls) {
        for (QWidget* other : controls) {
            if (one >= other || one->parentWidget() != other->parentWidget()) continue;
            // The animation stands in front of the still picture by design.
            if (one == Form().Image1 || other == Form().Image1) continue;
            SCOPED_TRACE(one->objectName().toStdString() + " and " +
                         other->objectName().toStdString());
            EXPECT_FALSE(one->geometry().intersects(other->geometry()));
        }
    }
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
    }
}

// The top panel, the picture under it and the bottom panel span the dialog
// inside its one-pixel margin. Between the picture and the bottom panel the
// layout leaves one row of the dialog's colour; scaled, each of the three is
// rounded on its own, so that gap may close or grow to two rows.
TEST_F(ScalingTest, TheAboutDialogsPanelsAndPictureFillItEdgeToEdge) {
    TQuendraAboutForm& about = About();
    EXPECT_EQ(about.ClientArea->geometry(), about.rect().adjusted(1, 1, -1, -1));
    const QRect client = about.ClientArea->rect();
    for (QWidget* part :
         {static_cast<QWidget*>(about.Panel1), static_cast<QWidget*>(about.ProgramIcon),
          static_cast<QWidget*>(about.Panel2)}) {
        SCOPED_TRACE(part->objectName().toStdString());
        EXPECT_EQ(part->x(), 0);
        EXPECT_EQ(part->width(), client.width());
    }
    EXPECT_EQ(about.Panel1->y(), 0);
    EXPECT_EQ(about.ProgramIcon->y(), about.Panel1->height());
    EXPECT_EQ(about.Panel2->geometry().bottom(), client.bottom());
    const int gap = about.Panel2->y() - about.ProgramIcon->geometry().bottom() - 1;
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 2);
    EXPECT_TRUE(client.contains(about.Button1->geometry()));
}

// The texts on the About dialog's panels grow with their own faces, which
// at a whole number of pixels may grow faster than the window's face that
// the layout scales by: each must still end inside its panel's frame, and
// two blanks before the next text on its row. (Label1 over Label3 is the
// firm's name with its shadow, by design.)
TEST_F(ScalingTest, TheTextsOnTheAboutDialogsPanelsKeepApart) {
    for (TPanel* panel : {About().Panel1, About().Panel2}) {
        const QList<TLabel*> labels = panel->findChildren<TLabel*>(Qt::FindDirectChildrenOnly);
        const QRect inside = panel->contentsRect();
        for (TLabel* label : labels) {
            SCOPED_TRACE(label->text().toStdString());
            const QRect at = label->geometry();
            EXPECT_TRUE(at.left() >= inside.left() && at.right() <= inside.right())
                << at.left() << " to " << at.right() << " in " << inside.right();
            const int gap = QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("  "));
            for (TLabel* other : labels) {
                const QRect next = other->geometry();
                if (next.left() <= at.left() || next.top() > at.bottom() ||
                    next.bottom() < at.top() || label->objectName() == u"Label1")
                    continue;
                SCOPED_TRACE("and " + other->text().toStdString());
                EXPECT_GE(next.left() - at.right() - 1, gap);
            }
        }
    }
}

TEST_F(ScalingTest, TheFactorListShowsFiveWholeRows) {
    TCheckListBox* list = Form().CheckListBox1;
    EXPECT_GE(list->RowHeight(), QFontMetrics(list->font()).height());
    EXPECT_EQ(list->viewport()->height(), 5 * list->RowHeight());
    // The check boxes grow with the text, and stay inside their rows.
    EXPECT_NEAR(list->CheckBoxSize(), TCheckListBox::kDesignedCheckBoxSize * Ratio(), 1);
    EXPECT_LE(list->CheckBoxSize(), list->RowHeight());
    EXPECT_EQ(list->CheckCellWidth(), list->CheckBoxSize() + 2);
}

TEST_F(ScalingTest, DroppedListRowsHoldALineOfText) {
    for (TComboBox* box : {Form().ComboBox1, Form().ComboBox2, Form().ComboBox3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QAbstractItemView* list = box->view();
        // Room for the text's descenders above the next row's text.
        EXPECT_GE(list->sizeHintForRow(0), QFontMetrics(list->font()).height() + 2);
        EXPECT_NEAR(list->sizeHintForRow(0), TComboBox::kDesignedDroppedRowHeight * Ratio(), 1);
        EXPECT_EQ(list->font().pixelSize(), box->font().pixelSize());
    }
}

// The captions stand on the frames' top lines; every control inside lies
// below the caption and inside the frame.
TEST_F(ScalingTest, NothingInAGroupBoxTouchesItsFrameOrCaption) {
    TCompartmentForm& compartment = Compartment();
    for (TGroupBox* group :
         {Form().GroupBox1, Form().GroupBox2, compartment.GroupCompartment,
          compartment.GroupMeasures, compartment.GroupFireLoad, compartment.GroupResults}) {
        const QRect inside = group->rect().adjusted(2, group->FrameTop() + 2, -2, -2);
        EXPECT_EQ(group->FrameTop(), QFontMetrics(group->font()).height() / 2 - 1);
        for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(inside.contains(control->geometry()));
            EXPECT_FALSE(control->geometry().intersects(group->CaptionRect()));
        }
    }
}

// What lies inside a control (a list's scroll bar, a combo box's edit part)
// is the control's own to place, and stays inside it at any scale.
TEST_F(ScalingTest, NothingInsideAControlSpillsOutOfIt) {
    for (const Window& each : kWindows) {
        QWidget& window = each.window(program_);
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!dynamic_cast<TComponent*>(control)) continue;
            for (QWidget* part : control->findChildren<QWidget*>()) {
                // A dropped list is a window of its own.
                if (part->isWindow() || !part->isVisibleTo(control)) continue;
                SCOPED_TRACE(control->objectName().toStdString() + ": " +
                             part->metaObject()->className());
                EXPECT_TRUE(
                    control->rect().contains(QRect(part->mapTo(control, QPoint()), part->size())));
            }
        }
    }
}

// Where the screen has more pixels than the layout's (a device pixel ratio,
// or the layout scaled up), each picture has them too: a picture drawn at
// its own size comes in a larger drawing, a stretched one is large enough
// already.
TEST_F(ScalingTest, EveryPictureHasThePixelsTheScreenShows) {
    for (const Window& each : kWindows) {
        QWidget& window = each.window(program_);
        // (TImage declares no meta-object of its own, so findChildren would
        // take every widget for one.)
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            auto* image = dynamic_cast<TImage*>(widget);
            if (!image) continue;
            SCOPED_TRACE(image->objectName().toStdString());
            const double deviceRatio = image->devicePixelRatioF();
            const QImage& picture = image->Picture();
            ASSERT_FALSE(picture.isNull());
            const QSize shown = image->ShownSize();
            EXPECT_GE(picture.width(), shown.width() * deviceRatio);
            EXPECT_GE(picture.height(), shown.height() * deviceRatio);
        }
    }
}

// The flame and the still picture grow with the layout, as every control
// does, and show whole: the picture over the whole of its control, the
// animation at its clip's size scaled, in the same place. As laid out (96
// pixels per inch) both stay the 80 x 80 they were drawn at.
TEST_F(ScalingTest, TheFlameAndThePictureGrowWithTheLayout) {
    const int side = qRound(80 * Ratio());
    TImage* picture = Form().Image1;
    EXPECT_EQ(picture->ShownSize(), QSize(side, side));
    EXPECT_EQ(picture->ShownSize(), picture->size());

    // The same window started where an 80 x 80 clip lies.
    QTemporaryDir folder;
    const std::vector<std::uint8_t> clip = WriteClip(avi::test::EmptyRle8Clip(80, 80, 4));
    std::ofstream(QDir(folder.path()).filePath("Fuoco.avi").toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(clip.data()),
               static_cast<std::streamsize>(clip.size()));
    const QString started = QDir::currentPath();
    QDir::setCurrent(folder.path());
    Program playing(*qApp, "calcolo");
    playing.CreateForms();
    QDir::setCurrent(started);
    const TAnimate* flame = playing.Form1().Animate1;
    EXPECT_TRUE(flame->Active());
    EXPECT_EQ(flame->geometry(), picture->geometry());
}

}  // namespace
