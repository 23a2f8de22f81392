// SPDX-License-Identifier: MIT
#include "app/LookAndFeel.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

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
