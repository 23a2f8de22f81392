// SPDX-License-Identifier: MIT
#include "tools/ReplayPlayer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <cctype>

#include "app/CalculationData.h"
#include "app/CalculationFile.h"
#include "app/CalculationSheet.h"
#include "app/Program.h"
#include "app/ProjectInfoDialog.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"
#include "app/WindowSnapshot.h"
#include "document/InfoLines.h"
#include "document/TickedList.h"
#include "tools/ReplayKeys.h"
#include "widgets/Utf8.h"

namespace replay {

namespace {

// Returns the text box inside a control: a line edit is its own, and a combo box gives its
// lineEdit(), which Qt leaves null when the box is not editable. Any other widget gives null,
// which TextPartOf turns into "holds no text" and Focus takes as no caret to place.
QLineEdit* EditPartOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit;
    if (auto* box = qobject_cast<QComboBox*>(control)) return box->lineEdit();
    return nullptr;
}

// Where key presses go: the focus widget, as for a person's keyboard.
QWidget* KeyTarget() {
    // A dropped list that is open takes the keys before the focus widget does. With no focus
    // widget the active window gets them; when that is null too, Press sends nothing.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

}  // namespace

// CompartmentPlayer gets Player's own methods as its hands, so both players share the same
// activation, focus, key presses and printed output.
Player::Player(Program& program, std::vector<Action> actions, std::ostream& out, std::ostream& err)
    : program_(program),
      actions_(std::move(actions)),
      out_(out),
      err_(err),
      compartment_(program, {[this](QWidget* window, int line) { AwaitActive(window, line); },
                             [this](QWidget* control) { Focus(control); },
                             [this](const KeyChord& key) { PressKey(key); },
                             [this](const std::string& text) { TypeText(text); },
                             [this](const std::string& line) { Print(line); }}) {
    QApplication::setQuitOnLastWindowClosed(false);
    // The presenters are set before CreateForms so that an error or warning box raised while the
    // forms are made is printed as a line rather than shown.
    program_.Application().SetErrorPresenter(
        [this](const std::string& text) { Print("error " + Quoted(text)); });
    program_.Application().SetWarningPresenter(
        [this](const std::string& text) { Print("warning " + Quoted(text)); });
    program_.CreateForms();
    program_.ShowMainForm();
    // Prints "> name" when a handler of the main window is entered and "< name" when it is left,
    // but only while a trace action has turned tracing on.
    program_.Form1().SetHandlerObserver([this](std::string_view handler, bool entering) {
        if (tracing_) Print((entering ? "> " : "< ") + std::string(handler));
    });
    // The filter sees the About dialog shown and hidden, which is how the script learns to go on
    // from inside the dialog's modal loop.
    program_.AboutForm().installEventFilter(this);
}

void UseOffscreenUnlessSet() {
    // An already set QT_QPA_PLATFORM is left alone; QApplication reads it when it is made, so this
    // must run before.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// exec returns only when Finish calls QApplication::exit, and Finish stores status_ before that
// call, so Run returns the status the script ended with.
int Player::Run(std::function<void()> atEnd) {
    atEnd_ = std::move(atEnd);
    ScheduleStep();
    QApplication::exec();
    out_.flush();
    return status_;
}

void Player::Print(const std::string& line) {
    // Once finished, nothing more reaches the output, such as lines printed by handlers or dialogs
    // that run while the windows wind down.
    if (!finished_) out_ << line << '\n';
}

bool Player::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &program_.AboutForm()) {
        // aboutOpen_ makes a second Show without a Hide print nothing and schedule no extra step.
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
    // A zero-time single shot queues Step on the event loop, so each action starts in its own turn
    // of the loop, from whichever loop is running, the main one or the About dialog's.
    QTimer::singleShot(0, this, [this] { Step(); });
}

void Player::Step() {
    if (finished_) return;
    // Past the last action the exit status is 1 when any expect printed a mismatch, else 0.
    if (next_ == actions_.size()) {
        Finish(mismatched_ ? 1 : 0);
        return;
    }
    // Decision: the replay player lets pending events through between actions (docs/decisions.md)
    QCoreApplication::sendPostedEvents();
    // Posted and pending events are run first, so the next action meets the window as the last
    // action's queued work left it.
    QCoreApplication::processEvents();
    const Action& action = actions_[next_++];
    // Read before the action runs, because the action may close the dialog and clear aboutOpen_.
    const bool inDialog = aboutOpen_;
    try {
        // Once the main window has been found hidden, every remaining action is a script error.
        if (closed_) throw ScriptFailure{action.line, "the window is closed"};
        if (inDialog) {
            ExecuteAbout(action);
        } else {
            Execute(action);
        }
    } catch (const ScriptFailure& failure) {
        // A script error prints "line N: message" on the error stream and ends the run with status
        // 2.
        err_ << "line " << failure.line << ": " << failure.message << std::endl;
        Finish(2);
        return;
    }
    // The run can end during the action: an action that opened the About dialog returns only after
    // nested steps, run from the dialog's loop, have played the rest of the script and called
    // Finish.
    if (finished_) return;
    // The main window found hidden after an action is reported once as "closed".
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
    // atEnd is skipped on a script error; it runs before exit, while the windows still show the
    // result.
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
    // Activation is asked for once and then checked; a window still inactive stops the script.
    if (!window->isActiveWindow()) QApplication::setActiveWindow(window);
    if (!window->isActiveWindow()) throw ScriptFailure{line, "the window cannot be activated"};
    // The control that had the focus gets it back, caret and selection kept.
    if (!QApplication::focusWidget() && window->focusWidget())
        window->focusWidget()->setFocus(Qt::ActiveWindowFocusReason);
}

void Player::Execute(const Action& action) {
    const int line = action.line;
    // Compartment actions skip the main window's activation here; CompartmentPlayer activates its
    // own windows through the hands.
    if (const auto* compartment = std::get_if<act::Compartment>(&action.act)) {
        compartment_.Execute(compartment->act, line);
        return;
    }
    AwaitActive(&program_.Form1(), line);
    const Overloaded play{
        [&](const act::Pick& pick) { Pick(pick, line); },
        [&](const act::Type& type) {
            Focus(ControlNamed(type.control, line));
            TypeText(type.text);
        },
        [&](const act::Key& key) {
            Focus(ControlNamed(key.control, line));
            PressKey(key.key);
        },
        [&](const act::Paste& paste) {
            Focus(ControlNamed(paste.control, line));
            // The text goes on the clipboard and Ctrl+V is pressed, so the control's own paste
            // handling runs as it would for a person.
            QApplication::clipboard()->setText(FromUtf8(paste.text));
            PressKey(KeyChord{"V", true, false, false});
        },
        [&](const act::Clear& clear) {
            // An already empty control gets neither focus nor keys; otherwise Home, Shift+End and
            // Delete select the whole text and remove it.
            if (TextPartOf(clear.control, line)->text().isEmpty()) return;
            Focus(ControlNamed(clear.control, line));
            PressKey(KeyChord{"Home"});
            PressKey(KeyChord{"End", false, true, false});
            PressKey(KeyChord{"Delete"});
        },
        [&](const act::Check& check) { ClickFactor(check.factor, true, line); },
        [&](const act::Select& select) { ClickFactor(select.factor, false, line); },
        [&](const act::Click& click) {
            QTest::mouseClick(ControlNamed(click.control, line), Qt::LeftButton);
        },
        [&](const act::Dump&) { Dump(line); },
        [&](const act::Expect& expect) { Expect(expect, line); },
        [&](const act::Trace& trace) { tracing_ = trace.on; },
        [&](const act::Open& open) { program_.File().Open(open.file); },
        [&](const act::Save& save) { program_.File().SaveAs(save.file); },
        [&](const act::Report& report) { program_.Sheet().ExportPdf(report.file); },
        [&](const act::New&) { program_.File().New(); },
        [&](const act::Info& info) { SetInfo(info, line); },
        [&](const act::InfoDump&) {
            for (const std::string& text : document::InfoLines(program_.File().Info())) Print(text);
        },
        [&](const act::AboutClick&) {
            throw ScriptFailure{line, "the About dialog is not open"};
        },
        [&](const act::AboutKey&) {
            throw ScriptFailure{line, "the About dialog is not open"};
        },
        [&](const act::Compartment&) {},
    };
    // The Overloaded set must handle every alternative for std::visit to compile; that is why the
    // compartment case is present but empty, being played above.
    std::visit(play, action.act);
}

void Player::ExecuteAbout(const Action& action) {
    // While the About dialog is open only its key and click actions are accepted; any other action
    // is a script error.
    AwaitActive(&program_.AboutForm(), action.line);
    if (const auto* key = std::get_if<act::AboutKey>(&action.act)) {
        PressKey(key->key);
        return;
    }
    const auto* click = std::get_if<act::AboutClick>(&action.act);
    if (!click)
        throw ScriptFailure{action.line,
                            "only 'about click' and 'about key' while the About dialog is open"};
    ClickAbout(click->control, action.line);
}

void Player::ClickAbout(const std::string& name, int line) {
    TQuendraAboutForm& about = program_.AboutForm();
    auto* target = about.findChild<QWidget*>(FromUtf8(name));
    if (!target) throw ScriptFailure{line, "the About dialog has no " + name};
    QPoint point;
    // Controls whose name starts with "Label" are clicked at their centre. Other controls are
    // scanned row by row, left to right, for the first pixel where the dialog's childAt gives the
    // control itself. For example, a button whose top-left corner lies under a label is clicked at
    // the first pixel beyond that label.
    if (name.starts_with("Label")) {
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
        if (!found) throw ScriptFailure{line, name + " is covered everywhere"};
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
}

// The script names only controls of kMainControls, which a test finds in the
// layout; a name the window lacks all the same stops the script, in every build.
QWidget* Player::ControlNamed(const std::string& name, int line) const {
    // findChild searches every descendant of the main window by object name.
    auto* control = program_.Form1().findChild<QWidget*>(FromUtf8(name));
    if (!control) throw ScriptFailure{line, "the window has no control " + name};
    return control;
}

QLineEdit* Player::TextPartOf(const std::string& name, int line) const {
    QLineEdit* edit = EditPartOf(ControlNamed(name, line));
    if (!edit) throw ScriptFailure{line, name + " holds no text"};
    return edit;
}

// As after a mouse click at the end of the text: caret at the end, nothing
// selected. A control that has the focus keeps its caret and selection.
void Player::Focus(QWidget* control) {
    // A control that already has the focus keeps its caret and selection, so two type actions in a
    // row add up in one text.
    if (QApplication::focusWidget() == control) return;
    control->setFocus(Qt::MouseFocusReason);
    if (QLineEdit* edit = EditPartOf(control)) {
        // With text "12" the caret goes to position 2, after the last character, with nothing
        // selected.
        edit->deselect();
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
    }
}

// The release goes where the press went, unless the press closed its window
// (Alt+E) or the script ended inside a dialog the press opened.
void Player::Press(const QtKeyPress& press) {
    // The QPointer becomes null if the press deletes the target, and the release is then skipped.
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
    // The UTF-8 text is converted and pressed one character at a time; "a\n", for example, gives A
    // typing "a", then Return typing "\r".
    for (const QtKeyPress& press : KeyPressesTyping(FromUtf8(text))) Press(press);
}

void Player::Pick(const act::Pick& pick, int line) {
    // Only combo boxes take a pick. The item must match exactly, case included; F4 drops its list,
    // the item is scrolled into view, and its row is clicked at the centre of its visual rect.
    auto* box = qobject_cast<QComboBox*>(ControlNamed(pick.control, line));
    if (!box) throw ScriptFailure{line, pick.control + " has no items"};
    const int item = box->findText(FromUtf8(pick.item), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item < 0) throw ScriptFailure{line, "no item " + Quoted(pick.item) + " in " + pick.control};
    Focus(box);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_F4, QString(), Qt::NoModifier);
    QAbstractItemView* list = box->view();
    const QModelIndex index = list->model()->index(item, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(index).center());
}

void Player::ClickFactor(int factor, bool inTheTickBox, int line) {
    TCheckListBox* list = program_.Form1().CheckListBox1;
    // A factor at or past the list's count is a script error, raised before anything is scrolled
    // or clicked.
    if (factor >= list->count())
        throw ScriptFailure{line, "unknown factor number " + std::to_string(factor)};
    list->scrollToItem(list->item(factor));
    const QRect cell = list->CheckCellRect(factor);
    // A check clicks the centre of the tick box; a select clicks 20 pixels right of the box on the
    // same row, on the item but outside the box. A cell whose right edge is at 15 with centre y 8
    // gives (35, 8).
    const QPoint at = inTheTickBox ? cell.center() : QPoint(cell.right() + 20, cell.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::string Player::TextOf(const std::string& name, int line) const {
    // A name of no known kind is read as an edit; ticks give the snapshot's ticked list, and
    // labels give their caption.
    switch (KindOf(name).value_or(ControlKind::Edit)) {
        case ControlKind::Ticks:
            return Ticked();
        case ControlKind::Label: {
            const auto* label = program_.Form1().findChild<TLabel*>(FromUtf8(name));
            if (!label) throw ScriptFailure{line, "the window has no label " + name};
            return label->Caption();
        }
        default:
            return TextPartOf(name, line)->text().toStdString();
    }
}

std::string Player::Ticked() const {
    return document::TickedList(TakeSnapshot(program_.Form1()).ticked);
}

void Player::Dump(int line) {
    // Only controls whose kind is in kShowingText are printed, in kMainControls' order, followed
    // by the animation's visibility and size and the image's visibility.
    for (const auto& [name, kind] : kMainControls) {
        if (kShowingText.Has(kind))
            Print(std::string(name) + " " + Quoted(TextOf(std::string(name), line)));
    }
    const TForm1& form = program_.Form1();
    Print(std::string("Animate1 ") + (form.Animate1->isHidden() ? "hidden " : "visible ") +
          std::to_string(form.Animate1->width()) + "x" + std::to_string(form.Animate1->height()));
    Print(std::string("Image1 ") + (form.Image1->isHidden() ? "hidden" : "visible"));
}

// As a person fills the dialog in: Ctrl+I in the main window, the field
// clicked, its text selected and typed over, then OK.
void Player::SetInfo(const act::Info& info, int line) {
    // Tab is refused in every field, and a new line in every field but the note, before any key is
    // pressed.
    const bool notes = info.field == "note";
    if (info.text.find('\t') != std::string::npos ||
        (!notes && info.text.find('\n') != std::string::npos))
        throw ScriptFailure{
            line, "the field " + info.field + " takes no " + (notes ? "tab" : "tab or new line")};
    PressKey(KeyChord{"I", true, false, false});
    ProjectInfoDialog* dialog = program_.Data().DialogIfMade();
    if (!dialog || !dialog->isVisible())
        throw ScriptFailure{line, "the dialog of the calculation's data did not open"};
    AwaitActive(dialog, line);
    // The field's object name is the field name with its first letter raised, so "title" looks for
    // "Title"; "note" maps to "Note".
    auto* field = dialog->findChild<QWidget*>(
        FromUtf8(notes ? std::string("Note")
                       : std::string(1, static_cast<char>(std::toupper(info.field[0]))) +
                             info.field.substr(1)));
    if (!field) throw ScriptFailure{line, "the dialog has no field " + info.field};
    field->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects the whole text; an empty text then deletes it, and any other text is typed
    // over it.
    PressKey(KeyChord{"A", true, false, false});
    if (info.text.empty()) {
        PressKey(KeyChord{"Delete"});
    } else {
        TypeText(info.text);
    }
    QTest::mouseClick(dialog->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void Player::Expect(const act::Expect& expect, int line) {
    // The comparison is exact. A mismatch prints both texts and marks the run for status 1, but
    // the script goes on.
    const std::string actual = TextOf(expect.control, line);
    if (actual == expect.text) return;
    mismatched_ = true;
    Print("mismatch " + expect.control + " expected " + Quoted(expect.text) + " got " +
          Quoted(actual));
}

}  // namespace replay
