// SPDX-License-Identifier: MIT
// What start-up sets up before the user acts: the window's title, size and
// buttons, its icon, the focus, the About dialog created hidden, and
// nothing of the design fire load's window, which is made on first use.
#include <gtest/gtest.h>
#include <QApplication>
#include <QWindow>

#include "app/CalculationCompartment.h"
#include "app/Program.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"
#include "tests/widgets/ActiveWindow.h"

namespace {

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : program_(*qApp, "/usr/bin/calcolo") {
        program_.CreateForms();
        program_.ShowMainForm();
        Reactivate(program_.Form1());
    }

    Program program_;
};

TEST_F(ProgramTest, TheTitlesComeFromTheProgramAndTheLayout) {
    EXPECT_EQ(program_.Application().Title(), "Calcolo");
    EXPECT_EQ(program_.Form1().windowHandle()->title().toStdString(),
              "Calcolo del carico d'incendio");
}

// The layout's outer size, 509 x 466, less the frame (4 pixels each side) and
// the title bar (19) the layout was drawn with; here the desktop draws both.
TEST_F(ProgramTest, TheWindowHasItsClientSizeAndNoMaximizeButton) {
    EXPECT_EQ(program_.Form1().size(), QSize(501, 439));
    const Qt::WindowFlags flags = program_.Form1().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(ProgramTest, TheProgramHasItsOwnIcon) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
}

TEST_F(ProgramTest, TheFocusStartsInTheRoomUse) {
    EXPECT_EQ(QApplication::focusWidget(), program_.Form1().ComboBox1);
}

TEST_F(ProgramTest, TheAboutDialogIsCreatedHiddenAndBorderless) {
    TQuendraAboutForm& about = program_.AboutForm();
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.size(), QSize(460, 298));
    EXPECT_EQ(about.ClientArea->geometry(), QRect(1, 1, 458, 296));
}

TEST_F(ProgramTest, NothingOfTheDesignFireLoadsWindowIsMadeAtStartUp) {
    EXPECT_EQ(program_.Compartment().FormIfMade(), nullptr);
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), QStringLiteral("CompartmentForm"));
    EXPECT_EQ(program_.Form1().findChild<QWidget*>(QStringLiteral("CompartmentForm")), nullptr);
}

}  // namespace
