// SPDX-License-Identifier: MIT
#include "app/QuendraAboutUnit.h"

#include <QKeyEvent>

namespace {

// Every handler the layout names, under that name.
constexpr TForm::NamedHandler<TQuendraAboutForm> kHandlers[] = {
    {"Button1Click", &TQuendraAboutForm::Button1Click},
};

}  // namespace

TQuendraAboutForm::TQuendraAboutForm(TApplication& application, QWidget* parent)
    : TForm(application, parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ApplyLayout(this, kHandlers);
    // Fixed at the size the layout's scaling gave it.
    setFixedSize(size());
}

void TQuendraAboutForm::Button1Click(QObject*) {
    Close();
}

// Decision: Escape closes the About dialog (docs/decisions.md)
void TQuendraAboutForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Button1Click(this);
        return;
    }
    TForm::keyPressEvent(event);
}
