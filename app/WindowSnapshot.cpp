// SPDX-License-Identifier: MIT
#include "app/WindowSnapshot.h"

#include <variant>

#include "app/TorvelaMainUnit.h"

namespace {

// The control of each field of document::kWindowFields, in its order. The
// language gives no way from a name to a member, so this list exists beside
// that one and is held to it when it compiles.
// The alternatives in the order of document::FieldControl.
using Control = std::variant<TComboBox * TForm1::*, TEdit * TForm1::*, TLabel * TForm1::*>;
// A field's control name paired with a pointer to that control in TForm1. The variant's
// alternative tells which kind of control it is.
struct ControlOfField {
    std::string_view name;
    Control control;
};
// The order must follow document::kWindowFields entry for entry, because TakeSnapshot and
// PutSnapshot match the two lists by index.
constexpr ControlOfField kControls[] = {
    {"ComboBox1", &TForm1::ComboBox1}, {"ComboBox3", &TForm1::ComboBox3}, {"Edit7", &TForm1::Edit7},
    {"Edit8", &TForm1::Edit8},         {"Label11", &TForm1::Label11},     {"Edit1", &TForm1::Edit1},
    {"Edit2", &TForm1::Edit2},         {"Edit3", &TForm1::Edit3},         {"Edit4", &TForm1::Edit4},
    {"Edit5", &TForm1::Edit5},         {"ComboBox2", &TForm1::ComboBox2}, {"Edit6", &TForm1::Edit6},
};
// The names are checked against the fields at compile time, so adding a field without its control
// fails the build.
static_assert(document::NamesTheWindowFields(kControls,
                                             [](const ControlOfField& c) { return c.name; }),
              "one control for each field of the window, in the fields' order");

// Compares each control's variant alternative with the kind its field declares. For example,
// Label11 holds the third alternative, so its field must declare the third FieldControl value.
constexpr bool OfTheFieldsKinds() {
    for (std::size_t i = 0; i < document::kWindowFields.size(); ++i)
        if (kControls[i].control.index() !=
            static_cast<std::size_t>(document::kWindowFields[i].control))
            return false;
    return true;
}
static_assert(OfTheFieldsKinds(), "each field shown by a control of its kind");

}  // namespace

document::Snapshot TakeSnapshot(const TForm1& form) {
    document::Snapshot snapshot;
    for (std::size_t i = 0; i < document::kWindowFields.size(); ++i) {
        std::string& text = snapshot.*document::kWindowFields[i].text;
        // The if constexpr choice is made per alternative at compile time: labels are read through
        // Caption, while combo boxes and edit boxes are read through Text.
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), TLabel * TForm1::*>) {
                    text = (form.*member)->Caption();
                } else {
                    text = (form.*member)->Text();
                }
            },
            kControls[i].control);
    }
    // The ticks are kept separately from the texts, one for each influence factor, in list order.
    for (int factor = 0; factor < classification::kFactorCount; ++factor)
        snapshot.ticked[static_cast<std::size_t>(factor)] = form.CheckListBox1->Checked(factor);
    return snapshot;
}

void PutSnapshot(TForm1& form, const document::Snapshot& snapshot) {
    for (std::size_t i = 0; i < document::kWindowFields.size(); ++i) {
        const std::string& text = snapshot.*document::kWindowFields[i].text;
        // Fields are written in kWindowFields order: labels through SetCaption, combo boxes and
        // edit boxes through PutText.
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), TLabel * TForm1::*>) {
                    (form.*member)->SetCaption(text);
                } else {
                    (form.*member)->PutText(text);
                }
            },
            kControls[i].control);
    }
    // The ticks are restored after every text has been written.
    for (int factor = 0; factor < classification::kFactorCount; ++factor)
        form.CheckListBox1->SetChecked(factor, snapshot.ticked[static_cast<std::size_t>(factor)]);
}
