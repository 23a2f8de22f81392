// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "tests/widgets/ActiveWindow.h"
#include "widgets/TComboBox.h"

// A shown window with a combo box, the focus in it, and the box's OnChange
// events logged with the text each finds in place.
class ComboBoxTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    // Chosen so that list order, letter case, a two-letter tie and an accent
    // all matter: "ab" completes to "Abiti" though "abaco" also begins so.
    static constexpr const char* kItems[] = {"Alberghi", "Abiti", "abaco",
                                             "Banche",   "Bar",   "Città"};

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        box_ = new TComboBox(&window_);
        layout->addWidget(box_);
        box_->SetItems({std::begin(kItems), std::end(kItems)});
        box_->OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, box_);
            log_.push_back(box_->Text());
        };
        ASSERT_TRUE(ShowActive(window_));
        box_->setFocus(Qt::MouseFocusReason);
    }

    // One key press for each character, as a keyboard types it.
    void Type(const QString& text) {
        for (const QChar character : text) {
            const QChar upper = character.toUpper();
            const auto key =
                upper.unicode() < 0x100 ? static_cast<Qt::Key>(upper.unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, box_, key, QString(character), Qt::NoModifier);
        }
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(box_, key, modifiers);
    }

    std::string Selected() const { return box_->lineEdit()->selectedText().toStdString(); }

    QWidget window_;
    TComboBox* box_ = nullptr;
    Log log_;
};
