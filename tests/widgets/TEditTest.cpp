// SPDX-License-Identifier: MIT
#include "widgets/TEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "tests/widgets/ActiveWindow.h"

namespace {

// One key press for QTest::keyClick: the key and its modifiers, with no modifier unless one is
// given.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A shown window holding two edits. Having two lets focus leave edit_ and come back, so a click on
// edit_ can be checked to give it the focus.
class TEditTest : public testing::Test {
protected:
    // The window must be shown and active before QTest sends keys and clicks to it, so the test
    // stops here if it is not. After that, edit_ holds the focus for every test.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        edit_ = new TEdit(&window_);
        other_ = new TEdit(&window_);
        layout->addWidget(edit_);
        layout->addWidget(other_);
        ASSERT_TRUE(ShowActive(window_));
        edit_->setFocus(Qt::MouseFocusReason);
    }

    // From here on every OnChange is logged with the text it finds in place.
    void Listen() {
        // The handler reads the text at the moment it runs, not a copy passed to it. So each log
        // line shows what a write or key had already put in place when OnChange was raised. It
        // also checks that edit_ names itself as the sender.
        edit_->OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, edit_);
            log_.push_back("OnChange " + edit_->Text());
        };
    }

    QWidget window_;
    TEdit* edit_ = nullptr;
    TEdit* other_ = nullptr;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// A write of the text already there must leave the selection alone too. Before the write, the
// selection starts at 2 and is 5 long ("antit"), with the caret at its end, 2 + 5 = 7.
TEST_F(TEditTest, WriteOfTheSameTextDoesNothing) {
    edit_->SetText("Quantità, Kg:");
    edit_->setSelection(2, 5);
    Listen();

    edit_->SetText("Quantità, Kg:");

    EXPECT_EQ(log_, Log{});
    EXPECT_EQ(edit_->selectedText().toStdString(), "antit");
    EXPECT_EQ(edit_->selectionStart(), 2);
    EXPECT_EQ(edit_->cursorPosition(), 7);
}

// "returned" is logged only after SetText comes back. Finding it after the handler's line proves
// that OnChange ran during the write, not after it.
TEST_F(TEditTest, ChangingWriteRunsTheHandlerInsideTheWrite) {
    edit_->SetText("Quantità");
    Listen();
    // Letter case and accents count: each of these differs from the text before.
    for (const char* text : {"quantità", "quantita", "340,00", ""}) {
        log_.clear();
        edit_->SetText(text);
        log_.push_back("returned");
        EXPECT_EQ(log_, (Log{"OnChange " + std::string(text), "returned"})) << "write " << text;
    }
}

TEST_F(TEditTest, EachChangeByTheUserRaisesOnChangeOnce) {
    const struct {
        const char* input;
        const char* text;    // the text before the keys
        int selectionStart;  // the caret when selectionLength is 0
        int selectionLength;
        std::vector<Stroke> strokes;
        Log log;
    } cases[] = {
        {"typing ab", "", 0, 0, {{Qt::Key_A}, {Qt::Key_B}}, {"OnChange a", "OnChange ab"}},
        {"typing over a selection", "abc", 0, 3, {{Qt::Key_X}}, {"OnChange x"}},
        {"Backspace", "abc", 3, 0, {{Qt::Key_Backspace}}, {"OnChange ab"}},
        {"Backspace at the start", "abc", 0, 0, {{Qt::Key_Backspace}}, {}},
        {"Delete", "abc", 0, 0, {{Qt::Key_Delete}}, {"OnChange bc"}},
        {"Delete of a selection", "abc", 1, 2, {{Qt::Key_Delete}}, {"OnChange a"}},
        {"Delete at the end", "abc", 3, 0, {{Qt::Key_Delete}}, {}},
        {"Ctrl+X", "12,5", 1, 2, {{Qt::Key_X, Qt::ControlModifier}}, {"OnChange 15"}},
        {"Ctrl+V", "7", 1, 0, {{Qt::Key_V, Qt::ControlModifier}}, {"OnChange 71.000,5"}},
        {"Ctrl+V over a selection",
         "abc",
         0,
         2,
         {{Qt::Key_V, Qt::ControlModifier}},
         {"OnChange 1.000,5c"}},
        {"Ctrl+Z after typing",
         "",
         0,
         0,
         {{Qt::Key_A}, {Qt::Key_B}, {Qt::Key_Z, Qt::ControlModifier}},
         {"OnChange a", "OnChange ab", "OnChange "}},
        {"Ctrl+Z after a paste",
         "7",
         1,
         0,
         {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}},
         {"OnChange 71.000,5", "OnChange 7"}},
    };
    // For each case, OnChange is cleared before the setup write so that write logs nothing. The
    // clipboard is reset because Ctrl+X overwrites it. For example, cutting the "2," at 1..3 of
    // "12,5" leaves "15" in the edit and "2," on the clipboard.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        edit_->OnChange = nullptr;
        edit_->SetText(c.text);
        edit_->setSelection(c.selectionStart, c.selectionLength);
        QApplication::clipboard()->setText("1.000,5");
        log_.clear();
        Listen();
        for (const Stroke& stroke : c.strokes) QTest::keyClick(edit_, stroke.key, stroke.modifiers);
        EXPECT_EQ(log_, c.log);
    }
}

// other_ takes the focus first, so the click below has to move it to the read-only edit. A program
// write still raises OnChange while the field is read-only.
TEST_F(TEditTest, ReadOnlyFieldLetsTheUserSelectAndCopyButNotEdit) {
    edit_->setReadOnly(true);
    other_->setFocus(Qt::OtherFocusReason);
    Listen();

    edit_->SetText("18,40");
    ASSERT_EQ(log_, Log{"OnChange 18,40"});
    log_.clear();

    QTest::mouseClick(edit_, Qt::LeftButton);
    EXPECT_TRUE(edit_->hasFocus());
    QTest::keyClick(edit_, Qt::Key_Home);
    QTest::keyClick(edit_, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(edit_->selectedText().toStdString(), "18,40");
    QApplication::clipboard()->setText("nothing yet");
    QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "18,40");

    // None of these may change the text. This includes Ctrl+Z with nothing typed, and Backspace
    // after End, where a character does sit before the caret.
    const Stroke edits[] = {{Qt::Key_1},
                            {Qt::Key_Backspace},
                            {Qt::Key_Delete},
                            {Qt::Key_X, Qt::ControlModifier},
                            {Qt::Key_V, Qt::ControlModifier},
                            {Qt::Key_Z, Qt::ControlModifier},
                            {Qt::Key_End},
                            {Qt::Key_Backspace}};
    for (const Stroke& stroke : edits) QTest::keyClick(edit_, stroke.key, stroke.modifiers);
    EXPECT_EQ(edit_->Text(), "18,40");
    EXPECT_EQ(log_, Log{});
}

}  // namespace

namespace {

// Qt's line edit keeps 32,767 characters by default and drops the rest of a
// paste without a word; the window reads the whole text of a field.
TEST_F(TEditTest, KeepsAPasteOfAnyLength) {
    // 40,001 characters, past the 32,767 that the comment above gives as Qt's default. The paste
    // must arrive whole and raise OnChange once.
    const QString longText = QString(40'000, '0') + "5";
    QApplication::clipboard()->setText(longText);
    Listen();
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit_->text(), longText);
    EXPECT_EQ(log_.size(), 1u);
}

// A text is shown and read back whole, a byte-order mark at its start
// included: an opened file's text must be the one the window checks.
TEST_F(TEditTest, KeepsEveryCharacterOfAWrittenText) {
    // The literal is split after the third escape because a hex escape takes in every hex digit
    // that follows it. Written as one piece, the "3" of "340,00" would be swallowed into the
    // escape.
    for (const std::string text : {"\xEF\xBB\xBF"
                                   "340,00",
                                   "a\xEF\xBB\xBF", "Quantità"}) {
        other_->SetText(text);
        EXPECT_EQ(other_->Text(), text);
    }
}

// The classic control showed the beginning of a written text, not its tail.
TEST_F(TEditTest, AWrittenTextShowsItsBeginning) {
    // A text of 203 characters, far wider than the field. The caret still lands at 0, so the text
    // is shown from its start.
    other_->SetText(std::string(200, '9') + ",00");
    EXPECT_EQ(other_->cursorPosition(), 0);
}

}  // namespace
