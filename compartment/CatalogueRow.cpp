// SPDX-License-Identifier: MIT
#include "compartment/CatalogueRow.h"

#include <cmath>

#include "compartment/ExactText.h"
#include "compartment/TypedDecimal.h"

namespace compartment {

std::int64_t CatalogueHeatHundredths(const fireload::Material& material) {
    // The nearest hundredths; the tests hold every entry to be the extended
    // value nearest to them, so no entry is more than two decimals.
    return std::llround(material.heatValue * 100);
}

std::optional<CatalogueFill> CatalogueRow(std::string_view material,
                                          fireload::NumberSeparators separators) {
    const fireload::Material* entry = fireload::FindMaterial(material);
    if (!entry) return std::nullopt;
    const mpz_class hundredths(static_cast<long>(CatalogueHeatHundredths(*entry)));
    return CatalogueFill{UnitOfCaption(entry->unitCaption), ScaledText(hundredths, 2, separators)};
}

bool HeatIsCatalogues(std::string_view material, std::string_view heat,
                      fireload::NumberSeparators separators) {
    const fireload::Material* entry = fireload::FindMaterial(material);
    if (!entry) return false;
    const TypedDecimal typed = ReadTypedDecimal(heat, separators);
    constexpr std::uint64_t kMillionthsPerHundredth = kMillionths / 100;
    return !typed.fault &&
           typed.millionths == static_cast<std::uint64_t>(CatalogueHeatHundredths(*entry)) *
                                   kMillionthsPerHundredth;
}

}  // namespace compartment
