// SPDX-License-Identifier: MIT
#include "app/ItemLists.h"

#include "classification/Classification.h"
#include "fireload/Fireload.h"

namespace {

// Builds one name per catalogue entry, in catalogue order, through the given accessor. Reserving
// the table's size means the vector never grows while it is filled.
template <typename Table, typename Name>
std::vector<std::string_view> NamesOf(const Table& table, Name name) {
    std::vector<std::string_view> names;
    names.reserve(table.size());
    for (const auto& entry : table) names.push_back(name(entry));
    return names;
}

}  // namespace

std::vector<std::string_view> RoomUseItems() {
    return NamesOf(fireload::RoomUseCatalogue,
                   [](const fireload::RoomUse& use) { return use.name; });
}

std::vector<std::string_view> MaterialItems() {
    return NamesOf(fireload::MaterialCatalogue,
                   [](const fireload::Material& material) { return material.name; });
}

std::vector<std::string_view> InfluenceFactorItems() {
    // The influence factors' and characteristics' tables already hold the texts, so they are
    // copied in order with no accessor.
    return {classification::InfluenceFactorTexts.begin(),
            classification::InfluenceFactorTexts.end()};
}

std::vector<std::string_view> CharacteristicItems() {
    return {classification::Characteristics.begin(), classification::Characteristics.end()};
}
