// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "compartment/InventoryChoices.h"
#include "fireload/MaterialCatalogue.h"
#include "fireload/NumberSeparators.h"

// An inventory row that names a material of the main window's catalogue:
// what choosing it fills in, and whether the row's H is still the
// catalogue's or has become the designer's.
namespace compartment {

// A catalogue heat value, exactly, in hundredths of MJ per unit. The
// catalogue holds each as the extended value nearest to a decimal with at
// most two decimals (all are whole but 18.48, 3.4 and 4.1); this is that
// decimal, not the binary value's expansion.
//   CatalogueHeatHundredths(Abiti) -> 2100       (Autovettura media) -> 500000
//   CatalogueHeatHundredths(Legno standard) -> 1848    (Polvere da caccia) -> 340
std::int64_t CatalogueHeatHundredths(const fireload::Material& material);

// What a material cell committed with a catalogue name fills in: the unit,
// which the row then keeps fixed, and H with two decimals.
struct CatalogueFill {
    const Unit* unit;
    std::string heat;

    friend bool operator==(const CatalogueFill&, const CatalogueFill&) = default;
};

// The fill for a text that is exactly a catalogue name, or nothing (Italian
// separators):
//   CatalogueRow("Abiti") -> {kg, "21,00"}    CatalogueRow("Autovettura media") -> {cad,
//   "5.000,00"} CatalogueRow("Legno standard") -> {kg, "18,48"} CatalogueRow("Carbone") -> {kg,
//   "35,00"}  CatalogueRow("Carbone ") -> nothing
std::optional<CatalogueFill> CatalogueRow(std::string_view material,
                                          fireload::NumberSeparators separators);

// Whether a row's H is the catalogue's: the material is a catalogue name and
// H is a well-formed number whose value is the catalogue's, however written.
// Otherwise H is the designer's (and the sheet says so).
//   HeatIsCatalogues("Abiti", "21,00") -> true    HeatIsCatalogues("Abiti", "21") -> true
//   HeatIsCatalogues("Abiti", "21,5")  -> false   HeatIsCatalogues("Abiti", "")   -> false
//   HeatIsCatalogues("Abiti fini", "21,00") -> false (not a catalogue name)
bool HeatIsCatalogues(std::string_view material, std::string_view heat,
                      fireload::NumberSeparators separators);

}  // namespace compartment
