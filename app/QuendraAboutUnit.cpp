// SPDX-License-Identifier: MIT
#include "app/QuendraAboutUnit.h"

TQuendraAboutForm::TQuendraAboutForm(TApplication& application, QWidget* parent)
    : TForm(application, parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ApplyLayout({{"Button1Click", [this](QObject* sender) { Button1Click(sender); }}});
    // Fixed at the size the layout's scaling gave it.
    setFixedSize(size());
}

void TQuendraAboutForm::Button1Click(QObject*) {
    Close();
}
