// SPDX-License-Identifier: MIT
#include "widgets/TApplication.h"

#include <QApplication>
#include <QString>

#include "widgets/MessageBox.h"
#include "widgets/Utf8.h"

namespace {

// exec blocks until the box is closed; the unique_ptr then deletes it.
void ShowBox(QMessageBox::Icon icon, const std::string& title, const std::string& text) {
    NewMessageBox(icon, title, text, QApplication::activeWindow())->exec();
}

}  // namespace

// The presenters read title_ each time they run. title_ is declared first, so it is set before
// they are built.
TApplication::TApplication(std::string title)
    : title_(std::move(title)),
      presenter_([this](const std::string& text) { ShowBox(QMessageBox::Critical, title_, text); }),
      warningPresenter_(
          [this](const std::string& text) { ShowBox(QMessageBox::Warning, title_, text); }) {}

void TApplication::HandleException(const std::exception& error) const {
    // The text is cut before it reaches the presenter, so a replacement presenter gets the same
    // text the box would show.
    presenter_(BoxText(ErrorBoxText(error.what())));
}

void TApplication::ShowError(const std::string& text) const {
    presenter_(BoxText(ErrorBoxText(text)));
}

void TApplication::ShowWarning(const std::string& text) const {
    warningPresenter_(BoxText(text));
}

std::string ApplicationTitle(std::string_view programPath) {
    const auto slash = programPath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    // The case change works on the QString, so an accented first letter becomes a capital as a
    // whole code point. An empty path gives an empty title.
    QString title = FromUtf8(name);
    title = title.left(1).toUpper() + title.mid(1).toLower();
    return title.toStdString();
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Byte order equals code-point order in UTF-8, so a final accented
    // letter also sorts after the full stop, as it should.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}
