// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>

#include "compartment/Problems.h"
#include "fireload/NumberSeparators.h"

// One row of the inventory: its texts as the table shows them, and what the
// computation takes from it. A row is evaluated on its own, so the window
// keeps each row's evaluation and, after a cell edit, evaluates that row
// alone before the totals (DesignFireLoad.h).
namespace compartment {

struct InventoryRowTexts {
    std::string material;
    std::string quantity;    // g, in the row's unit
    std::string unit;        // "kg", "cad", "mq", "ml", "mc" (InventoryChoices.h)
    std::string heat;        // H, MJ per unit
    std::string combustion;  // m as shown: "1,00" or "0,80"
    std::string limitation;  // ψ as shown: "1", "0,85" or "0"

    friend bool operator==(const InventoryRowTexts&, const InventoryRowTexts&) = default;
};

enum class RowState {
    Ignored,  // material, quantity and H all empty or blank
    Invalid,  // something the energy depends on is missing or wrong
    Valid,
};

// The scales of the exact energies: a typed value is in millionths and m, ψ
// in hundredths, so g·H is a whole number of 10^-12 MJ and g·H·m·ψ of 10^-16 MJ.
inline constexpr int kHeatContentDecimals = 12;
inline constexpr int kEnergyDecimals = 16;

struct RowEvaluation {
    RowState state = RowState::Ignored;
    std::optional<Problem> problem;  // with Invalid: the row's first, its row not set
    std::string energyText;          // g·H·m·ψ in MJ, two decimals; "" unless Valid
    mpz_class energy;                // g·H·m·ψ in 10^-16 MJ; 0 unless Valid
    mpz_class heatContent;           // g·H in 10^-12 MJ, for the wood equivalent; 0 unless Valid
};

// A row's evaluation (Italian separators). The energy depends on the
// material (not blank), the quantity and H (valid typed numbers), m and ψ
// (texts of their choices); the unit is not read. The first problem is
// taken in column order.
//   {"Legno standard", "1000", "kg", "18,48", "0,80", "1"}
//                                   -> Valid, "14.784,00" (1000 x 18,48 x 0,80 x 1)
//   {"Abiti", "2,5", "kg", "21,00", "1,00", "0,85"}  -> Valid, "44,63" (44,625 half away from zero)
//   {"", " ", "kg", "", "1,00", "1"}                 -> Ignored
//   {"", "10", "kg", "", "1,00", "1"}                -> Invalid, {Material, Missing}
//   {"Abiti", "1.", "kg", "21,00", "1,00", "1"}      -> Invalid, {Quantity, Incomplete, "1."}
//   {"Abiti", "10", "kg", "21,00", "0,8", "1"}       -> Invalid, {Combustion, NotAChoice, "0,8"}
RowEvaluation EvaluateRow(const InventoryRowTexts& row, fireload::NumberSeparators separators);

}  // namespace compartment
