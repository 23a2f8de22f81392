// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "fireload/NumberSeparators.h"

// The choices of the inventory's cells: the units a quantity is counted in,
// the combustion factor m and the limitation factor ψ. The window offers
// them, the file writes them as shown, the sheet explains them.
namespace compartment {

// A unit, what the main window's quantity label shows for a catalogue
// material counted in it, and the unit of H that goes with it.
struct Unit {
    std::string_view name;      // "kg": what the cell and the file show
    std::string_view caption;   // "Quantità, Kg:" (fireload::Material::unitCaption)
    std::string_view heatUnit;  // "MJ/kg"
};
// kg first: the unit of a new row and of the designer's own materials.
extern const std::array<Unit, 5> Units;

// The unit whose name equals the text exactly, or nullptr.
//   FindUnit("mq") -> {"mq", "Quantità, mq:", "MJ/mq"}    FindUnit("Kg") -> nullptr
const Unit* FindUnit(std::string_view name);

// The unit a catalogue material's caption names, or nullptr.
//   UnitOfCaption("Quantità, Kg:") -> kg    UnitOfCaption("Quantità, cad:") -> cad
//   UnitOfCaption("Quantità:") -> nullptr
const Unit* UnitOfCaption(std::string_view caption);

// A factor offered as a choice, exact in hundredths, and written as shown:
// its integer digits, then, when it has any, the locale's decimal separator
// and its decimals ("1,00" and "1" are different choices' texts).
struct FactorChoice {
    std::string_view integerDigits;
    std::string_view decimals;
    int hundredths;
    std::string_view description;  // when the choice applies
};

// m: 1,00 (the default) and 0,80.
extern const std::array<FactorChoice, 2> CombustionChoices;
// ψ: 1 (the default), 0,85 and 0.
extern const std::array<FactorChoice, 3> LimitationChoices;

// The choice as the cell shows it.
//   ChoiceText(CombustionChoices[1]) -> "0,80"     ChoiceText(LimitationChoices[0]) -> "1"
//   (with English separators "0.80")
std::string ChoiceText(const FactorChoice& choice, fireload::NumberSeparators separators);

// Whether the text is exactly the choice as shown (no blanks, no other
// spelling of the value), without building the choice's text.
//   ShowsChoice("0,80", CombustionChoices[1]) -> true    ShowsChoice("0,8", ...) -> false
bool ShowsChoice(std::string_view text, const FactorChoice& choice,
                 fireload::NumberSeparators separators);

// The choice among `choices` that the text shows, or nullptr.
template <typename Choices>
const FactorChoice* ChoiceShown(std::string_view text, const Choices& choices,
                                fireload::NumberSeparators separators) {
    for (const FactorChoice& choice : choices)
        if (ShowsChoice(text, choice, separators)) return &choice;
    return nullptr;
}

}  // namespace compartment
