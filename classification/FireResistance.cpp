// SPDX-License-Identifier: MIT
#include "classification/FireResistance.h"

#include <cmath>
#include <cstddef>

#include "fireload/Errors.h"

namespace classification {

namespace {

// The classes up to which each band reaches, inclusive; above the last one
// the top band (180 minutes) applies. All bounds are exact doubles.
constexpr std::array<double, 6> kBandUpperBounds{15, 30, 45, 60, 90, 120};
constexpr std::array<int, 7> kBandMinutes{15, 30, 45, 60, 90, 120, 180};

// One row per band, one column per characteristic in list order (R, RE, REI).
constexpr std::array<std::array<std::string_view, 3>, 7> kDesignations{{
    {"R 15", "RE 15", "REI 15"},
    {"R 30", "RE 30", "REI 30"},
    {"R 45", "RE 45", "REI 45"},
    {"R 60", "RE 60", "REI 60"},
    {"R 90", "RE 90", "REI 90"},
    {"R 120", "RE 120", "REI 120"},
    {"R 180", "RE 180", "REI 180"},
}};

std::size_t BandOf(double roomClass) {
    // A NaN would fail every bound and land in the top band.
    if (std::isnan(roomClass)) throw fireload::EInvalidOp();
    std::size_t band = 0;
    while (band < kBandUpperBounds.size() && roomClass > kBandUpperBounds[band]) ++band;
    return band;
}

}  // namespace

constexpr std::array<std::string_view, 3> Characteristics{
    "Resistenza meccanica",
    "Resistenza meccanica e Tenuta a gas e fiamme",
    "Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico",
};

int ResistanceMinutes(double roomClass) {
    return kBandMinutes[BandOf(roomClass)];
}

std::optional<std::string_view> Designation(std::string_view characteristic, double roomClass) {
    const std::size_t band = BandOf(roomClass);
    for (std::size_t group = 0; group < Characteristics.size(); ++group) {
        if (characteristic == Characteristics[group]) return kDesignations[band][group];
    }
    return std::nullopt;
}

}  // namespace classification
