// SPDX-License-Identifier: MIT
#include "bench/LargeInventory.h"

#include <iterator>
#include <string>

#include "compartment/CatalogueRow.h"
#include "compartment/InventoryChoices.h"
#include "fireload/MaterialCatalogue.h"

namespace bench {

// Each row is built from the row's index alone, so a given row count always gives the same
// inventory.
compartment::CompartmentInput LargeInventory(std::size_t rows) {
    using fireload::kItalianSeparators;
    compartment::CompartmentInput input;
    input.fields.area = "2.450,75";
    input.fields.riskClass = "II";
    input.fields.fireControl = 3;
    input.fields.measures = {true, false, true, true};
    // Each row's position picks its quantity, combustion choice and limitation choice
    // independently; row 7, for example, takes "12" (7 % 6 = 1), combustion choice 1 (7 % 2) and
    // limitation choice 1 (7 % 3).
    const char* const quantities[] = {"1.234,5", "12", "0,75", "250", "3.500", "18,125"};
    for (std::size_t i = 0; i < rows; ++i) {
        const fireload::Material& material =
            fireload::MaterialCatalogue[i % fireload::MaterialCatalogue.size()];
        // The row's unit name and heat come from the catalogue row for the material's name,
        // written with Italian separators.
        const auto fill = compartment::CatalogueRow(material.name, kItalianSeparators);
        input.rows.push_back(
            {std::string(material.name), quantities[i % std::size(quantities)],
             std::string(fill->unit->name), fill->heat,
             compartment::ChoiceText(compartment::CombustionChoices[i % 2], kItalianSeparators),
             compartment::ChoiceText(compartment::LimitationChoices[i % 3], kItalianSeparators)});
    }
    return input;
}

}  // namespace bench
