// SPDX-License-Identifier: MIT
#pragma once

#include "fireload/NumberSeparators.h"
#include "ui_TorvelaMainUnit.h"
#include "widgets/TForm.h"

class TQuendraAboutForm;

// The main window: its controls (from the layout) and its handlers. Each
// handler reads texts, calls the calculations and writes texts, in the order
// the recalculation chain needs; the writes of edit boxes run the next
// handler inside the write.
class TForm1 : public TForm, public Ui::TForm1 {
public:
    // Creates the window from its layout and runs FormCreate.
    TForm1(TApplication& application, fireload::NumberSeparators separators);

    // The About dialog that "&About" shows, created hidden the first time it
    // is asked for: nothing of it is needed before the window's first paint.
    TQuendraAboutForm& AboutForm();

    void ComboBox1Change(QObject* Sender);
    void CheckListBox1ClickCheck(QObject* Sender);
    void Edit3Change(QObject* Sender);
    void Edit4Change(QObject* Sender);
    void ComboBox2Change(QObject* Sender);
    void Edit5Change(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button1Click(QObject* Sender);
    void ComboBox3Change(QObject* Sender);
    void FormCreate(QObject* Sender);

private:
    // Edit1, then Edit2, emptied.
    void ClearFireLoad();
    // Edit1, then Edit2 from what Edit1 shows.
    void WriteFireLoad(double megajoulesPerSquareMetre);
    void WriteDesignation();

    const fireload::NumberSeparators separators_;
    TQuendraAboutForm* QuendraAboutForm = nullptr;  // owned as a child window
};
