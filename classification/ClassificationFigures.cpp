// SPDX-License-Identifier: MIT
#include "classification/ClassificationFigures.h"

#include "classification/FireResistance.h"
#include "classification/ReductionCoefficient.h"
#include "fireload/NumberText.h"

namespace classification {

using fireload::NumberToText;

// none() is tested first, so no ticks give "" even though EvaluationIndex of no ticks is 0.
std::string EvaluationIndexText(const FactorTicks& ticked, fireload::NumberSeparators separators) {
    return ticked.none() ? "" : NumberToText(EvaluationIndex(ticked), separators);
}

// The shown index is read back with StrToFloat. A text with the other separators, such as "-12.00"
// under Italian ones, throws rather than giving "".
std::string ReductionCoefficientText(std::string_view index,
                                     fireload::NumberSeparators separators) {
    if (index.empty()) return "";
    return NumberToText(ReductionCoefficient(fireload::StrToFloat(index, separators)), separators);
}

std::string RoomClassText(std::string_view woodLoad, std::string_view coefficient,
                          fireload::NumberSeparators separators) {
    // Either input being empty gives "" before any parsing. The wood load is read with
    // TextToNumber and the coefficient with StrToFloat.
    if (woodLoad.empty() || coefficient.empty()) return "";
    const double load = fireload::TextToNumber(woodLoad, separators);
    return NumberToText(RoomClass(load, fireload::StrToFloat(coefficient, separators)), separators);
}

std::string DesignationText(std::string_view characteristic, std::string_view roomClass,
                            fireload::NumberSeparators separators) {
    if (characteristic.empty() || roomClass.empty()) return "";
    // Designation returns nothing for an unknown characteristic, and value_or turns that into "".
    // A NaN class still throws from the banding.
    const double value = fireload::TextToNumber(roomClass, separators);
    // Decision: an unknown characteristic empties the designation (docs/decisions.md)
    return std::string(Designation(characteristic, value).value_or(""));
}

}  // namespace classification
