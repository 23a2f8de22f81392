// SPDX-License-Identifier: MIT
#include "compartment/InventoryRow.h"

#include "compartment/ExactText.h"
#include "compartment/InventoryChoices.h"
#include "compartment/TypedDecimal.h"

namespace compartment {

namespace {

// Builds an Invalid evaluation that carries the field, the fault and the text as typed. The row
// index is left unset, and energy, heatContent and energyText keep their zero and empty defaults.
RowEvaluation Invalid(Field field, Fault fault, const std::string& text) {
    RowEvaluation evaluation;
    evaluation.state = RowState::Invalid;
    evaluation.problem = Problem{field, fault, text, std::nullopt};
    return evaluation;
}

}  // namespace

RowEvaluation EvaluateRow(const InventoryRowTexts& row, fireload::NumberSeparators separators) {
    // When material, quantity and H are all blank, the row is Ignored and the default evaluation
    // is returned. m and ψ are not read here, so a new row that still shows "1,00" and "1" is
    // ignored.
    if (IsBlank(row.material) && IsBlank(row.quantity) && IsBlank(row.heat)) return {};
    if (IsBlank(row.material)) return Invalid(Field::Material, Fault::Missing, row.material);
    // The checks run in column order and the first failing cell is reported, so a missing material
    // hides a bad quantity.
    const TypedDecimal quantity = ReadTypedDecimal(row.quantity, separators);
    if (quantity.fault) return Invalid(Field::Quantity, *quantity.fault, row.quantity);
    const TypedDecimal heat = ReadTypedDecimal(row.heat, separators);
    if (heat.fault) return Invalid(Field::Heat, *heat.fault, row.heat);
    const FactorChoice* m = ChoiceShown(row.combustion, CombustionChoices, separators);
    // An empty text is Missing. Any other text that no choice shows, blanks included, is
    // NotAChoice.
    if (!m)
        return Invalid(Field::Combustion,
                       row.combustion.empty() ? Fault::Missing : Fault::NotAChoice, row.combustion);
    const FactorChoice* psi = ChoiceShown(row.limitation, LimitationChoices, separators);
    if (!psi)
        return Invalid(Field::Limitation,
                       row.limitation.empty() ? Fault::Missing : Fault::NotAChoice, row.limitation);

    RowEvaluation evaluation;
    evaluation.state = RowState::Valid;
    // Millionths times millionths is 10^-12 MJ: 1000 and 18,48 give 10^9 × 18480000 = 1,848×10^16,
    // that is 18480 MJ.
    evaluation.heatContent = ExactInteger(quantity.millionths) * ExactInteger(heat.millionths);
    // m and ψ in hundredths add four decimals, which brings the energy to 10^-16 MJ. For m 0,80
    // and ψ 1 the multiplier is 80 × 100 = 8000.
    evaluation.energy = evaluation.heatContent * (m->hundredths * psi->hundredths);
    evaluation.energyText = RoundedScaledText(evaluation.energy, kEnergyDecimals, separators);
    return evaluation;
}

}  // namespace compartment
