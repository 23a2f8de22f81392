// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/TForm.h"

// The About dialog: a borderless window presenting the program. A click on
// its picture or panels, or "&Chiudi", closes it.
class TQuendraAboutForm : public TForm {
public:
    explicit TQuendraAboutForm(TApplication& application, QWidget* parent = nullptr);

    void Button1Click(QObject* Sender);
};
