// SPDX-License-Identifier: MIT
// The combo box's automatic completion and its Backspace.
#include <QLineEdit>

#include "tests/widgets/ComboBoxFixture.h"

namespace {

TEST_F(ComboBoxTest, TypingCompletesToTheFirstItemBeginningWithTheText) {
    const struct {
        const char* typed;  // into the empty box, one key each
        const char* text;
        const char* selected;
        int itemIndex;
        Log log;
    } cases[] = {
        {"A", "Alberghi", "lberghi", 0, {"Alberghi"}},
        // The typed characters keep their case; the rest is the item's.
        {"a", "alberghi", "lberghi", 0, {"alberghi"}},
        // A letter in another case changes the shown text: the change is raised.
        {"AL", "ALberghi", "berghi", 0, {"Alberghi", "ALberghi"}},
        // In list order: "Abiti" comes before "abaco".
        {"ab", "abiti", "iti", 1, {"alberghi", "abiti"}},
        {"ABA", "ABAco", "co", 2, {"Alberghi", "ABiti", "ABAco"}},
        // Consecutive keys completing to the same item raise nothing more.
        {"Alberghi", "Alberghi", "", 0, {"Alberghi"}},
        {"Ba", "Banche", "nche", 3, {"Banche"}},
        {"Bar", "Bar", "", 4, {"Banche", "Bar"}},
        {"CITTÀ", "CITTÀ", "", 5, {"Città", "CIttà", "CITtà", "CITTà", "CITTÀ"}},
        // A character that completes nothing replaces the selected rest.
        {"Az", "Az", "", -1, {"Alberghi", "Az"}},
        {"Abz", "Abz", "", -1, {"Alberghi", "Abiti", "Abz"}},
        {"x", "x", "", -1, {"x"}},
        {"xA", "xA", "", -1, {"x", "xA"}},
        {" ", " ", "", -1, {" "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed ") + c.typed);
        box_->SetText("");
        log_.clear();
        Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(box_->Text(), c.text);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(box_->ItemIndex(), c.itemIndex);
        EXPECT_EQ(log_, c.log);
    }
}

TEST_F(ComboBoxTest, CharacterCompletingNothingIsEnteredAtTheCaret) {
    Type("xyz");
    box_->lineEdit()->setCursorPosition(1);
    log_.clear();

    Type("q");

    EXPECT_EQ(box_->Text(), "xqyz");
    EXPECT_EQ(box_->lineEdit()->cursorPosition(), 2);
    EXPECT_EQ(box_->ItemIndex(), -1);
    EXPECT_EQ(log_, Log{"xqyz"});
}

// With nothing selected the whole text, not the text before the caret, is
// looked up.
TEST_F(ComboBoxTest, CompletionLooksUpTheWholeTextWhenNothingIsSelected) {
    Type("Al");
    Press(Qt::Key_Backspace);  // "Al", nothing selected
    box_->lineEdit()->setCursorPosition(0);
    log_.clear();

    Type("b");

    EXPECT_EQ(box_->Text(), "Alberghi");
    EXPECT_EQ(Selected(), "erghi");
    EXPECT_EQ(box_->ItemIndex(), 0);
    EXPECT_EQ(log_, Log{"Alberghi"});
}

TEST_F(ComboBoxTest, BackspaceDeletesLeavesNoItemSelectedAndAlwaysRaises) {
    const struct {
        const char* input;
        const char* typed;  // into the empty box
        int caret;          // -1: as the typing left it
        const char* text;
        Log log;
    } cases[] = {
        {"selected rest of a completion", "A", -1, "A", {"A"}},
        {"character before the caret", "Abz", -1, "Ab", {"Ab"}},
        {"character inside the text", "Abz", 1, "bz", {"bz"}},
        {"caret at the start of a completed item", "Bar", 0, "Bar", {"Bar"}},
        {"empty box", "", -1, "", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        box_->SetText("");
        Type(QString::fromUtf8(c.typed));
        if (c.caret >= 0) box_->lineEdit()->setCursorPosition(c.caret);
        log_.clear();

        Press(Qt::Key_Backspace);

        EXPECT_EQ(box_->Text(), c.text);
        EXPECT_EQ(box_->ItemIndex(), -1);
        EXPECT_EQ(log_, c.log);
    }
}

// Backspace after a completion leaves no item selected, so the next key that
// completes to the same item raises the change again.
TEST_F(ComboBoxTest, CompletionAfterBackspaceRaisesAgain) {
    Type("A");
    Press(Qt::Key_Backspace);
    log_.clear();

    Type("l");

    EXPECT_EQ(box_->Text(), "Alberghi");
    EXPECT_EQ(Selected(), "berghi");
    EXPECT_EQ(box_->ItemIndex(), 0);
    EXPECT_EQ(log_, Log{"Alberghi"});
}

}  // namespace
