// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

namespace fireload {

// 10^0 .. 10^(Count-1) in Number, for the number texts' exact paths: reading
// scales by them in extended, writing in 128-bit integers. Each table is
// exact only as far as Number holds the powers exactly; the users say how far.
template <typename Number, std::size_t Count>
constexpr std::array<Number, Count> PowersOfTen() {
    std::array<Number, Count> powers{};
    Number power = 1;
    for (Number& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}

}  // namespace fireload
