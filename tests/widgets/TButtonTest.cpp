// SPDX-License-Identifier: MIT
#include "widgets/TButton.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "tests/widgets/ActiveWindow.h"
#include "widgets/TEdit.h"

namespace {

// An edit and two buttons whose "&" marks make A and E their Alt letters. Each button's OnClick
// logs one line naming it, so a doubled or wrongly sent press shows in the log.
class TButtonTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        edit_ = new TEdit(&window_);
        about_ = new TButton(&window_);
        exit_ = new TButton(&window_);
        about_->setText("&About");
        exit_->setText("&Esci");
        // The casts give the braced list a single element type, QWidget*, which the range loop
        // needs.
        for (QWidget* control : {static_cast<QWidget*>(edit_), static_cast<QWidget*>(about_),
                                 static_cast<QWidget*>(exit_)})
            layout->addWidget(control);
        about_->OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, about_);
            log_.push_back("OnClick About");
        };
        exit_->OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, exit_);
            log_.push_back("OnClick Esci");
        };
        // An assertion failing in SetUp stops the test, since without an active window no key
        // press would reach a control.
        ASSERT_TRUE(ShowActive(window_));
        edit_->setFocus(Qt::OtherFocusReason);
    }

    QWidget window_;
    TEdit* edit_ = nullptr;
    TButton* about_ = nullptr;
    TButton* exit_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(TButtonTest, ClickSpaceAndEnterRaiseOnClickOnce) {
    const struct {
        const char* input;
        void (*press)(TButton*);
    } cases[] = {
        {"mouse click", [](TButton* button) { QTest::mouseClick(button, Qt::LeftButton); }},
        {"Space", [](TButton* button) { QTest::keyClick(button, Qt::Key_Space); }},
        {"Enter", [](TButton* button) { QTest::keyClick(button, Qt::Key_Return); }},
        {"keypad Enter",
         [](TButton* button) { QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        log_.clear();
        // Every input starts with the focus on the same button, since a key press acts on the
        // button that has the focus.
        exit_->setFocus(Qt::OtherFocusReason);
        c.press(exit_);
        // Exactly one entry is expected, so a press raising OnClick twice fails here.
        EXPECT_EQ(log_, Log{"OnClick Esci"});
    }
}

// The press happens inside the key press, and the focus stays where it was.
TEST_F(TButtonTest, AltWithTheUnderlinedLetterPressesWithoutMovingTheFocus) {
    edit_->SetText("12");
    // Alt+E from the edit presses the Esci button, and the "12" shows that the letter was not
    // typed into the edit.
    QTest::keyClick(edit_, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(log_, Log{"OnClick Esci"});
    EXPECT_TRUE(edit_->hasFocus());
    EXPECT_EQ(edit_->Text(), "12");

    about_->setFocus(Qt::OtherFocusReason);
    // With another button focused, Alt+E still presses Esci, and Alt+A then presses the focused
    // About button without moving the focus.
    QTest::keyClick(about_, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(about_, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(log_, (Log{"OnClick Esci", "OnClick Esci", "OnClick About"}));
    EXPECT_TRUE(about_->hasFocus());
}

// The window has no default and no cancel button.
TEST_F(TButtonTest, EnterAndEscapeInAnotherControlPressNothing) {
    // Enter, keypad Enter and Escape are pressed in the edit, and no button answers them.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(edit_, key);
    EXPECT_EQ(log_, Log{});
}

}  // namespace
