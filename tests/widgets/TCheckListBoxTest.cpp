// SPDX-License-Identifier: MIT
#include "widgets/TCheckListBox.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "tests/widgets/ActiveWindow.h"

namespace {

// A 400x120 window holds a 372x79 list of 40 items, far more than fit, so the list scrolls.
// OnClickCheck logs which items are ticked at the moment it is raised, so each entry shows the
// state after the toggle.
class TCheckListBoxTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    void SetUp() override {
        window_.resize(400, 120);
        list_ = new TCheckListBox(&window_);
        list_->setGeometry(11, 20, 372, 79);
        names_.reserve(40);
        // Each name begins with a space, the way the items are listed.
        for (int item = 0; item < 40; ++item) names_.push_back(" Fattore " + std::to_string(item));
        list_->SetItems({names_.begin(), names_.end()});
        list_->OnClickCheck = [this](QObject* sender) {
            EXPECT_EQ(sender, list_);
            log_.push_back("ticked " + Ticked());
        };
        ASSERT_TRUE(ShowActive(window_));
        list_->setFocus(Qt::OtherFocusReason);
    }

    // Joins the indices of the ticked items with commas in list order, so items 2 and 4 give "2,4"
    // and no ticks give an empty string.
    std::string Ticked() const {
        std::string ticked;
        for (int item = 0; item < list_->count(); ++item) {
            if (!list_->Checked(item)) continue;
            if (!ticked.empty()) ticked += ',';
            ticked += std::to_string(item);
        }
        return ticked;
    }

    // A point of an item's row, x pixels from the row's left edge.
    QPoint InRow(int item, int x) const {
        // The check cell's rectangle gives both the row's left edge and its vertical middle, so x
        // counts from the start of the cell.
        const QRect cell = list_->CheckCellRect(item);
        return {cell.left() + x, cell.center().y()};
    }

    void Click(int item, int x) {
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::NoModifier, InRow(item, x));
    }

    // A double click as the platform reports it: press, release, press,
    // release in quick succession, from which Qt makes the double click.
    void DoubleClick(int item, int x) {
        QWindow* handle = window_.windowHandle();
        // The point is mapped from viewport to window coordinates, because events sent to the
        // QWindow are placed in the window's own coordinates.
        const QPoint at = list_->viewport()->mapTo(&window_, InRow(item, x));
        QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    }

    QWidget window_;
    TCheckListBox* list_ = nullptr;
    std::vector<std::string> names_;
    Log log_;
};

TEST_F(TCheckListBoxTest, PressInsideTheCheckBoxCellTogglesAndSelects) {
    const struct {
        int x;              // from the row's left edge; the cell is 15 pixels wide
        const char* event;  // what OnClickCheck found, or nullptr when not raised
    } cases[] = {{0, "ticked 1"}, {7, "ticked 1,2"}, {14, "ticked 1,2,3"},
                 {15, nullptr},   {16, nullptr},     {150, nullptr}};
    // Each case clicks the next item, 1 to 6, and ticks are never cleared. So the ticks at x 0, 7
    // and 14 add up to "1,2,3", and from x 15, one pixel past the cell, only the selection moves.
    int item = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        log_.clear();
        Click(++item, c.x);
        EXPECT_EQ(list_->ItemIndex(), item);
        EXPECT_EQ(list_->Checked(item), c.event != nullptr);
        EXPECT_EQ(log_, c.event ? Log{c.event} : Log{});
    }
}

// The ticks go 4 on, 2 on, then 4 off, and the selection follows the last press.
TEST_F(TCheckListBoxTest, EachPressTogglesTheMarkBackAndForth) {
    Click(4, 7);
    Click(2, 7);
    Click(4, 7);
    EXPECT_EQ(log_, (Log{"ticked 4", "ticked 2,4", "ticked 2"}));
    EXPECT_EQ(list_->ItemIndex(), 4);
}

TEST_F(TCheckListBoxTest, DoubleClickInsideTheCellTogglesTwice) {
    DoubleClick(3, 7);
    // The double click's two presses each toggle item 3, and the second leaves nothing ticked,
    // logged as "ticked " with an empty list.
    EXPECT_EQ(log_, (Log{"ticked 3", "ticked "}));
    EXPECT_FALSE(list_->Checked(3));
    EXPECT_EQ(list_->ItemIndex(), 3);

    log_.clear();
    // At x 60, outside the cell, a double click selects the item and ticks nothing.
    DoubleClick(1, 60);
    EXPECT_EQ(log_, Log{});
    EXPECT_EQ(list_->ItemIndex(), 1);
}

TEST_F(TCheckListBoxTest, SpaceTogglesTheSelectedItemOnly) {
    // With no item selected (ItemIndex -1), Space has nothing to toggle and raises nothing.
    QTest::keyClick(list_, Qt::Key_Space);
    EXPECT_EQ(log_, Log{});
    EXPECT_EQ(list_->ItemIndex(), -1);

    // A press outside the cell selects item 2 without ticking it. Space ticks 2, Down moves to 3,
    // and two Spaces tick 3 and then untick it.
    Click(2, 60);
    QTest::keyClick(list_, Qt::Key_Space);
    QTest::keyClick(list_, Qt::Key_Down);
    QTest::keyClick(list_, Qt::Key_Space);
    QTest::keyClick(list_, Qt::Key_Space);
    EXPECT_EQ(log_, (Log{"ticked 2", "ticked 2,3", "ticked 2"}));
    EXPECT_EQ(list_->ItemIndex(), 3);
}

TEST_F(TCheckListBoxTest, ArrowKeysOnlyMoveTheSelection) {
    Click(5, 60);
    const struct {
        Qt::Key key;
        int itemIndex;
    } steps[] = {{Qt::Key_Down, 6}, {Qt::Key_Down, 7}, {Qt::Key_Up, 6}, {Qt::Key_Up, 5}};
    for (const auto& step : steps) {
        QTest::keyClick(list_, step.key);
        EXPECT_EQ(list_->ItemIndex(), step.itemIndex);
    }
    EXPECT_EQ(Ticked(), "");
    EXPECT_EQ(log_, Log{});
}

// Marks set by the program change the ticks but never raise OnClickCheck.
TEST_F(TCheckListBoxTest, ProgramChangeOfAMarkRaisesNothing) {
    list_->SetChecked(7, true);
    list_->SetChecked(9, true);
    list_->SetChecked(7, false);
    EXPECT_EQ(Ticked(), "9");
    EXPECT_EQ(log_, Log{});
}

TEST_F(TCheckListBoxTest, RowsAreFifteenPixelsHighAndFiveAreInView) {
    const QRect view = list_->viewport()->rect();
    int inView = 0;
    for (int item = 0; item < list_->count(); ++item) {
        const QRect row = list_->visualItemRect(list_->item(item));
        EXPECT_EQ(row.height(), 15) << "item " << item;
        // A row counts as in view only when the viewport holds all of it, so a part-shown sixth
        // row is not counted.
        if (view.contains(row)) ++inView;
    }
    EXPECT_EQ(inView, 5);
    // With 40 rows and five in view, the scroll bar must be shown.
    EXPECT_TRUE(list_->verticalScrollBar()->isVisible());
}

// Scaled by any ratio, the list still shows five whole rows and nothing of a
// sixth, keeping within two pixels of its scaled height; its check boxes
// grow by the same ratio.
TEST(TCheckListBoxScale, FiveWholeRowsFillTheScaledList) {
    for (double ratio : {1.0, 1.18, 1.25, 1.4545, 1.6, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        TCheckListBox list;
        // The list is resized to the scaled size before ChangeScale, as a layout scaling the
        // window would leave it.
        list.resize(qRound(372 * ratio), qRound(79 * ratio));
        list.ChangeScale(ratio);
        // The inner height is exactly five rows, leaving no room for part of a sixth.
        EXPECT_EQ(list.height() - 2 * list.frameWidth(), 5 * list.RowHeight());
        EXPECT_NEAR(list.height(), qRound(79 * ratio), 2);
        EXPECT_NEAR(list.RowHeight(), 15 * ratio, 1);
        // The check box is rounded from 13 pixels times the ratio, so 1.4545 gives 18.9, rounded
        // to 19.
        EXPECT_EQ(list.CheckBoxSize(), qRound(13 * ratio));
    }
}

}  // namespace
