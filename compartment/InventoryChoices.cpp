// SPDX-License-Identifier: MIT
#include "compartment/InventoryChoices.h"

#include <algorithm>

#include "fireload/Utf8CodePoint.h"

namespace compartment {

// Each unit is found either by its short name, which is what the files store, or by its caption,
// which is what the window shows. Both must stay unique for the lookups to be unambiguous.
constexpr std::array<Unit, 5> Units{{
    {"kg", "Quantità, Kg:", "MJ/kg"},
    {"cad", "Quantità, cad:", "MJ/cad"},
    {"mq", "Quantità, mq:", "MJ/mq"},
    {"ml", "Quantità, ml:", "MJ/ml"},
    {"mc", "Quantità, mc:", "MJ/mc"},
}};

const Unit* FindUnit(std::string_view name) {
    // Matching is exact and case-sensitive. Unknown text gives nullptr.
    const auto found = std::ranges::find(Units, name, &Unit::name);
    return found != Units.end() ? &*found : nullptr;
}

const Unit* UnitOfCaption(std::string_view caption) {
    const auto found = std::ranges::find(Units, caption, &Unit::caption);
    return found != Units.end() ? &*found : nullptr;
}

// Each choice holds its integer digits, its decimal digits and the same value in hundredths; "1"
// with "00" is shown as "1,00".
constexpr std::array<FactorChoice, 2> CombustionChoices{{
    {"1", "00", 100, "ogni altro materiale"},
    {"0", "80", 80, "legno e altri materiali di natura cellulosica"},
}};

// Here the first and last choices have no decimals, so they are shown as "1" and "0", with no
// separator.
constexpr std::array<FactorChoice, 3> LimitationChoices{{
    {"1", "", 100, "ogni altro caso"},
    {"0", "85", 85,
     "materiali in contenitori non combustibili, che restano integri durante l'incendio ma non "
     "sono progettati per resistervi (fusti, armadi metallici)"},
    {"0", "", 0,
     "materiali in contenitori progettati per resistere al fuoco per un tempo congruo con la "
     "classe di resistenza al fuoco e almeno EI 15 (armadi resistenti al fuoco per liquidi "
     "infiammabili)"},
}};

// The decimal separator is inserted only when the choice has decimals, so the digits stored in the
// tables stay independent of the locale.
std::string ChoiceText(const FactorChoice& choice, fireload::NumberSeparators separators) {
    std::string text(choice.integerDigits);
    if (!choice.decimals.empty()) {
        text.append(fireload::Utf8CodePoint(separators.decimal).view());
        text.append(choice.decimals);
    }
    return text;
}

bool ShowsChoice(std::string_view text, const FactorChoice& choice,
                 fireload::NumberSeparators separators) {
    // The match is exact with the current decimal separator. A limitation shown as "1" matches
    // only "1", not "1,00", and a combustion choice needs its two decimals.
    if (!text.starts_with(choice.integerDigits)) return false;
    text.remove_prefix(choice.integerDigits.size());
    if (choice.decimals.empty()) return text.empty();
    const fireload::Utf8CodePoint decimal(separators.decimal);
    if (!text.starts_with(decimal.view())) return false;
    return text.substr(decimal.size()) == choice.decimals;
}

}  // namespace compartment
