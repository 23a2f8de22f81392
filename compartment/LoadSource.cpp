// SPDX-License-Identifier: MIT
#include "compartment/LoadSource.h"

#include <algorithm>
#include <stdexcept>

#include "compartment/CodeTables.h"

namespace compartment {

namespace {

// Activities is constant-initialised in its own file, so it is whole before
// this table is made at start.
LoadSourceChoice ActivityChoice(std::size_t index) {
    // Caption and keyword are both the activity's name, so the file writes the same text the
    // window shows.
    return {Activities[index].name, Activities[index].name, {LoadSourceKind::Activity, index}};
}

}  // namespace

// ChoiceOf relies on this order: the inventory first, the designer's value last, and activity i at
// position 1 + i.
const std::array<LoadSourceChoice, 11> LoadSourceChoices{{
    {"Inventario dei materiali", "inventario", {LoadSourceKind::Inventory, 0}},
    ActivityChoice(0),
    ActivityChoice(1),
    ActivityChoice(2),
    ActivityChoice(3),
    ActivityChoice(4),
    ActivityChoice(5),
    ActivityChoice(6),
    ActivityChoice(7),
    ActivityChoice(8),
    {"Valore del progettista", "valore", {LoadSourceKind::DesignerValue, 0}},
}};

const LoadSourceChoice* FindLoadSource(std::string_view keyword) {
    // Keywords match only by exact equality, case included.
    const auto found = std::ranges::find(LoadSourceChoices, keyword, &LoadSourceChoice::keyword);
    return found != LoadSourceChoices.end() ? &*found : nullptr;
}

const LoadSourceChoice& ChoiceOf(LoadSource source) {
    switch (source.kind) {
        case LoadSourceKind::Inventory:
            return LoadSourceChoices.front();
        case LoadSourceKind::DesignerValue:
            return LoadSourceChoices.back();
        case LoadSourceKind::Activity:
            break;
    }
    // An index past Activities throws std::out_of_range. Otherwise activity i maps to position 1 +
    // i, so activity 4 is position 5.
    if (source.activity >= Activities.size()) throw std::out_of_range("no such activity");
    return LoadSourceChoices[1 + source.activity];
}

}  // namespace compartment
