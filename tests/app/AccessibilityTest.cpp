// SPDX-License-Identifier: MIT
// A screen reader's view of the main window: every field is named after the
// label beside it (or its unit, or its group), read-only fields say so, and
// the factors' marks are exposed.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>

#include "app/Program.h"
#include "app/TorvelaMainUnit.h"

namespace {

struct FieldCase {
    const char* control;
    const char* name;
    bool readOnly;
};

const FieldCase kFields[] = {
    {"ComboBox1", "Destinazione d'uso del locale:", false},
    {"ComboBox3", "Materiali presenti nel locale:", false},
    {"Edit7", "Quantità:", false},
    {"Edit8", "Sup. locale, mq:", false},
    {"Edit1", "MJ/mq", true},
    {"Edit2", "Kg/mq di legna standard", true},
    {"CheckListBox1", "Fattori di influenza", false},
    {"Edit3", "Indice di valutazione:", true},
    {"Edit4", "Coefficiente di riduzione:", true},
    {"Edit5", "Classe del locale:", true},
    {"ComboBox2", "Caratteristiche del locale:", false},
    {"Edit6", "Resistenza al fuoco", true},
};

class AccessibilityTest : public ::testing::Test {
protected:
    AccessibilityTest() : program_(*qApp, "calcolo") {
        program_.CreateForms();
        QAccessible::setActive(true);
    }

    QAccessibleInterface* Of(const char* control) {
        return QAccessible::queryAccessibleInterface(
            program_.Form1().findChild<QWidget*>(QString::fromLatin1(control)));
    }

    Program program_;
};

TEST_F(AccessibilityTest, EveryFieldHasTheNameOfItsLabel) {
    for (const FieldCase& field : kFields) {
        SCOPED_TRACE(field.control);
        QAccessibleInterface* accessible = Of(field.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), field.name);
        EXPECT_EQ(accessible->state().readOnly, field.readOnly);
    }
}

TEST_F(AccessibilityTest, TheQuantityIsNamedAfterTheUnitShown) {
    program_.Form1().Label11->SetCaption("Quantità, Kg:");
    EXPECT_EQ(Of("Edit7")->text(QAccessible::Name).toStdString(), "Quantità, Kg:");
}

TEST_F(AccessibilityTest, TheFactorsExposeTheirMarks) {
    TCheckListBox* list = program_.Form1().CheckListBox1;
    list->SetChecked(27, true);
    QAccessibleInterface* accessible = Of("CheckListBox1");
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->tableInterface(), nullptr);
    QAccessibleInterface* ticked = accessible->tableInterface()->cellAt(27, 0);
    QAccessibleInterface* unticked = accessible->tableInterface()->cellAt(26, 0);
    ASSERT_NE(ticked, nullptr);
    ASSERT_NE(unticked, nullptr);
    EXPECT_TRUE(ticked->state().checkable);
    EXPECT_TRUE(ticked->state().checked);
    EXPECT_FALSE(unticked->state().checked);
    EXPECT_EQ(ticked->text(QAccessible::Name).toStdString(),
              " Guardiania con tel. ad avviso automatico e impianto int. a idranti");
}

}  // namespace
