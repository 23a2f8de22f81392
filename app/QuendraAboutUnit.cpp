// SPDX-License-Identifier: MIT
#include "app/QuendraAboutUnit.h"

TQuendraAboutForm::TQuendraAboutForm(TApplication& application, QWidget* parent)
    : TForm(application, parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(size());
    ApplyLayout({{"Button1Click", [this](QObject* sender) { Button1Click(sender); }}});
}

void TQuendraAboutForm::Button1Click(QObject*) {
    Close();
}
