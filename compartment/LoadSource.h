// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Where q_f comes from: the inventory of materials, one of the activities of
// the statistical evaluation (CodeTables.h), or a value the designer states
// with its reason.
namespace compartment {

enum class LoadSourceKind { Inventory, Activity, DesignerValue };

struct LoadSource {
    LoadSourceKind kind = LoadSourceKind::Inventory;
    std::size_t activity = 0;  // an index into Activities, with LoadSourceKind::Activity

    friend bool operator==(const LoadSource&, const LoadSource&) = default;
};

// The sources in the order the window lists them: the inventory (the one
// at the start), the nine activities, the designer's value.
struct LoadSourceChoice {
    std::string_view caption;  // what the window shows: "Inventario dei materiali", "Uffici"
    std::string_view keyword;  // what the file and the replay write: "inventario", "Uffici"
    LoadSource source;
};
extern const std::array<LoadSourceChoice, 11> LoadSourceChoices;

// The choice whose keyword equals the text exactly, or nullptr.
//   FindLoadSource("inventario") -> the inventory    FindLoadSource("Uffici") -> activity 4
//   FindLoadSource("valore") -> the designer's value  FindLoadSource("uffici") -> nullptr
const LoadSourceChoice* FindLoadSource(std::string_view keyword);

// The choice that stands for the source (the activity's own for an activity).
//   ChoiceOf({Activity, 4}).keyword -> "Uffici"
const LoadSourceChoice& ChoiceOf(LoadSource source);

}  // namespace compartment
