// SPDX-License-Identifier: MIT
// The main window at the screen setting the run was started with: every
// control where the layout puts it, scaled by one ratio; every caption with
// room for its text; no control over another; five rows of factors in view.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QXmlStreamReader>
#include <map>

#include "app/Program.h"
#include "app/TorvelaMainUnit.h"

namespace {

// The geometry of every control as the layout file gives it.
std::map<QString, QRect> DesignedGeometry() {
    QFile file(QStringLiteral(CALCOLO_MAIN_LAYOUT));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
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
    ScalingTest() : program_(*qApp, "calcolo"), designed_(DesignedGeometry()) {
        program_.CreateForms();
        program_.ShowMainForm();
        QApplication::processEvents();
    }

    TForm1& Form() { return program_.Form1(); }
    QWidget* Control(const QString& name) { return Form().findChild<QWidget*>(name); }
    double Ratio() { return Form().width() / double(designed_.at("Form1").width()); }

    Program program_;
    std::map<QString, QRect> designed_;
};

TEST_F(ScalingTest, TextFollowsThePixelsPerInch) {
    EXPECT_EQ(Form().font().pixelSize(), qRound(8 * Form().logicalDpiY() / 72.0));
    const double expected = Form().logicalDpiY() / 96.0;
    EXPECT_NEAR(Ratio(), expected, 0.1 * expected);
}

TEST_F(ScalingTest, EveryControlIsWhereTheLayoutPutsItScaledByOneRatio) {
    const double ratio = Ratio();
    for (const auto& [name, rect] : designed_) {
        if (name == u"Form1") continue;
        SCOPED_TRACE(name.toStdString());
        QWidget* control = Control(name);
        ASSERT_NE(control, nullptr);
        const QRect at = control->geometry();
        EXPECT_NEAR(at.x(), rect.x() * ratio, 1);
        EXPECT_NEAR(at.y(), rect.y() * ratio, 1);
        // Labels size themselves to their captions; the picture and the
        // animation keep their pictures' sizes.
        if (name.startsWith(u"Label") || name == u"Animate1") continue;
        EXPECT_NEAR(at.width(), rect.width() * ratio, 1);
        EXPECT_NEAR(at.height(), rect.height() * ratio, 1);
    }
}

TEST_F(ScalingTest, EveryCaptionHasRoomForItsText) {
    for (auto* label : Form().findChildren<TLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text()));
        EXPECT_GE(label->height(), metrics.height());
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
    }
    for (auto* button : Form().findChildren<TButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_GE(button->width(), button->sizeHint().width() - 10);
        EXPECT_GE(button->height(), QFontMetrics(button->font()).height() + 4);
    }
    for (auto* field : Form().findChildren<QWidget*>()) {
        if (!dynamic_cast<TEdit*>(field) && !dynamic_cast<TComboBox*>(field)) continue;
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_GE(field->height(), QFontMetrics(field->font()).height() + 4);
    }
}

TEST_F(ScalingTest, NoControlLiesOverAnother) {
    QList<QWidget*> controls;
    for (const auto& [name, rect] : designed_) {
        if (name != u"Form1") controls.append(Control(name));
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

TEST_F(ScalingTest, FiveRowsOfFactorsAreInView) {
    TCheckListBox* list = Form().CheckListBox1;
    EXPECT_GE(list->RowHeight(), QFontMetrics(list->font()).height());
    EXPECT_GE(list->viewport()->height(), 5 * list->RowHeight());
    EXPECT_LT(list->viewport()->height(), 6 * list->RowHeight());
}

}  // namespace
