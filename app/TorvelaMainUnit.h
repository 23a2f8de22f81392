// SPDX-License-Identifier: MIT
#pragma once

#include "fireload/NumberSeparators.h"
#include "ui_TorvelaMainUnit.h"
#include "widgets/TForm.h"

class TQuendraAboutForm;

// The main window: its controls (from the layout) and its handlers. Each
// handler reads texts, calls the calculations and writes texts, in the order
// the recalculation chain needs.
//
// What each field holds, and the handler a change of it runs:
//   ComboBox1      the room use                          -> ComboBox1Change
//   ComboBox3      the material                          -> ComboBox3Change
//   Edit7          its quantity, in the unit Label11 names -> ComboBox3Change
//   Edit8          the floor area, mq                    -> ComboBox3Change
//   Edit1          the fire load, MJ/mq                     (none)
//   Edit2          the same as standard wood, kg/mq      -> Edit4Change
//   CheckListBox1  the influence factors ticked          -> CheckListBox1ClickCheck
//   Edit3          the evaluation index, their points    -> Edit3Change
//   Edit4          the reduction coefficient             -> Edit4Change
//   Edit5          the class of the room, Edit2 x Edit4  -> Edit5Change
//   ComboBox2      the characteristic (R, RE or REI)     -> ComboBox2Change
//   Edit6          the designation, "REI 60"                (none)
// A handler's write of an edit box runs that box's handler inside the write;
// a write of a combo box or a label runs nothing. So a change flows
//   ComboBox1 or ComboBox3, Edit7, Edit8 -> Edit1, Edit2 -> Edit5 -> Edit6
//   CheckListBox1 -> Edit3 -> Edit4 -> Edit5 -> Edit6;  ComboBox2 -> Edit6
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
    // Edit1, then Edit2 from what Edit1 shows ("" empties both).
    void WriteFireLoad(const std::string& fireLoad);
    void WriteDesignation();

    const fireload::NumberSeparators separators_;
    TQuendraAboutForm* QuendraAboutForm = nullptr;  // owned as a child window
};
