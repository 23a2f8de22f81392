// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "classification/InfluenceFactors.h"

namespace document {

// Every text and mark of the main window that a calculation consists of, in
// the order calcolo-replay's dump prints them. The figures are texts as the
// window shows them, written with the separators of the locale they were
// written under; nothing here is a number.
struct Snapshot {
    std::string ComboBox1, ComboBox3, Edit7, Edit8, Label11, Edit1, Edit2, Edit3, Edit4, Edit5,
        ComboBox2, Edit6;
    classification::FactorTicks ticked;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The window at start-up: every text empty, Label11 "Quantità:", nothing ticked.
Snapshot EmptySnapshot();

// One text of the snapshot with the name the window, the dump and the file
// give it.
struct SnapshotText {
    std::string_view name;
    std::string Snapshot::*text;
};

// The twelve texts in dump and file order. The marks follow them, as the
// line named kTickedName; reader and writer both walk this table, so they
// cannot disagree on a name or on the order.
inline constexpr std::array<SnapshotText, 12> kSnapshotTexts{{
    {"ComboBox1", &Snapshot::ComboBox1},
    {"ComboBox3", &Snapshot::ComboBox3},
    {"Edit7", &Snapshot::Edit7},
    {"Edit8", &Snapshot::Edit8},
    {"Label11", &Snapshot::Label11},
    {"Edit1", &Snapshot::Edit1},
    {"Edit2", &Snapshot::Edit2},
    {"Edit3", &Snapshot::Edit3},
    {"Edit4", &Snapshot::Edit4},
    {"Edit5", &Snapshot::Edit5},
    {"ComboBox2", &Snapshot::ComboBox2},
    {"Edit6", &Snapshot::Edit6},
}};

inline constexpr std::string_view kTickedName = "ticked";

}  // namespace document
