// SPDX-License-Identifier: MIT
// The commands as a person reaches them in calcolo: shortcuts that work
// wherever the focus is (the edit boxes must not swallow them), the menu
// from the keyboard at the control with the focus, and a .calcolo file
// dropped on a control, which opens rather than being typed into it as its
// name.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtTest/QTest>
#include <fstream>
#include <functional>
#include <optional>

#include "app/CalculationCompartment.h"
#include "app/CalculationFile.h"
#include "app/CalculationMenu.h"
#include "app/CompartmentUnit.h"
#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "tests/app/ItalianLocale.h"
#include "tests/widgets/ActiveWindow.h"

namespace {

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
        // Each question is answered as the test says, and remembered.
        menu().SetSaveQuestion([this](const std::string& name) {
            asked_.push_back(name);
            return answer_;
        });
        form().ComboBox1->SetText("Alberghi");
        form().Edit1->SetText("340,00");
        form().Edit2->SetText("18,40");
    }

    TForm1& form() { return program_.Form1(); }
    CalculationMenu& menu() { return *program_.Menu(); }

    // The title as the desktop shows it, once the window has seen the change.
    std::string ShownTitle() {
        QCoreApplication::processEvents();
        return form().windowHandle()->title().toStdString();
    }

    QString FilePath(const char* name) const { return QDir(folder_.path()).filePath(name); }

    ItalianLocale locale_;
    Program program_;
    QTemporaryDir folder_;
    CalculationMenu::SaveAnswer answer_ = CalculationMenu::SaveAnswer::Discard;
    std::vector<std::string> asked_;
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

// The menu that an action opens, closed again as soon as it shows: whether
// it is the commands' menu, where its top-left corner stood, and whether the
// screen's right edge pushed it to the left.
struct MenuShown {
    bool commands = false;
    QPoint at;
    bool atTheScreensEdge = false;
    QAction* designFireLoad = nullptr;  // the entry that opens its window
};
std::optional<MenuShown> MenuOpenedBy(const std::function<void()>& act) {
    std::optional<MenuShown> shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || shown) return;
        shown = MenuShown{false, menu->pos(),
                          menu->geometry().right() == menu->screen()->availableGeometry().right()};
        for (QAction* action : menu->actions()) {
            if (action->text() == u"&Nuovo") shown->commands = true;
            if (action->text() == u"Carico d'incendio di &progetto…")
                shown->designFireLoad = action;
        }
        menu->close();
    });
    watch.start(0);
    act();
    QCoreApplication::processEvents();
    return shown;
}

// Ctrl+G, which no edit box takes for itself, opens the design fire load's
// window from any field, and so does the commands' menu.
TEST_F(CalculationMenuTest, CtrlGAndTheMenuOpenTheDesignFireLoadsWindow) {
    const auto opened = [this] {
        const TCompartmentForm* window = program_.Compartment().FormIfMade();
        return window && window->isVisible();
    };
    for (QWidget* focus :
         {static_cast<QWidget*>(form().Edit7), static_cast<QWidget*>(form().ComboBox1)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        Reactivate(form());
        focus->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(opened());
        EXPECT_EQ(form().Edit7->Text(), "");
        program_.Compartment().FormIfMade()->close();
    }
    Reactivate(form());
    form().Edit7->setFocus(Qt::MouseFocusReason);
    const std::optional<MenuShown> shown = MenuOpenedBy(
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier); });
    ASSERT_TRUE(shown && shown->designFireLoad);
    EXPECT_EQ(shown->designFireLoad->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    shown->designFireLoad->trigger();
    EXPECT_TRUE(opened());
}

// From the keyboard the commands' menu opens at the control with the focus,
// an edit box included, whether the key comes as a key press (Menu,
// Shift+F10) or as the context menu request X11 makes of the Menu key; a
// right click on an edit box still opens the edit box's own menu.
TEST_F(CalculationMenuTest, TheKeyboardOpensTheCommandsAtTheFocusedControl) {
    enum class Ask { MenuKey, ShiftF10, PlatformRequest, RightClick };
    const struct {
        const char* name;
        QWidget* control;
        Ask ask;
        bool commands;
    } cases[] = {
        {"Menu key in Edit7", form().Edit7, Ask::MenuKey, true},
        {"Shift+F10 in ComboBox1", form().ComboBox1, Ask::ShiftF10, true},
        {"Shift+F10 in the factor list", form().CheckListBox1, Ask::ShiftF10, true},
        {"Menu key on Button2", form().Button2, Ask::MenuKey, true},
        {"the Menu key's request in Edit1", form().Edit1, Ask::PlatformRequest, true},
        {"the Menu key's request in ComboBox2", form().ComboBox2, Ask::PlatformRequest, true},
        {"right click in Edit8", form().Edit8, Ask::RightClick, false},
    };
    // At the screen's corner every menu fits where it is asked for, but at a
    // control near the right edge of the offscreen platform's 800 pixels,
    // where the screen pushes it to the left, level with the control.
    form().move(0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // (The offscreen platform gives no activation back when a menu closes.)
        Reactivate(form());
        c.control->setFocus(Qt::MouseFocusReason);
        QWidget* focus = QApplication::focusWidget();
        const std::optional<MenuShown> shown = MenuOpenedBy([&] {
            switch (c.ask) {
                case Ask::MenuKey:
                    QTest::keyClick(focus, Qt::Key_Menu);
                    break;
                case Ask::ShiftF10:
                    QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
                    break;
                case Ask::PlatformRequest: {
                    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                              focus->mapToGlobal(QPoint(2, 2)));
                    QApplication::sendEvent(focus, &request);
                    break;
                }
                case Ask::RightClick: {
                    // What the window makes of a right press on the control.
                    const QPoint middle = c.control->rect().center();
                    QContextMenuEvent click(QContextMenuEvent::Mouse, middle,
                                            c.control->mapToGlobal(middle));
                    QApplication::sendEvent(c.control, &click);
                    break;
                }
            }
        });
        if (!shown) {
            ADD_FAILURE() << "no menu";
            continue;
        }
        EXPECT_EQ(shown->commands, c.commands);
        const QRect control(c.control->mapToGlobal(QPoint()), c.control->size());
        const QPoint asked =
            shown->atTheScreensEdge ? QPoint(control.left(), shown->at.y()) : shown->at;
        EXPECT_TRUE(control.contains(asked)) << shown->at.x() << "," << shown->at.y();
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

// A double-click in the file manager starts "calcolo FILE"; the name is
// opened as the bytes it is, whether or not they are UTF-8.
TEST_F(CalculationMenuTest, TheCommandLineOpensItsFileOnceTheWindowIsShown) {
    for (const char* name : {"riga.calcolo", "caff\xE8.calcolo"}) {
        SCOPED_TRACE(name);
        const std::string path = folder_.path().toStdString() + "/" + name;
        ASSERT_TRUE(program_.File().SaveAs(path));
        program_.File().New();
        std::string argument0 = "calcolo";
        char* argv[] = {argument0.data(), const_cast<char*>(path.c_str()), nullptr};
        program_.OpenArguments(2, argv);
        EXPECT_EQ(form().ComboBox1->Text(), "");
        QCoreApplication::processEvents();
        EXPECT_EQ(form().ComboBox1->Text(), "Alberghi");
        EXPECT_EQ(program_.File().Path(), path);
        form().ComboBox1->SetText("Alberghi");
    }
}

// The title names the file and marks a change since it was opened or saved;
// a change undone is no change.
TEST_F(CalculationMenuTest, TheTitleMarksUnsavedChanges) {
    EXPECT_EQ(ShownTitle(), "Calcolo del carico d'incendio*");
    program_.File().New();
    EXPECT_EQ(ShownTitle(), "Calcolo del carico d'incendio");
    form().ComboBox1->SetText("Alberghi");
    EXPECT_EQ(ShownTitle(), "Calcolo del carico d'incendio*");
    ASSERT_TRUE(program_.File().SaveAs(FilePath("alberghi").toStdString()));
    EXPECT_EQ(ShownTitle(), "alberghi.calcolo — Calcolo del carico d'incendio");
    form().Edit7->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form().Edit7, Qt::Key_5);
    EXPECT_EQ(ShownTitle(), "alberghi.calcolo* — Calcolo del carico d'incendio");
    QTest::keyClick(form().Edit7, Qt::Key_Backspace);
    EXPECT_EQ(ShownTitle(), "alberghi.calcolo — Calcolo del carico d'incendio");
    // The room, once the calculation's data name it, leads the title.
    document::ProjectInfo info;
    info.room = "Sala colazioni";
    program_.File().SetInfo(info);
    EXPECT_EQ(ShownTitle(), "Sala colazioni — alberghi.calcolo*");
    ASSERT_TRUE(program_.File().SaveAs(FilePath("alberghi").toStdString()));
    EXPECT_EQ(ShownTitle(), "Sala colazioni — alberghi.calcolo");
}

// New, Open, a drop, a file named on the command line and closing the
// window ask first; Annulla leaves everything as it was, Salva saves first.
TEST_F(CalculationMenuTest, AChangedCalculationIsOfferedToBeSavedFirst) {
    using Answer = CalculationMenu::SaveAnswer;
    const std::string saved = FilePath("alberghi.calcolo").toStdString();
    const std::string other = FilePath("vuoto.calcolo").toStdString();
    const struct {
        const char* name;
        std::function<void()> act;
        Answer answer;
        bool replaced;  // the window no longer shows "Banche"
    } cases[] = {
        {"Nuovo, cancelled",
         [this] { QTest::keyClick(form().Edit7, Qt::Key_N, Qt::ControlModifier); }, Answer::Cancel,
         false},
        {"Nuovo, discarded",
         [this] { QTest::keyClick(form().Edit7, Qt::Key_N, Qt::ControlModifier); }, Answer::Discard,
         true},
        {"Nuovo, saved", [this] { QTest::keyClick(form().Edit7, Qt::Key_N, Qt::ControlModifier); },
         Answer::Save, true},
        {"a file, cancelled", [&] { menu().OpenFile(other); }, Answer::Cancel, false},
        {"a file, discarded", [&] { menu().OpenFile(other); }, Answer::Discard, true},
        {"closing, cancelled", [this] { form().close(); }, Answer::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        program_.File().New();
        ASSERT_TRUE(program_.File().SaveAs(other));
        ASSERT_TRUE(program_.File().SaveAs(saved));
        form().ComboBox1->SetText("Banche");
        asked_.clear();
        answer_ = c.answer;
        form().Edit7->setFocus(Qt::MouseFocusReason);
        c.act();
        EXPECT_EQ(asked_, std::vector<std::string>{"alberghi.calcolo"});
        EXPECT_EQ(form().ComboBox1->Text() != "Banche", c.replaced);
        EXPECT_TRUE(form().isVisible());
        std::ifstream file(saved);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(text.find("Banche") != std::string::npos, c.answer == Answer::Save);
    }
}

TEST_F(CalculationMenuTest, AnUnchangedCalculationClosesWithoutAQuestion) {
    program_.File().New();
    form().close();
    EXPECT_TRUE(asked_.empty());
    EXPECT_FALSE(form().isVisible());
}

}  // namespace
