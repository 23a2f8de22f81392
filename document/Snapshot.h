// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "classification/InfluenceFactors.h"
#include "document/CompartmentSnapshot.h"
#include "document/ProjectInfo.h"

// The names of a calculation's fields are the main window's control names,
// as its layout gives them (resources/layouts/TorvelaMainUnit.ui): the file,
// the replay script and the dump all use them, so they stay as they are.
//
//   ComboBox1  the room use            Edit1  fire load, MJ/mq
//   ComboBox3  the material            Edit2  fire load, kg/mq of standard wood
//   Edit7      the material's quantity Edit3  evaluation index (from the ticks)
//   Edit8      the room's area, mq     Edit4  reduction coefficient
//   Label11    the quantity's unit     Edit5  class of the room
//   ComboBox2  the characteristic      Edit6  fire-resistance designation
//   ticked     the influence factors ticked, numbered from 0
namespace document {

// Every text and mark of the main window that a calculation consists of, in
// the order calcolo-replay's dump prints them, the compartment of the
// second window, and the calculation's data (ProjectInfo.h). The figures are texts as the windows
// show them, written with the separators of the locale they were written under; nothing here is a
// number.
struct Snapshot {
    std::string ComboBox1, ComboBox3, Edit7, Edit8, Label11, Edit1, Edit2, Edit3, Edit4, Edit5,
        ComboBox2, Edit6;
    classification::FactorTicks ticked;
    CompartmentSnapshot compartment;
    ProjectInfo info;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The window at start-up: every text empty, Label11 "Quantità:", nothing
// ticked, the compartment untouched.
Snapshot EmptySnapshot();

// The control that shows a field.
enum class FieldControl { ComboBox, Edit, Label };

// One text of the window: its name, where the snapshot keeps it, what shows
// it, whether it is a number written with the locale's separators, and what
// it means as the window labels it (for messages and the sheet).
struct WindowField {
    std::string_view name;
    std::string Snapshot::*text;
    FieldControl control;
    bool figure;
    std::string_view meaning;
};

// The one list of the window's texts, in dump and file order; the marks
// follow them as the line named kTickedName. The file's reader and writer,
// the separator conversion, the figure check, the window's reading and
// writing and the replay script's names all walk this list; where another
// list must exist (the window's controls, the script's), it is checked
// against this one when it compiles.
inline constexpr std::array<WindowField, 12> kWindowFields{{
    {"ComboBox1", &Snapshot::ComboBox1, FieldControl::ComboBox, false,
     "Destinazione d'uso del locale"},
    {"ComboBox3", &Snapshot::ComboBox3, FieldControl::ComboBox, false, "Materiale"},
    {"Edit7", &Snapshot::Edit7, FieldControl::Edit, true, "Quantità"},
    {"Edit8", &Snapshot::Edit8, FieldControl::Edit, true, "Superficie del locale, m²"},
    {"Label11", &Snapshot::Label11, FieldControl::Label, false, "Unità della quantità"},
    {"Edit1", &Snapshot::Edit1, FieldControl::Edit, true, "Carico d'incendio, MJ/m²"},
    {"Edit2", &Snapshot::Edit2, FieldControl::Edit, true,
     "Carico d'incendio, kg/m² di legna standard"},
    {"Edit3", &Snapshot::Edit3, FieldControl::Edit, true, "Indice di valutazione"},
    {"Edit4", &Snapshot::Edit4, FieldControl::Edit, true, "Coefficiente di riduzione"},
    {"Edit5", &Snapshot::Edit5, FieldControl::Edit, true, "Classe del locale"},
    {"ComboBox2", &Snapshot::ComboBox2, FieldControl::ComboBox, false,
     "Caratteristica di resistenza al fuoco"},
    {"Edit6", &Snapshot::Edit6, FieldControl::Edit, false, "Resistenza al fuoco"},
}};

inline constexpr std::string_view kTickedName = "ticked";

// The field of that name, or nullptr.
constexpr const WindowField* FindWindowField(std::string_view name) {
    for (const WindowField& field : kWindowFields)
        if (field.name == name) return &field;
    return nullptr;
}

// Whether `names` lists exactly the window's fields, in their order: how a
// list that must exist beside kWindowFields is held to it when it compiles.
template <typename List, typename NameOf>
constexpr bool NamesTheWindowFields(const List& list, NameOf nameOf) {
    if (std::size(list) != kWindowFields.size()) return false;
    std::size_t i = 0;
    for (const auto& entry : list)
        if (nameOf(entry) != kWindowFields[i++].name) return false;
    return true;
}

}  // namespace document
