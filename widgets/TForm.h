// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "widgets/TNotifyEvent.h"

class TApplication;
class QEventLoop;

// A window built from a layout. The layout names, for each control, the
// handler of each event as a property of the control ("OnChange" =
// "ComboBox3Change"); ApplyLayout resolves those names against the handlers
// the window class offers, so the wiring is data like the rest of the layout.
//
// Every handler runs through RunHandler: an error it raises ends it and goes
// to the application's error box there, at the control that raised the event.
// So an error in a handler that runs inside another handler's write is shown
// when it leaves the nested handler, and the outer write returns normally.
//
// The layout's look (scaling, fonts, colours) is in TFormLook.cpp; the
// runtime (wiring, handlers, the modal loop) in TForm.cpp.
class TForm : public QWidget {
public:
    using HandlerTable = std::map<std::string, TNotifyEvent, std::less<>>;
    // A handler of the window class `Form` under the name the layout gives it:
    // {"Edit4Change", &TForm1::Edit4Change}.
    template <class Form>
    struct NamedHandler {
        std::string_view name;
        void (Form::*handler)(QObject* sender);
    };
    // Told when a handler starts (entering) and when it ends, also by an error.
    using HandlerObserver = std::function<void(std::string_view handler, bool entering)>;

    explicit TForm(TApplication& application, QWidget* parent = nullptr);

    TApplication& Application() const { return application_; }
    void SetHandlerObserver(HandlerObserver observer) { observer_ = std::move(observer); }

    // Moves the window to the middle of the screen's available area; one
    // larger than that area starts at its top-left corner, so that the
    // title bar stays on the screen, where the window can be moved by it.
    void CenterOnScreen();
    // Shows the window modally, centred, and returns when it has been closed.
    void ShowModal();
    // Closes the window: hides it, and ends a modal showing.
    void Close();

protected:
    // After the layout's setup: its look (ApplyLook), then events wired by name.
    // Throws std::logic_error for a handler name the table lacks.
    void ApplyLayout(const HandlerTable& handlers);
    // The same with a table of the window class's own handlers, each bound
    // to `form`.
    template <class Form>
    void ApplyLayout(Form* form,
                     std::span<const NamedHandler<std::type_identity_t<Form>>> handlers) {
        HandlerTable table;
        for (const auto& [name, handler] : handlers)
            table.emplace(name, [form, handler](QObject* sender) { (form->*handler)(sender); });
        ApplyLayout(table);
    }
    // Runs the layout's "OnCreate" handler, if any, the way every handler runs.
    void RunCreateEvent();

    void closeEvent(QCloseEvent* event) override;
    // Until the layout is applied, the window's own font becomes whole
    // pixels as soon as it is set (see ApplyPixelFonts).
    void changeEvent(QEvent* event) override;

private:
    // The look (TFormLook.cpp): the scale of the screen, aligned controls,
    // pixel fonts, labels sized to their captions, colours.
    void ApplyLook();
    // The window's font size in points as the layout gives it.
    double DesignedPoints() const;
    void ScaleToScreen();
    static void AlignControls(QWidget* parent);
    void ApplyPixelFonts();
    void SizeLabels();
    void ApplyColors();

    // The runtime (TForm.cpp).
    void WireEvents(const HandlerTable& handlers);
    void FocusFirstControl();
    void RunHandler(const std::string& name, const TNotifyEvent& handler, QObject* sender);
    TNotifyEvent Bind(const HandlerTable& handlers, const QString& name);

    TApplication& application_;
    HandlerObserver observer_;
    TNotifyEvent onCreate_;
    QEventLoop* modalLoop_ = nullptr;
    bool layoutApplied_ = false;
    double designedPoints_ = 0;  // the points the window's font had, once it is in pixels
};
