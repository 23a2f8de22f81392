// SPDX-License-Identifier: MIT
#include "app/WindowSnapshot.h"

#include "app/TorvelaMainUnit.h"

document::Snapshot TakeSnapshot(const TForm1& form) {
    document::Snapshot snapshot;
    snapshot.ComboBox1 = form.ComboBox1->Text();
    snapshot.ComboBox3 = form.ComboBox3->Text();
    snapshot.Edit7 = form.Edit7->Text();
    snapshot.Edit8 = form.Edit8->Text();
    snapshot.Label11 = form.Label11->Caption();
    snapshot.Edit1 = form.Edit1->Text();
    snapshot.Edit2 = form.Edit2->Text();
    snapshot.Edit3 = form.Edit3->Text();
    snapshot.Edit4 = form.Edit4->Text();
    snapshot.Edit5 = form.Edit5->Text();
    snapshot.ComboBox2 = form.ComboBox2->Text();
    snapshot.Edit6 = form.Edit6->Text();
    for (int factor = 0; factor < classification::kFactorCount; ++factor)
        snapshot.ticked[static_cast<std::size_t>(factor)] = form.CheckListBox1->Checked(factor);
    return snapshot;
}

void PutSnapshot(TForm1& form, const document::Snapshot& snapshot) {
    form.ComboBox1->PutText(snapshot.ComboBox1);
    form.ComboBox3->PutText(snapshot.ComboBox3);
    form.Edit7->PutText(snapshot.Edit7);
    form.Edit8->PutText(snapshot.Edit8);
    form.Label11->SetCaption(snapshot.Label11);
    form.Edit1->PutText(snapshot.Edit1);
    form.Edit2->PutText(snapshot.Edit2);
    form.Edit3->PutText(snapshot.Edit3);
    form.Edit4->PutText(snapshot.Edit4);
    form.Edit5->PutText(snapshot.Edit5);
    form.ComboBox2->PutText(snapshot.ComboBox2);
    form.Edit6->PutText(snapshot.Edit6);
    for (int factor = 0; factor < classification::kFactorCount; ++factor)
        form.CheckListBox1->SetChecked(factor, snapshot.ticked[static_cast<std::size_t>(factor)]);
}
