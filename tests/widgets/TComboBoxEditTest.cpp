// SPDX-License-Identifier: MIT
// The combo box's other edits, program writes, picks from the list, and the
// keys and wheel that change nothing.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWheelEvent>

#include "tests/widgets/ComboBoxFixture.h"

namespace {

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Each edit leaves no item selected, so selecting all and typing the item's
// first letter again completes to it and raises the change.
TEST_F(ComboBoxTest, DeleteCutPasteAndUndoRaiseOnceAndLeaveNoItemSelected) {
    const struct {
        const char* input;
        const char* typed;  // into the empty box, before the stroke
        Stroke stroke;
        const char* text;
    } cases[] = {
        {"Delete of the selected rest", "A", {Qt::Key_Delete}, "A"},
        {"Ctrl+X of the selected rest", "A", {Qt::Key_X, Qt::ControlModifier}, "A"},
        {"Ctrl+V over the selected rest", "A", {Qt::Key_V, Qt::ControlModifier}, "Albergo"},
        {"Ctrl+Z of typed characters", "xy", {Qt::Key_Z, Qt::ControlModifier}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        box_->SetText("");
        QApplication::clipboard()->setText("lbergo");
        Type(c.typed);
        log_.clear();

        Press(c.stroke.key, c.stroke.modifiers);

        EXPECT_EQ(box_->Text(), c.text);
        EXPECT_EQ(box_->ItemIndex(), -1);
        EXPECT_EQ(log_, Log{c.text});

        log_.clear();
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("A");
        EXPECT_EQ(box_->Text(), "Alberghi");
        EXPECT_EQ(log_, Log{"Alberghi"});
    }
}

TEST_F(ComboBoxTest, DeleteChangingNothingRaisesNothing) {
    Type("Bar");
    log_.clear();

    Press(Qt::Key_Delete);

    EXPECT_EQ(box_->Text(), "Bar");
    EXPECT_EQ(box_->ItemIndex(), 4);
    EXPECT_EQ(log_, Log{});
}

TEST_F(ComboBoxTest, CutCopiesTheSelectedRest) {
    Type("Ban");
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "che");
}

TEST_F(ComboBoxTest, ProgramWriteRaisesNothingAndLeavesNoItemSelected) {
    Type("A");
    log_.clear();

    box_->SetText("Alberghi");  // the same text: nothing at all
    EXPECT_EQ(box_->ItemIndex(), 0);
    EXPECT_EQ(Selected(), "lberghi");

    box_->SetText("");
    EXPECT_EQ(box_->ItemIndex(), -1);
    box_->SetText("Banche");  // an item's text, but not put there by picking it
    EXPECT_EQ(box_->ItemIndex(), -1);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(log_, Log{});

    box_->SetText("");
    Type("A");
    EXPECT_EQ(box_->Text(), "Alberghi");
    EXPECT_EQ(box_->ItemIndex(), 0);
    EXPECT_EQ(log_, Log{"Alberghi"});
}

class ComboBoxPickTest : public ComboBoxTest {
protected:
    // Drops the list with F4 and clicks the item in it.
    void PickWithTheMouse(int item) {
        ASSERT_TRUE(Reactivate(window_));
        Press(Qt::Key_F4);
        QAbstractItemView* list = box_->view();
        ASSERT_TRUE(list->isVisible());
        const QModelIndex index = list->model()->index(item, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(index).center());
        // Closing the list leaves queued work behind (see TComboBox::Pick).
        QCoreApplication::processEvents();
        ASSERT_TRUE(Reactivate(window_));
    }
};

TEST_F(ComboBoxPickTest, PickRaisesOnceWithTheItemInTheBoxAndAllOfItSelected) {
    PickWithTheMouse(3);
    EXPECT_FALSE(box_->view()->isVisible());
    EXPECT_EQ(box_->Text(), "Banche");
    EXPECT_EQ(Selected(), "Banche");
    EXPECT_EQ(box_->ItemIndex(), 3);
    EXPECT_EQ(log_, Log{"Banche"});

    // Picking the selected item again raises again.
    PickWithTheMouse(3);
    EXPECT_EQ(Selected(), "Banche");
    EXPECT_EQ(log_, (Log{"Banche", "Banche"}));

    // So does picking an item the typing completed to, in another case.
    box_->SetText("");
    Type("c");
    log_.clear();
    PickWithTheMouse(5);
    EXPECT_EQ(box_->Text(), "Città");
    EXPECT_EQ(Selected(), "Città");
    EXPECT_EQ(log_, Log{"Città"});
}

TEST_F(ComboBoxTest, UpAndDownStepThroughTheListAsPicks) {
    const struct {
        const char* input;
        Qt::Key key;
        const char* text;
        int itemIndex;
        Log log;
    } steps[] = {
        {"Down with no item selected", Qt::Key_Down, "Alberghi", 0, {"Alberghi"}},
        {"Down", Qt::Key_Down, "Abiti", 1, {"Abiti"}},
        {"Up", Qt::Key_Up, "Alberghi", 0, {"Alberghi"}},
        {"Up at the first item", Qt::Key_Up, "Alberghi", 0, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.input);
        log_.clear();
        Press(step.key);
        EXPECT_EQ(box_->Text(), step.text);
        EXPECT_EQ(Selected(), step.text);
        EXPECT_EQ(box_->ItemIndex(), step.itemIndex);
        EXPECT_EQ(log_, step.log);
    }

    Type("C");
    log_.clear();
    Press(Qt::Key_Down);
    EXPECT_EQ(box_->Text(), "Città");
    EXPECT_EQ(box_->ItemIndex(), 5);
    EXPECT_EQ(log_, Log{});
}

TEST_F(ComboBoxTest, EnterAndEscapeChangeNothing) {
    for (const char* typed : {"A", "xyz"}) {
        SCOPED_TRACE(std::string("typed ") + typed);
        box_->SetText("");
        Type(typed);
        const std::string text = box_->Text();
        const std::string selected = Selected();
        const int itemIndex = box_->ItemIndex();
        log_.clear();

        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) Press(key);

        EXPECT_EQ(box_->Text(), text);
        EXPECT_EQ(Selected(), selected);
        EXPECT_EQ(box_->ItemIndex(), itemIndex);
        EXPECT_EQ(box_->count(), static_cast<int>(std::size(kItems)));
        EXPECT_EQ(log_, Log{});
    }
}

TEST_F(ComboBoxTest, MouseWheelPicksNothing) {
    Type("Ban");
    log_.clear();
    const QPointF at = box_->rect().center();
    for (const int delta : {-120, 120, -120}) {
        QWheelEvent wheel(at, box_->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box_, &wheel);
    }
    EXPECT_EQ(box_->Text(), "Banche");
    EXPECT_EQ(box_->ItemIndex(), 3);
    EXPECT_EQ(log_, Log{});
}

}  // namespace

// Qt keeps 32,767 characters by default and drops the rest of a paste
// without a word; the window reads the whole text.
TEST_F(ComboBoxTest, KeepsAPasteOfAnyLength) {
    const QString longText = QString(40'000, 'x');
    QApplication::clipboard()->setText(longText);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box_->lineEdit()->text(), longText);
    EXPECT_EQ(log_.size(), 1u);
}

// The classic control showed the beginning of a written text, not its tail.
TEST_F(ComboBoxTest, AWrittenTextShowsItsBeginning) {
    box_->SetText(std::string(300, 'x'));
    EXPECT_EQ(box_->lineEdit()->cursorPosition(), 0);
}
