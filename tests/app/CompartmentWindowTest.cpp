// SPDX-License-Identifier: MIT
// The window of the design fire load as part of the calculation: made on
// first use only, one per main window, hidden when closed; the figures it
// shows and a snapshot of it holds are those the core computes from its
// texts; and the calculation's file sees its changes, before the window is
// made and after.
#include <gtest/gtest.h>
#include <QApplication>
#include <QtTest/QTest>

#include "app/CalculationCompartment.h"
#include "app/CalculationFile.h"
#include "app/CompartmentUnit.h"
#include "app/InventoryModel.h"
#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "document/CompartmentSnapshot.h"
#include "fireload/NumberSeparators.h"
#include "tests/app/ItalianLocale.h"
#include "tests/widgets/ActiveWindow.h"

namespace {

using fireload::kItalianSeparators;

// Compartments the window is given: each fault the figures can show, and
// rows ignored, invalid and valid in turn.
compartment::CompartmentInput Input(std::string area, std::string risk,
                                    compartment::LoadSource source,
                                    std::vector<compartment::InventoryRowTexts> rows) {
    compartment::CompartmentInput input;
    input.fields.name = "Deposito";
    input.fields.area = std::move(area);
    input.fields.riskClass = std::move(risk);
    input.fields.source = source;
    input.fields.designerValue = "640,5";
    input.fields.designerReason = "Stima";
    input.fields.fireControl = 4;
    input.fields.measures = {false, true, false, true};
    input.rows = std::move(rows);
    return input;
}

const compartment::LoadSource kInventory{};
const compartment::LoadSource kOffices{compartment::LoadSourceKind::Activity, 4};
const compartment::LoadSource kDesigner{compartment::LoadSourceKind::DesignerValue, 0};

const compartment::InventoryRowTexts kWood{"Legno standard", "1.000", "kg", "18,48", "0,80", "1"};
const compartment::InventoryRowTexts kBlank{"", " ", "kg", "", "1,00", "1"};
const compartment::InventoryRowTexts kNoQuantity{"Abiti", "", "kg", "21,00", "1,00", "0,85"};

const compartment::CompartmentInput kInputs[] = {
    Input("600", "II", kInventory, {kWood}),
    Input("2.500", "III", kInventory, {kBlank, kWood, kNoQuantity}),
    Input("1.", "I", kInventory, {kWood}),
    Input("450", "IV", kOffices, {kNoQuantity}),
    Input("10000", "I", kDesigner, {}),
    Input("0", "", kInventory, {}),
};

class CompartmentWindowTest : public ::testing::Test {
protected:
    CompartmentWindowTest() : program_(*qApp, "calcolo") {
        program_.CreateForms();
        program_.ShowMainForm();
        Reactivate(program_.Form1());
    }

    CalculationCompartment& Compartment() { return program_.Compartment(); }
    TCompartmentForm& Opened() {
        QTest::keyClick(program_.Form1().Edit7, Qt::Key_G, Qt::ControlModifier);
        TCompartmentForm* form = Compartment().FormIfMade();
        if (!form) throw std::runtime_error("Ctrl+G made no window");
        Reactivate(*form);
        return *form;
    }
    // What the file would save: the calculation's compartment.
    document::CompartmentSnapshot Saved() { return program_.File().Snapshot().compartment; }

    ItalianLocale locale_;
    Program program_;
};

TEST_F(CompartmentWindowTest, IsMadeOnFirstUseOnceAndClosingOnlyHidesIt) {
    EXPECT_EQ(Compartment().FormIfMade(), nullptr);
    EXPECT_EQ(program_.Form1().findChild<QWidget*>(QStringLiteral("CompartmentForm")), nullptr);
    TCompartmentForm& form = Opened();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.parentWidget(), &program_.Form1());
    EXPECT_EQ(form.windowModality(), Qt::NonModal);
    EXPECT_EQ(form.windowTitle().toStdString(), "Carico d'incendio di progetto");
    form.GrossArea->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(form.GrossArea, "75");
    QTest::mouseClick(form.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Compartment().FormIfMade(), &form);
    Reactivate(program_.Form1());
    EXPECT_EQ(&Opened(), &form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.GrossArea->Text(), "75");
}

// The window shows, and a snapshot of the calculation holds, exactly what
// document::Computed gives for the texts: before the window is made, once
// it shows a compartment put in place, and after a cell is edited (one row
// evaluated again, then the totals).
TEST_F(CompartmentWindowTest, ASnapshotHoldsTheFiguresComputedFromTheTexts) {
    for (const compartment::CompartmentInput& input : kInputs) {
        SCOPED_TRACE(input.fields.area + " " + input.fields.riskClass);
        if (!Compartment().FormIfMade()) {
            Compartment().Put(input);
            EXPECT_EQ(Saved(), document::Computed(input, kItalianSeparators));
            Opened();
        }
        TCompartmentForm& form = *Compartment().FormIfMade();
        Compartment().Put(input);
        EXPECT_EQ(form.Input(), input);
        EXPECT_EQ(Saved(), document::Computed(input, kItalianSeparators));
        EXPECT_EQ(form.DesignFireLoad->Text(), Saved().figures.figures.designFireLoad);
        form.Model().SetCell(form.Model().BlankRow(), InventoryModel::Material, "Carbone");
        form.Model().SetCell(0, InventoryModel::Quantity, "12,5");
        EXPECT_EQ(Saved(), document::Computed(form.Input(), kItalianSeparators));
    }
}

TEST_F(CompartmentWindowTest, TheTitleMarksAChangeOfTheCompartmentAndNewClearsIt) {
    TCompartmentForm& form = Opened();
    EXPECT_FALSE(program_.File().Modified());
    form.GrossArea->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(form.GrossArea, "600");
    QCoreApplication::processEvents();
    EXPECT_TRUE(program_.File().Modified());
    EXPECT_TRUE(program_.Form1().isWindowModified());
    // New empties the compartment; the window stays open.
    program_.File().New();
    QCoreApplication::processEvents();
    EXPECT_FALSE(program_.File().Modified());
    EXPECT_FALSE(program_.Form1().isWindowModified());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Input(), compartment::CompartmentInput{});
    form.Model().SetCell(0, InventoryModel::Material, "Abiti");
    QCoreApplication::processEvents();
    EXPECT_TRUE(program_.Form1().isWindowModified());
}

// Each window is compared again when it changes, and only then: a change
// in the main window undone leaves the compartment's change marked, until
// that one is undone too.
TEST_F(CompartmentWindowTest, TheMarkKeepsEachWindowsChangeUntilThatWindowUndoesIt) {
    TCompartmentForm& form = Opened();
    TForm1& main = program_.Form1();
    const auto type = [](QWidget* field, Qt::Key key) {
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, key);
        QCoreApplication::processEvents();
    };
    type(form.GrossArea, Qt::Key_6);
    type(main.Edit8, Qt::Key_5);
    ASSERT_EQ(main.Edit8->Text(), "5");
    type(main.Edit8, Qt::Key_Backspace);
    EXPECT_TRUE(main.isWindowModified());
    type(form.GrossArea, Qt::Key_Backspace);
    EXPECT_FALSE(main.isWindowModified());
    EXPECT_FALSE(program_.File().Modified());
}

// Before the window is made the compartment is held; made, the window
// shows it, and New replaces it without opening the window.
TEST_F(CompartmentWindowTest, TheWindowShowsWhatWasHeldBeforeItWasMade) {
    Compartment().Put(kInputs[1]);
    EXPECT_TRUE(Compartment().Holds(kInputs[1]));
    EXPECT_EQ(Opened().Input(), kInputs[1]);
    QTest::mouseClick(Compartment().FormIfMade()->CloseButton, Qt::LeftButton);
    program_.File().New();
    EXPECT_FALSE(Compartment().FormIfMade()->isVisible());
    EXPECT_EQ(Compartment().Input(), compartment::CompartmentInput{});
}

}  // namespace
