// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include "app/CalculationFile.h"
#include "app/CalculationMenu.h"
#include "app/CalculationSheet.h"
#include "app/LocaleSeparators.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"

void SetUpLookAndFeel(QApplication& qt) {
    qt.setStyle(QStyleFactory::create("Fusion"));
    // The window colours are fixed rather than the desktop theme's: captions
    // are black and navy by design, and the campfire picture is drawn on the
    // button-face grey it stands on.
    const QColor buttonFace(212, 208, 200);
    QPalette palette(Qt::black, buttonFace, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160),
                     Qt::black, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    qt.setPalette(palette);
    // FreeSans comes closest to the widths of "MS Sans Serif" at 11 pixels;
    // Liberation Serif has the metrics of "Times New Roman".
    QFont::insertSubstitution("MS Sans Serif", "FreeSans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    qt.setWindowIcon(QIcon(":/icons/calcolo.ico"));
    // Qt's own texts (the file and print dialogs, the message boxes' buttons,
    // the edit boxes' menu) in Italian, like the rest of the window.
    auto* translator = new QTranslator(&qt);
    if (translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.installTranslator(translator);
}

Program::Program(QApplication& qt, std::string_view programPath)
    : application_(ApplicationTitle(programPath)),
      separators_(SeparatorsOfLocale(NumericLocaleName())) {
    SetUpLookAndFeel(qt);
    // The desktop finds the taskbar's icon and name through the desktop entry.
    // (A display name would be appended to every window's caption.)
    QGuiApplication::setDesktopFileName(QStringLiteral(CALCOLO_APP_ID));
}

Program::~Program() = default;

void Program::CreateForms() {
    form1_ = std::make_unique<TForm1>(application_, separators_);
    file_ = std::make_unique<CalculationFile>(application_, *form1_, separators_);
    sheet_ = std::make_unique<CalculationSheet>(application_, *file_);
}

void Program::InstallCommands() {
    if (!menu_) menu_ = new CalculationMenu(*form1_, *file_, *sheet_);
}

void Program::OpenArguments(const QStringList& arguments) {
    if (arguments.size() < 2) return;
    const std::string path = QFile::encodeName(arguments.at(1)).toStdString();
    QTimer::singleShot(0, form1_.get(), [this, path] { file_->Open(path); });
}

TQuendraAboutForm& Program::AboutForm() {
    return form1_->AboutForm();
}

void Program::ShowMainForm() {
    form1_->CenterOnScreen();
    form1_->show();
    form1_->activateWindow();
    form1_->ComboBox1->setFocus(Qt::OtherFocusReason);
}
