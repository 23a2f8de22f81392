// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "fireload/Extended.h"

namespace fireload {

// One combustible material or object of the material list.
struct Material {
    std::string_view name;         // the list item, compared exactly
    std::string_view unitCaption;  // what Label11 shows: "Quantità, Kg:", "Quantità, cad:", ...
    Extended heatValue;            // MJ per unit; 3.4, 4.1 and 18.48 as the nearest extended values
};

// The 237 materials in list order.
extern const std::array<Material, 237> MaterialCatalogue;

// What Label11 shows while no material names a unit: at start-up and once
// a room use is chosen.
inline constexpr std::string_view kQuantityCaption = "Quantità:";

// Whether Label11 can show the caption: the plain one or a material's unit.
//   IsQuantityCaption("Quantità, mc:") -> true     IsQuantityCaption("Quantità, t:") -> false
bool IsQuantityCaption(std::string_view caption);

// The entry whose name equals the text exactly, or nullptr.
//   FindMaterial("Torba,lettiera")  -> heat value 15
//   FindMaterial("Torba, lettiera") -> nullptr
const Material* FindMaterial(std::string_view name);

}  // namespace fireload
