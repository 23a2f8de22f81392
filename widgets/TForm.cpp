// SPDX-License-Identifier: MIT
#include "widgets/TForm.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

#include "widgets/LayoutSetting.h"
#include "widgets/TApplication.h"
#include "widgets/TComponent.h"

namespace {

// The events a layout may wire, as properties of the same names.
constexpr const char* kEventNames[] = {"OnChange", "OnClick", "OnClickCheck"};

}  // namespace

// With a parent the form still opens as its own top-level window rather than being drawn inside
// the parent.
TForm::TForm(TApplication& application, QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), application_(application) {}

void TForm::ApplyLayout(const HandlerTable& handlers) {
    ApplyLook();
    WireEvents(handlers);
}

// Each descendant that is a TComponent gets a bound handler in each slot the layout names. A slot
// the control lacks, or an unknown handler name, throws std::logic_error. OnCreate is only stored
// here and runs later, through RunCreateEvent.
void TForm::WireEvents(const HandlerTable& handlers) {
    for (QObject* child : findChildren<QObject*>()) {
        auto* component = dynamic_cast<TComponent*>(child);
        if (!component) continue;
        for (const char* event : kEventNames) {
            const QVariant name = LayoutSetting(child, event);
            if (!name.isValid()) continue;
            TNotifyEvent* slot = component->EventSlot(event);
            if (!slot) {
                throw std::logic_error("layout wires " + std::string(event) + " of " +
                                       child->objectName().toStdString() +
                                       ", which has no such event");
            }
            *slot = Bind(handlers, name.toString());
        }
    }
    const QVariant create = LayoutSetting(this, "OnCreate");
    if (create.isValid()) onCreate_ = Bind(handlers, create.toString());
}

void TForm::RunCreateEvent() {
    if (onCreate_) onCreate_(this);
}

TNotifyEvent TForm::Bind(const HandlerTable& handlers, const QString& name) {
    const std::string key = name.toStdString();
    const auto found = handlers.find(key);
    if (found == handlers.end()) throw std::logic_error("layout names unknown handler " + key);
    // The handler is copied into the closure, so the table may go away afterwards. The closure
    // captures this, so it must not be called after the form is gone.
    return
        [this, key, handler = found->second](QObject* sender) { RunHandler(key, handler, sender); };
}

// The observer hears true before the handler and false after it, on success or on a
// std::exception. Any other exception propagates without the false call.
void TForm::RunHandler(const std::string& name, const TNotifyEvent& handler, QObject* sender) {
    if (observer_) observer_(name, true);
    try {
        handler(sender);
    } catch (const std::exception& error) {
        if (observer_) observer_(name, false);
        application_.HandleException(error);
        return;
    }
    if (observer_) observer_(name, false);
}

void TForm::CenterOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    // Clamping keeps a frame larger than the screen anchored at its top-left. For example, with
    // available left 0 and width 1000, a 1200-wide frame centres at -100 and moves to 0.
    move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

void TForm::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    CenterOnScreen();
    show();
    activateWindow();
    FocusFirstControl();
    // Blocks here until closeEvent quits the loop. modalLoop_ points at this stack object only
    // while exec runs.
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

// Each showing starts with the focus on the first control in tab order.
void TForm::FocusFirstControl() {
    for (QWidget* next = nextInFocusChain(); next && next != this;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(this) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm::Close() {
    close();
}

// Closing is never refused; it also ends a running ShowModal.
void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (modalLoop_) modalLoop_->quit();
}
