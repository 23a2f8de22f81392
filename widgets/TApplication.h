// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

// The application object: its title, and the default error box that shows
// every error leaving an event handler. Nothing else catches errors.
class TApplication {
public:
    // Shows the text of an error box; the default one is a modal message box.
    using ErrorPresenter = std::function<void(const std::string& text)>;

    explicit TApplication(std::string title);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const std::string& Title() const { return title_; }

    // Shows the error's message (full-stop rule applied, cut as BoxText
    // says) and returns when the box is closed.
    void HandleException(const std::exception& error) const;

    // calcolo-replay prints the error instead of showing a box.
    void SetErrorPresenter(ErrorPresenter presenter) { presenter_ = std::move(presenter); }

    // An error the program tells itself (a file it cannot open or save), in
    // the same box as the handlers' errors.
    void ShowError(const std::string& text) const;

    // A warning that needs the user's attention but stops nothing (a file's
    // figures that disagree): a message box with the warning icon.
    void ShowWarning(const std::string& text) const;
    void SetWarningPresenter(ErrorPresenter presenter) { warningPresenter_ = std::move(presenter); }

private:
    std::string title_;
    ErrorPresenter presenter_;
    ErrorPresenter warningPresenter_;
};

// The title a program file gives: its name without folder, cut before the
// first point, the first character in capitals and the others in lower case.
//   "/usr/bin/calcolo" -> "Calcolo"      "C:\\X\\CALCOLO.EXE" -> "Calcolo"
std::string ApplicationTitle(std::string_view programPath);

// The text of the error box: the message, with a full stop appended when its
// last character sorts after the full stop.
//   "Floating point overflow" -> "Floating point overflow."
//   "'' is not a valid floating point value" -> "... value."
//   "Cannot open AVI." -> unchanged;   "(x)" -> unchanged;   "'x'" -> unchanged
std::string ErrorBoxText(std::string_view message);
