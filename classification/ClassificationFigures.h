// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "classification/InfluenceFactors.h"
#include "fireload/NumberSeparators.h"

// The classification's figures of the window as it derives them: texts in,
// the text the window shows out, "" when an input is empty. The handlers
// write what these give and the check of a reopened file computes each
// figure with the same function. Errors (a text StrToFloat refuses, a NaN)
// are thrown as by the calculations they call.
namespace classification {

// Edit3: the index of the ticked factors; "" when none is ticked.
//   {27} -> "-12,00"     {} -> ""
std::string EvaluationIndexText(const FactorTicks& ticked, fireload::NumberSeparators separators);

// Edit4: the coefficient of the index shown; "" for "".
//   "-12,00" -> "0,57"     "" -> ""     "-12.00" -> throws EConvertError
std::string ReductionCoefficientText(std::string_view index, fireload::NumberSeparators separators);

// Edit5: the class from the wood load and the coefficient shown; "" when
// either is "".
//   "18,40", "0,57" -> "10,49"     "", "0,57" -> ""
std::string RoomClassText(std::string_view woodLoad, std::string_view coefficient,
                          fireload::NumberSeparators separators);

// Edit6: the designation of the class shown for the characteristic; "" when
// either is "" or the text is no characteristic.
//   "Resistenza meccanica", "10,49" -> "R 15"     "rei", "10,49" -> ""
std::string DesignationText(std::string_view characteristic, std::string_view roomClass,
                            fireload::NumberSeparators separators);

}  // namespace classification
