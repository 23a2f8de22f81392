// SPDX-License-Identifier: MIT
// The commands as a person reaches them in calcolo: shortcuts that work
// wherever the focus is (the edit boxes must not swallow them), and a
// .calcolo file dropped on a control, which opens rather than being typed
// into it as its name.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>
#include <fstream>
#include <functional>

#include "app/CalculationFile.h"
#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "tests/widgets/ActiveWindow.h"

namespace {

// The figures below are written with Italian separators.
struct ItalianLocale {
    ItalianLocale() { ::setenv("LC_ALL", "it_IT.UTF-8", 1); }
};

class CalculationMenuTest : public ::testing::Test {
protected:
    CalculationMenuTest() : program_(*qApp, "/usr/bin/calcolo") {
        // A box would wait for a person; none is expected here.
        program_.Application().SetErrorPresenter(
            [](const std::string& text) { ADD_FAILURE() << "error box: " << text; });
        program_.Application().SetWarningPresenter(
            [](const std::string& text) { ADD_FAILURE() << "warning box: " << text; });
        program_.CreateForms();
        program_.InstallCommands();
        program_.ShowMainForm();
        Reactivate(program_.Form1());
        form().ComboBox1->SetText("Alberghi");
        form().Edit1->SetText("340,00");
        form().Edit2->SetText("18,40");
    }

    TForm1& form() { return program_.Form1(); }

    QString FilePath(const char* name) const { return QDir(folder_.path()).filePath(name); }

    ItalianLocale locale_;
    Program program_;
    QTemporaryDir folder_;
};

TEST_F(CalculationMenuTest, ShortcutsWorkWhereverTheFocusIs) {
    const struct {
        const char* name;
        QWidget* focus;
        QKeyCombination keys;
        std::function<bool()> done;
    } cases[] = {
        {"Ctrl+Shift+C in Edit7", form().Edit7, Qt::CTRL | Qt::SHIFT | Qt::Key_C,
         [] { return QApplication::clipboard()->text().contains("Alberghi"); }},
        {"Ctrl+Shift+C in ComboBox1", form().ComboBox1, Qt::CTRL | Qt::SHIFT | Qt::Key_C,
         [] { return QApplication::clipboard()->text().contains("340,00"); }},
        {"Ctrl+N in Edit8", form().Edit8, Qt::CTRL | Qt::Key_N,
         [this] { return form().ComboBox1->Text().empty() && form().Edit1->Text().empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::clipboard()->clear();
        c.focus->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_TRUE(c.done());
    }
}

TEST_F(CalculationMenuTest, CtrlSSavesAgainToTheFileLastSaved) {
    const std::string path = FilePath("alberghi.calcolo").toStdString();
    ASSERT_TRUE(program_.File().SaveAs(path));
    form().ComboBox1->SetText("Banche");
    form().Edit7->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form().Edit7, Qt::Key_S, Qt::ControlModifier);
    std::ifstream saved(path);
    const std::string text{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_NE(text.find("ComboBox1 \"Banche\""), std::string::npos) << text;
}

TEST_F(CalculationMenuTest, AFileDroppedOnAnEditBoxOpensInsteadOfBeingTyped) {
    const std::string path = FilePath("banche.calcolo").toStdString();
    form().ComboBox1->SetText("Banche");
    form().Edit1->SetText("");
    form().Edit2->SetText("");
    ASSERT_TRUE(program_.File().SaveAs(path));
    program_.File().New();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    data.setText(QString::fromStdString(path));
    const QPoint at = form().Edit7->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form().Edit7, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form().Edit7, &drop);

    EXPECT_EQ(form().ComboBox1->Text(), "Banche");
    EXPECT_EQ(form().Edit7->Text(), "");
    EXPECT_EQ(program_.File().Path(), path);
}

// A double-click in the file manager starts "calcolo FILE".
TEST_F(CalculationMenuTest, TheCommandLineOpensItsFileOnceTheWindowIsShown) {
    const std::string path = FilePath("riga.calcolo").toStdString();
    ASSERT_TRUE(program_.File().SaveAs(path));
    program_.File().New();
    program_.OpenArguments({"calcolo", QString::fromStdString(path)});
    EXPECT_EQ(form().ComboBox1->Text(), "");
    QCoreApplication::processEvents();
    EXPECT_EQ(form().ComboBox1->Text(), "Alberghi");
}

}  // namespace
