// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "fireload/NumberSeparators.h"

// What is missing or wrong in a compartment, and the one line under the
// results that says so. Every sentence the window shows about its fields is
// written here: the field, the row number, the text as typed between « ».
namespace compartment {

// The fields in the window's order; the inventory's cells in column order.
enum class Field {
    Area,
    RiskClass,
    DesignerValue,
    DesignerReason,
    Inventory,  // the inventory as a whole: no row that is not ignored
    Material,
    Quantity,
    Heat,
    Combustion,  // m
    Limitation,  // ψ
};

enum class Fault {
    Missing,               // empty or blank (a choice not made)
    Incomplete,            // a number still being typed: "1.", ","
    NotANumber,            // refused by the rule for typed numbers
    TooManyIntegerDigits,  // more than 12 digits before the decimal separator
    TooManyDecimals,       // more than 6 after it
    NotPositive,           // an area of zero
    NotAChoice,            // a text that none of the field's choices shows
};

struct Problem {
    Field field;
    Fault fault;
    std::string text;                // the field's text as typed
    std::optional<std::size_t> row;  // the inventory row, counted from 0

    friend bool operator==(const Problem&, const Problem&) = default;
};

// The line under the results (Italian separators in the choices):
//   {Area, Missing}                      -> "Indicare la superficie lorda."
//   {Area, Incomplete, "1."}             -> "Superficie lorda «1.»: numero incompleto."
//   {Area, NotANumber, "12a"}            -> "Superficie lorda «12a»: non è un numero valido."
//   {Area, TooManyIntegerDigits, "1234567890123"}
//                          -> "Superficie lorda «1234567890123»: più di 12 cifre intere."
//   {Area, TooManyDecimals, "1,0000000"} -> "Superficie lorda «1,0000000»: più di 6 cifre
//   decimali." {Area, NotPositive, "0"}            -> "Superficie lorda «0»: deve essere maggiore
//   di zero." {RiskClass, Missing}                 -> "Scegliere la classe di rischio." {RiskClass,
//   NotAChoice, "IV"}        -> "Classe di rischio «IV»: scegliere «I», «II» o «III»."
//   {DesignerReason, Missing}   -> "Indicare la motivazione del valore del progettista."
//   {Inventory, Missing}        -> "Indicare almeno un materiale nell'inventario."
//   {Quantity, Missing, "", row 1}       -> "Riga 2: indicare la quantità."
//   {Heat, NotANumber, "21 MJ", row 0}
//                   -> "Riga 1, potere calorifico H «21 MJ»: non è un numero valido."
//   {Combustion, NotAChoice, "0,7", row 2} -> "Riga 3, fattore m «0,7»: scegliere «1,00» o «0,80»."
//   {Limitation, Missing, "", row 0}     -> "Riga 1: scegliere il fattore ψ."
std::string ProblemMessage(const Problem& problem, fireload::NumberSeparators separators);

}  // namespace compartment
