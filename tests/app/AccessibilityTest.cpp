// SPDX-License-Identifier: MIT
// A screen reader's view of calcolo: every field is named after the
// label beside it (or its unit, or its group) whatever it holds, read-only
// fields say so, the factors' marks are exposed, the pictures are named
// graphics, and each window a person opens is in the tree as a plain Qt
// program's would be.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <optional>

#include "app/CalculationCompartment.h"
#include "app/CompartmentUnit.h"
#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "compartment/CodeTables.h"
#include "tests/app/ItalianLocale.h"
#include "tests/widgets/ActiveWindow.h"

namespace {

struct FieldCase {
    const char* control;
    const char* name;
    bool readOnly;
    const char* text;  // what the field is given to hold first; none for the list
};

const FieldCase kFields[] = {
    {"ComboBox1", "Destinazione d'uso del locale:", false, "Alberghi"},
    {"ComboBox3", "Materiali presenti nel locale:", false, "Abiti"},
    {"Edit7", "Quantità:", false, "12"},
    {"Edit8", "Sup. locale, mq:", false, "30"},
    {"Edit1", "MJ/mq", true, "340,00"},
    {"Edit2", "Kg/mq di legna standard", true, "18,40"},
    {"CheckListBox1", "Fattori di influenza", false, nullptr},
    {"Edit3", "Indice di valutazione:", true, "-12,00"},
    {"Edit4", "Coefficiente di riduzione:", true, "0,57"},
    {"Edit5", "Classe del locale:", true, "10,49"},
    {"ComboBox2", "Caratteristiche del locale:", false, "Resistenza meccanica"},
    {"Edit6", "Resistenza al fuoco", true, "REI 15"},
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

    ItalianLocale locale_;
    Program program_;
};

// A combo box is named after its label also while it shows an item, which
// is its value.
TEST_F(AccessibilityTest, EveryFieldHasTheNameOfItsLabelWhateverItHolds) {
    TForm1& form = program_.Form1();
    // The handlers the edit boxes' writes run may find these figures wrong
    // together; only the names matter here. The combo boxes come last, so
    // that no handler empties them.
    program_.Application().SetErrorPresenter([](const std::string&) {});
    auto control = [&form](const FieldCase& field) {
        return form.findChild<QWidget*>(QString::fromLatin1(field.control));
    };
    for (const FieldCase& field : kFields)
        if (auto* edit = dynamic_cast<TEdit*>(control(field))) edit->SetText(field.text);
    for (const FieldCase& field : kFields)
        if (auto* box = dynamic_cast<TComboBox*>(control(field))) box->SetText(field.text);
    for (const FieldCase& field : kFields) {
        SCOPED_TRACE(field.control);
        QAccessibleInterface* accessible = Of(field.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), field.name);
        EXPECT_EQ(accessible->state().readOnly, field.readOnly);
        if (field.text && accessible->role() == QAccessible::ComboBox) {
            EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), field.text);
        }
    }
}

TEST_F(AccessibilityTest, TheFlameAndThePictureAreNamedGraphics) {
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {"Animate1", QAccessible::Animation, "Fiamma"},
        {"Image1", QAccessible::Graphic, "Immagine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* accessible = Of(c.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name);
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

// The design fire load's window: each field by its label (or, where the
// label is a symbol, a name of its own), the risk classes with their
// descriptions, the table and the editors of its cells by what they hold.
TEST_F(AccessibilityTest, TheDesignFireLoadsFieldsAreNamed) {
    program_.ShowMainForm();
    program_.Compartment().Show();
    TCompartmentForm& form = *program_.Compartment().FormIfMade();
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
        bool readOnly;
    } cases[] = {
        {"CompartmentName", QAccessible::EditableText, "Nome:", false},
        {"GrossArea", QAccessible::EditableText, "Superficie lorda A, m²:", false},
        {"RiskII", QAccessible::RadioButton, "Classe di rischio II", false},
        {"FireControl", QAccessible::ComboBox, "Controllo dell'incendio:", false},
        {"Measure9", QAccessible::CheckBox, "δn9 (0,85) Rivelazione ed allarme, livello III",
         false},
        {"LoadSource", QAccessible::ComboBox, "Origine di qf:", false},
        {"DesignerValue", QAccessible::EditableText, "Valore del progettista, MJ/m²:", false},
        {"DesignerReason", QAccessible::EditableText, "Motivazione:", false},
        {"Inventory", QAccessible::Table, "Inventario dei materiali", false},
        {"DeleteRow", QAccessible::Button, "Elimina riga", false},
        {"TotalEnergy", QAccessible::EditableText, "Energia totale, MJ", true},
        {"FireLoad", QAccessible::EditableText, "Carico d'incendio specifico qf, MJ/m²", true},
        {"AreaFactor", QAccessible::EditableText, "δq1", true},
        {"ProtectionFactor", QAccessible::EditableText, "δn", true},
        {"DesignFireLoad", QAccessible::EditableText,
         "Carico d'incendio specifico di progetto qf,d, MJ/m²", true},
        {"LevelTwoClass", QAccessible::EditableText, "Classe minima, livello di prestazione II",
         true},
        {"WoodEquivalent", QAccessible::EditableText, "Legna standard equivalente, kg/m²", true},
        {"CloseButton", QAccessible::Button, "Chiudi", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
            form.findChild<QWidget*>(QString::fromLatin1(c.control)));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name);
        if (c.role == QAccessible::EditableText) {
            EXPECT_EQ(accessible->state().readOnly, c.readOnly);
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.RiskI)
                  ->text(QAccessible::Description)
                  .toStdString(),
              compartment::RiskClasses[0].description);
    // The edit of a cell, named by its column and row.
    Reactivate(form);
    form.Inventory->setCurrentIndex(form.Inventory->model()->index(0, 4));
    form.Inventory->setFocus(Qt::MouseFocusReason);
    form.Inventory->edit(form.Inventory->currentIndex());
    QAccessibleInterface* editor =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->role(), QAccessible::ComboBox);
    EXPECT_EQ(editor->text(QAccessible::Name).toStdString(), "Fattore m, riga 1");
}

// What a screen reader is told of a window while it is open: its role, its
// name, and whether the application holds it (Qt's own dialogs are windows
// of the application; a menu is the application's child, though not in its
// list of windows).
struct Seen {
    QAccessible::Role role;
    std::string name;
    bool inApplication;
};

std::optional<Seen> SeenWhileOpen(const std::function<void()>& open) {
    std::optional<Seen> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown) shown = QApplication::activeModalWidget();
        if (!shown || seen) return;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(shown);
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        const bool listed = application->indexOfChild(window) >= 0;
        seen = Seen{window->role(), window->text(QAccessible::Name).toStdString(),
                    listed || window->parent() == application};
        shown->close();
    });
    watch.start(0);
    open();
    QCoreApplication::processEvents();
    return seen;
}

TEST_F(AccessibilityTest, EachWindowAPersonOpensIsInTheTree) {
    program_.InstallCommands();
    program_.ShowMainForm();
    TForm1& form = program_.Form1();
    QAction* open = nullptr;
    for (QAction* action : form.actions())
        if (action->text() == u"&Apri…") open = action;
    ASSERT_NE(open, nullptr);
    const struct {
        const char* name;
        std::function<void()> open;
        QAccessible::Role role;
        const char* title;
    } cases[] = {
        {"the About dialog", [&] { form.Button1->click(); }, QAccessible::Dialog,
         "Calcolo - Calcolo del carico d'incendio"},
        {"the file dialog", [&] { open->trigger(); }, QAccessible::Dialog, "Apri calcolo"},
        {"the commands' menu", [&] { QTest::keyClick(form.Edit7, Qt::Key_F10, Qt::ShiftModifier); },
         QAccessible::PopupMenu, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reactivate(form);
        form.Edit7->setFocus(Qt::MouseFocusReason);
        const std::optional<Seen> seen = SeenWhileOpen(c.open);
        if (!seen) {
            ADD_FAILURE() << "not opened";
            continue;
        }
        EXPECT_EQ(seen->role, c.role);
        EXPECT_EQ(seen->name, c.title);
        EXPECT_TRUE(seen->inApplication);
    }
}

}  // namespace
