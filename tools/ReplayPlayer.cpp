// SPDX-License-Identifier: MIT
#include "tools/ReplayPlayer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include "app/CalculationFile.h"
#include "app/CalculationSheet.h"
#include "app/Program.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"
#include "tools/ReplayKeys.h"
#include "widgets/Utf8.h"

namespace replay {

namespace {

QLineEdit* EditPartOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit;
    if (auto* box = qobject_cast<QComboBox*>(control)) return box->lineEdit();
    return nullptr;
}

// Where key presses go: the focus widget, as for a person's keyboard.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

}  // namespace

Player::Player(Program& program, std::vector<Action> actions, std::ostream& out, std::ostream& err)
    : program_(program), actions_(std::move(actions)), out_(out), err_(err) {
    QApplication::setQuitOnLastWindowClosed(false);
    program_.Application().SetErrorPresenter(
        [this](const std::string& text) { Print("error " + Quoted(text)); });
    program_.Application().SetWarningPresenter(
        [this](const std::string& text) { Print("warning " + Quoted(text)); });
    program_.CreateForms();
    program_.ShowMainForm();
    program_.Form1().SetHandlerObserver([this](std::string_view handler, bool entering) {
        if (tracing_) Print((entering ? "> " : "< ") + std::string(handler));
    });
    program_.AboutForm().installEventFilter(this);
}

void UseOffscreenUnlessSet() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

int Player::Run(std::function<void()> atEnd) {
    atEnd_ = std::move(atEnd);
    ScheduleStep();
    QApplication::exec();
    out_.flush();
    return status_;
}

void Player::Print(const std::string& line) {
    if (!finished_) out_ << line << '\n';
}

bool Player::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &program_.AboutForm()) {
        if (event->type() == QEvent::Show && !aboutOpen_) {
            aboutOpen_ = true;
            Print("about shown");
            // The action that opened the dialog waits in its modal loop; the
            // script goes on from inside that loop.
            ScheduleStep();
        } else if (event->type() == QEvent::Hide && aboutOpen_) {
            aboutOpen_ = false;
            Print("about closed");
        }
    }
    return false;
}

void Player::ScheduleStep() {
    QTimer::singleShot(0, this, [this] { Step(); });
}

void Player::Step() {
    if (finished_) return;
    if (next_ == actions_.size()) {
        Finish(mismatched_ ? 1 : 0);
        return;
    }
    // Decision: the replay player lets pending events through between actions (docs/decisions.md)
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const Action& action = actions_[next_++];
    const bool inDialog = aboutOpen_;
    try {
        if (closed_) throw ScriptFailure{action.line, "the window is closed"};
        if (inDialog) {
            ExecuteAbout(action);
        } else {
            Execute(action);
        }
    } catch (const ScriptFailure& failure) {
        err_ << "line " << failure.line << ": " << failure.message << std::endl;
        Finish(2);
        return;
    }
    if (finished_) return;
    if (!closed_ && !program_.Form1().isVisible()) {
        closed_ = true;
        Print("closed");
    }
    // An action inside the dialog that closed it returns into the dialog's
    // modal loop; the action that opened the dialog then finishes and
    // schedules the next step itself.
    if (inDialog && !aboutOpen_) return;
    ScheduleStep();
}

void Player::Finish(int status) {
    if (atEnd_ && status != 2) atEnd_();
    out_.flush();
    status_ = status;
    finished_ = true;
    QApplication::exit(status);
}

// A person's next action goes to a window they have just clicked or typed
// in, which is active. A dropped list takes the activation with it and, on
// the offscreen platform, does not give it back; so activate the window the
// way that click would, before each action.
void Player::AwaitActive(QWidget* window, int line) {
    if (!window->isActiveWindow()) QApplication::setActiveWindow(window);
    if (!window->isActiveWindow()) throw ScriptFailure{line, "the window cannot be activated"};
    // The control that had the focus gets it back, caret and selection kept.
    if (!QApplication::focusWidget() && window->focusWidget())
        window->focusWidget()->setFocus(Qt::ActiveWindowFocusReason);
}

void Player::Execute(const Action& action) {
    AwaitActive(&program_.Form1(), action.line);
    switch (action.verb) {
        case Verb::Pick:
            Pick(action);
            break;
        case Verb::Type:
            Focus(MainControl(action.control));
            TypeText(action.text);
            break;
        case Verb::Key:
            Focus(MainControl(action.control));
            PressKey(action.key);
            break;
        case Verb::Paste:
            Focus(MainControl(action.control));
            QApplication::clipboard()->setText(FromUtf8(action.text));
            PressKey(KeyChord{"V", true, false, false});
            break;
        case Verb::Clear: {
            QWidget* control = MainControl(action.control);
            if (EditPartOf(control)->text().isEmpty()) break;
            Focus(control);
            PressKey(KeyChord{"Home"});
            PressKey(KeyChord{"End", false, true, false});
            PressKey(KeyChord{"Delete"});
            break;
        }
        case Verb::Check:
        case Verb::Select:
            ClickFactor(action);
            break;
        case Verb::Click:
            QTest::mouseClick(MainControl(action.control), Qt::LeftButton);
            break;
        case Verb::Dump:
            Dump();
            break;
        case Verb::Expect:
            Expect(action);
            break;
        case Verb::ExpectTicked:
            ExpectTicked(action);
            break;
        case Verb::Trace:
            tracing_ = action.on;
            break;
        case Verb::Open:
            program_.File().Open(action.text);
            break;
        case Verb::Save:
            program_.File().SaveAs(action.text);
            break;
        case Verb::Report:
            program_.Sheet().ExportPdf(action.text);
            break;
        case Verb::New:
            program_.File().New();
            break;
        case Verb::AboutClick:
        case Verb::AboutKey:
            throw ScriptFailure{action.line, "the About dialog is not open"};
    }
}

void Player::ExecuteAbout(const Action& action) {
    TQuendraAboutForm& about = program_.AboutForm();
    AwaitActive(&about, action.line);
    if (action.verb == Verb::AboutKey) {
        PressKey(action.key);
        return;
    }
    if (action.verb != Verb::AboutClick)
        throw ScriptFailure{action.line,
                            "only 'about click' and 'about key' while the About dialog is open"};
    auto* target = about.findChild<QWidget*>(FromUtf8(action.control));
    if (!target) throw ScriptFailure{action.line, "the About dialog has no " + action.control};
    QPoint point;
    if (action.control.starts_with("Label")) {
        point = target->rect().center();
    } else {
        // A point of the control that no control in front of it covers.
        bool found = false;
        for (int y = 0; y < target->height() && !found; ++y) {
            for (int x = 0; x < target->width() && !found; ++x) {
                const QPoint inDialog = target->mapTo(&about, QPoint(x, y));
                if (about.childAt(inDialog) == target) {
                    point = QPoint(x, y);
                    found = true;
                }
            }
        }
        if (!found) throw ScriptFailure{action.line, action.control + " is covered everywhere"};
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
}

QWidget* Player::MainControl(const std::string& name) const {
    auto* control = program_.Form1().findChild<QWidget*>(FromUtf8(name));
    Q_ASSERT(control);
    return control;
}

// As after a mouse click at the end of the text: caret at the end, nothing
// selected. A control that has the focus keeps its caret and selection.
void Player::Focus(QWidget* control) {
    if (QApplication::focusWidget() == control) return;
    control->setFocus(Qt::MouseFocusReason);
    if (QLineEdit* edit = EditPartOf(control)) {
        edit->deselect();
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
    }
}

// The release goes where the press went, unless the press closed its window
// (Alt+E) or the script ended inside a dialog the press opened.
void Player::Press(const QtKeyPress& press) {
    QPointer<QWidget> target = KeyTarget();
    if (!target) return;
    QTest::sendKeyEvent(QTest::Press, target, press.key, press.text, press.modifiers);
    if (finished_ || !target || !target->isVisible()) return;
    QTest::sendKeyEvent(QTest::Release, target, press.key, press.text, press.modifiers);
}

void Player::PressKey(const KeyChord& chord) {
    Press(ToQtKeyPress(chord));
}

void Player::TypeText(const std::string& text) {
    for (const QtKeyPress& press : KeyPressesTyping(FromUtf8(text))) Press(press);
}

void Player::Pick(const Action& action) {
    auto* box = static_cast<QComboBox*>(MainControl(action.control));
    const int item =
        box->findText(FromUtf8(action.text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item < 0)
        throw ScriptFailure{action.line,
                            "no item " + Quoted(action.text) + " in " + action.control};
    Focus(box);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_F4, QString(), Qt::NoModifier);
    QAbstractItemView* list = box->view();
    const QModelIndex index = list->model()->index(item, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(index).center());
}

void Player::ClickFactor(const Action& action) {
    TCheckListBox* list = program_.Form1().CheckListBox1;
    if (action.factor >= list->count())
        throw ScriptFailure{action.line, "unknown factor number " + std::to_string(action.factor)};
    list->scrollToItem(list->item(action.factor));
    const QRect cell = list->CheckCellRect(action.factor);
    const QPoint at =
        action.verb == Verb::Check ? cell.center() : QPoint(cell.right() + 20, cell.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::string Player::TextOf(const std::string& name) const {
    TForm1& form = program_.Form1();
    if (name == "Label11") return form.Label11->Caption();
    return EditPartOf(MainControl(name))->text().toStdString();
}

std::string Player::Ticked() const {
    const TCheckListBox* list = program_.Form1().CheckListBox1;
    std::string ticked;
    for (int factor = 0; factor < list->count(); ++factor) {
        if (!list->Checked(factor)) continue;
        if (!ticked.empty()) ticked += ',';
        ticked += std::to_string(factor);
    }
    return ticked;
}

void Player::Dump() {
    for (const char* name : {"ComboBox1", "ComboBox3", "Edit7", "Edit8", "Label11", "Edit1",
                             "Edit2", "Edit3", "Edit4", "Edit5", "ComboBox2", "Edit6"}) {
        Print(std::string(name) + " " + Quoted(TextOf(name)));
    }
    Print("ticked " + Quoted(Ticked()));
    const TForm1& form = program_.Form1();
    Print(std::string("Animate1 ") + (form.Animate1->isHidden() ? "hidden " : "visible ") +
          std::to_string(form.Animate1->width()) + "x" + std::to_string(form.Animate1->height()));
    Print(std::string("Image1 ") + (form.Image1->isHidden() ? "hidden" : "visible"));
}

void Player::Expect(const Action& action) {
    const std::string actual = TextOf(action.control);
    if (actual == action.text) return;
    mismatched_ = true;
    Print("mismatch " + action.control + " expected " + Quoted(action.text) + " got " +
          Quoted(actual));
}

void Player::ExpectTicked(const Action& action) {
    const std::string actual = Ticked();
    if (actual == action.text) return;
    mismatched_ = true;
    Print("mismatch ticked expected " + Quoted(action.text) + " got " + Quoted(actual));
}

}  // namespace replay
