// SPDX-License-Identifier: MIT
// The inventory's table as a person edits it from the keyboard, like a
// spreadsheet: typing starts an edit, Enter commits and moves down, Tab
// right, Delete empties a typed cell, Ctrl+Delete deletes the row, and a
// material's name completes from the catalogue's names that contain what
// is typed, in any letter case.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CalculationCompartment.h"
#include "app/CompartmentUnit.h"
#include "app/InventoryModel.h"
#include "app/Program.h"
#include "fireload/MaterialCatalogue.h"
#include "tests/app/ItalianLocale.h"
#include "tests/widgets/ActiveWindow.h"

namespace {

class InventoryTableTest : public ::testing::Test {
protected:
    InventoryTableTest() : program_(*qApp, "calcolo") {
        program_.CreateForms();
        program_.ShowMainForm();
        program_.Compartment().Show();
        form_ = program_.Compartment().FormIfMade();
        Reactivate(*form_);
        view()->setFocus(Qt::MouseFocusReason);
    }

    InventoryView* view() { return form_->Inventory; }
    InventoryModel& model() { return form_->Model(); }
    void GoTo(int row, InventoryModel::Column column) {
        view()->setCurrentIndex(model().index(row, column));
    }
    // Keys go where a person's would: to an open list of completions, else
    // to the control with the focus.
    static QWidget* KeyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        return QApplication::focusWidget();
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }
    static void Type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClicks(KeyTarget(), QString(QChar(*c)));
    }
    std::pair<int, int> Current() {
        return {view()->currentIndex().row(), view()->currentIndex().column()};
    }

    ItalianLocale locale_;
    Program program_;
    TCompartmentForm* form_ = nullptr;
};

TEST_F(InventoryTableTest, TypingStartsAnEditThatEnterCommitsMovingDown) {
    GoTo(0, InventoryModel::Material);
    Type("Legno standard");
    Press(Qt::Key_Return);
    EXPECT_EQ(model().Text(0, InventoryModel::Material), "Legno standard");
    EXPECT_EQ(model().Text(0, InventoryModel::Heat), "18,48");
    EXPECT_EQ(Current(), std::make_pair(1, int(InventoryModel::Material)));
    // Outside an edit, Enter only moves down.
    GoTo(0, InventoryModel::Quantity);
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(), std::make_pair(1, int(InventoryModel::Quantity)));
    // Escape leaves the cell as it was.
    GoTo(0, InventoryModel::Heat);
    Type("99");
    Press(Qt::Key_Escape);
    EXPECT_EQ(model().Text(0, InventoryModel::Heat), "18,48");
}

TEST_F(InventoryTableTest, TabCommitsMovingRightAndFromPsiToTheNextRowsMaterial) {
    GoTo(0, InventoryModel::Material);
    Type("Abiti");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Current(), std::make_pair(0, int(InventoryModel::Quantity)));
    Type("12");
    Press(Qt::Key_Tab);
    EXPECT_EQ(model().Text(0, InventoryModel::Quantity), "12");
    EXPECT_EQ(Current(), std::make_pair(0, int(InventoryModel::Unit)));
    GoTo(0, InventoryModel::Limitation);
    Press(Qt::Key_F2);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Current(), std::make_pair(1, int(InventoryModel::Material)));
    Press(Qt::Key_F2);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Current(), std::make_pair(0, int(InventoryModel::Limitation)));
}

// A character typed on a choice's cell chooses the first choice it begins.
TEST_F(InventoryTableTest, ATypedCharacterChoosesAFactor) {
    GoTo(0, InventoryModel::Combustion);
    Type("0");
    EXPECT_EQ(model().Text(0, InventoryModel::Combustion), "0,80");
    EXPECT_EQ(model().Text(0, InventoryModel::Limitation), "1");
    EXPECT_EQ(QApplication::focusWidget(), view());  // no edit open
}

TEST_F(InventoryTableTest, DeleteEmptiesATypedCellAndCtrlDeleteDeletesTheRow) {
    model().SetCell(0, InventoryModel::Material, "Abiti");
    model().SetCell(0, InventoryModel::Quantity, "5");
    model().SetCell(1, InventoryModel::Material, "Carta in pacchi");
    GoTo(0, InventoryModel::Quantity);
    Press(Qt::Key_Delete);
    EXPECT_EQ(model().Text(0, InventoryModel::Quantity), "");
    // A choice is changed by choosing, not emptied.
    GoTo(0, InventoryModel::Combustion);
    Press(Qt::Key_Delete);
    EXPECT_EQ(model().Text(0, InventoryModel::Combustion), "1,00");
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(model().BlankRow(), 1);
    EXPECT_EQ(model().Text(0, InventoryModel::Material), "Carta in pacchi");
    EXPECT_EQ(Current(), std::make_pair(0, int(InventoryModel::Combustion)));
    // The blank last row stays.
    GoTo(1, InventoryModel::Material);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(model().BlankRow(), 1);
}

std::vector<std::string> CatalogueNamesContaining(std::string_view part) {
    std::vector<std::string> names;
    const QString wanted = QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
    for (const fireload::Material& material : fireload::MaterialCatalogue) {
        const QString name =
            QString::fromUtf8(material.name.data(), static_cast<qsizetype>(material.name.size()));
        if (name.contains(wanted, Qt::CaseInsensitive)) names.push_back(name.toStdString());
    }
    return names;
}

TEST_F(InventoryTableTest, AMaterialCompletesFromAnyPartOfTheNameInAnyCase) {
    GoTo(0, InventoryModel::Material);
    Type("LEGNO");
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    QCompleter* completer = edit->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_TRUE(completer->popup()->isVisible());
    std::vector<std::string> offered;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
        offered.push_back(
            completer->completionModel()->index(row, 0).data().toString().toStdString());
    const std::vector<std::string> expected = CatalogueNamesContaining("legno");
    EXPECT_EQ(offered, expected);
    ASSERT_GE(expected.size(), 2u);
    // The second completion highlighted, Enter commits it.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(model().Text(0, InventoryModel::Material), expected[1]);
    EXPECT_EQ(QApplication::focusWidget(), view());  // no edit open
}

// "Carbone" begins other names too: Enter commits what was typed, and only
// the exact name fills the catalogue's unit and H.
TEST_F(InventoryTableTest, EnterCommitsTheTypedNameWhenNoCompletionIsHighlighted) {
    GoTo(0, InventoryModel::Material);
    Type("Carbone");
    Press(Qt::Key_Return);
    EXPECT_EQ(model().Text(0, InventoryModel::Material), "Carbone");
    EXPECT_EQ(model().Text(0, InventoryModel::Heat), "35,00");
    GoTo(1, InventoryModel::Material);
    Type("carbone");
    Press(Qt::Key_Return);
    EXPECT_EQ(model().Text(1, InventoryModel::Material), "carbone");
    EXPECT_EQ(model().Text(1, InventoryModel::Heat), "");
    EXPECT_FALSE(model().UnitIsFixed(1));
}

}  // namespace
