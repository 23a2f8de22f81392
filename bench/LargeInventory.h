// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "compartment/DesignFireLoad.h"

namespace bench {

// A compartment of 2.450,75 m², class II, δn3, δn7, δn9 and δn10, whose
// inventory has `rows` rows cycling through the catalogue's materials with
// quantities of up to seven digits and every m and ψ (Italian separators).
compartment::CompartmentInput LargeInventory(std::size_t rows);

}  // namespace bench
