// SPDX-License-Identifier: MIT
#pragma once

#include "ui_QuendraAboutUnit.h"
#include "widgets/TForm.h"

// The About dialog: a borderless window presenting the program. A click on
// its picture or on either panel, "&Chiudi", or Escape closes it; a click on
// a text does not.
class TQuendraAboutForm : public TForm, public Ui::TQuendraAboutForm {
public:
    explicit TQuendraAboutForm(TApplication& application, QWidget* parent = nullptr);

    void Button1Click(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
