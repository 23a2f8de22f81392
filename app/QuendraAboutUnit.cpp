// SPDX-License-Identifier: MIT
#include "app/QuendraAboutUnit.h"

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
