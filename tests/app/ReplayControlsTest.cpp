// SPDX-License-Identifier: MIT
// The controls the replay script names, found in the windows' layouts with
// the kinds the script's verbs expect of them: a control renamed in a layout,
// or a name added to the script's tables only, fails here rather than as a
// script stopped halfway.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "app/Program.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"
#include "tools/ReplayScript.h"
#include "widgets/Utf8.h"

namespace {

// Whether the widget is of the class a control of that kind is made of.
bool IsOfKind(QWidget* widget, replay::ControlKind kind) {
    switch (kind) {
        case replay::ControlKind::ComboBox:
            return dynamic_cast<TComboBox*>(widget) != nullptr;
        case replay::ControlKind::Edit:
            return dynamic_cast<TEdit*>(widget) != nullptr;
        case replay::ControlKind::Label:
            return dynamic_cast<TLabel*>(widget) != nullptr;
        case replay::ControlKind::CheckListBox:
        case replay::ControlKind::Ticks:
            return dynamic_cast<TCheckListBox*>(widget) != nullptr;
        case replay::ControlKind::Button:
            return dynamic_cast<TButton*>(widget) != nullptr;
    }
    return false;
}

class ReplayControlsTest : public testing::Test {
protected:
    void SetUp() override { program_.CreateForms(); }

    Program program_{*qApp, "calcolo"};
};

TEST_F(ReplayControlsTest, EveryMainControlIsInTheLayoutWithItsKind) {
    for (const auto& [name, kind] : replay::kMainControls) {
        SCOPED_TRACE(std::string(name));
        // "ticked" reads the ticks of the one check list.
        const std::string widgetName =
            kind == replay::ControlKind::Ticks ? "CheckListBox1" : std::string(name);
        auto* widget = program_.Form1().findChild<QWidget*>(FromUtf8(widgetName));
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(IsOfKind(widget, kind)) << widget->metaObject()->className();
    }
}

TEST_F(ReplayControlsTest, EveryAboutControlIsInTheLayout) {
    for (const std::string_view name : replay::kAboutControls) {
        EXPECT_NE(program_.AboutForm().findChild<QWidget*>(FromUtf8(name)), nullptr) << name;
    }
}

}  // namespace
