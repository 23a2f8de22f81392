// SPDX-License-Identifier: MIT
#include "fireload/FireLoadFigures.h"

#include "fireload/MaterialFireLoad.h"
#include "fireload/NumberText.h"

namespace fireload {

std::string RoomUseFireLoadText(const RoomUse& use, NumberSeparators separators) {
    // Decision: fire loads in the user's locale (docs/decisions.md)
    return use.fireLoad ? NumberToText(*use.fireLoad, separators) : "";
}

std::string MaterialFireLoadText(const Material& material, std::string_view quantity,
                                 std::string_view area, NumberSeparators separators) {
    if (quantity.empty() || area.empty()) return "";
    // Decision: a typed quantity or area must be a well-formed number (docs/decisions.md)
    const auto load = MaterialFireLoad(material, quantity, area, separators);
    return load ? NumberToText(*load, separators) : "";
}

std::string WoodLoadText(std::string_view fireLoad, NumberSeparators separators) {
    return fireLoad.empty() ? "" : WoodEquivalentText(fireLoad, separators);
}

}  // namespace fireload
