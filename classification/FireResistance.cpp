// SPDX-License-Identifier: MIT
#include "classification/FireResistance.h"

#include <cmath>
#include <cstddef>

#include "fireload/Errors.h"

namespace classification {

namespace {

static_assert(ResistanceBands.back().upTo == 0, "the last band has no bound");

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
    // The bounds are whole numbers, exact as doubles.
    std::size_t band = 0;
    while (band + 1 < ResistanceBands.size() && roomClass > ResistanceBands[band].upTo) ++band;
    return band;
}

}  // namespace

constexpr std::array<std::string_view, 3> Characteristics{
    "Resistenza meccanica",
    "Resistenza meccanica e Tenuta a gas e fiamme",
    "Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico",
};

int ResistanceMinutes(double roomClass) {
    return ResistanceBands[BandOf(roomClass)].minutes;
}

std::optional<std::string_view> Designation(std::string_view characteristic, double roomClass) {
    const std::size_t band = BandOf(roomClass);
    for (std::size_t group = 0; group < Characteristics.size(); ++group) {
        if (characteristic == Characteristics[group]) return kDesignations[band][group];
    }
    return std::nullopt;
}

}  // namespace classification
