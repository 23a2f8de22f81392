// SPDX-License-Identifier: MIT
#include "compartment/Problems.h"

#include <array>
#include <string>
#include <vector>

#include "compartment/CodeTables.h"
#include "compartment/InventoryChoices.h"
#include "compartment/TypedDecimal.h"

namespace compartment {

namespace {

// How a sentence names a field: alone after the row ("quantità «1.»"), and
// as what to supply ("la quantità"); a choice is chosen, the rest typed.
struct FieldWords {
    // The field's name, used before the quoted text and after "Riga N," or at the start of a
    // sentence.
    std::string_view name;
    // The thing to supply, used after "indicare" or "scegliere" when the fault is Missing.
    std::string_view object;
    // Decides whether a Missing field is told "scegliere" rather than "indicare".
    bool choice;
};

// Each enumerator has its own case; the final return, with empty words, is reached only by a value
// outside the enum.
FieldWords WordsFor(Field field) {
    switch (field) {
        case Field::Area:
            return {"superficie lorda", "la superficie lorda", false};
        case Field::RiskClass:
            return {"classe di rischio", "la classe di rischio", true};
        case Field::DesignerValue:
            return {"valore del progettista", "il valore del progettista", false};
        case Field::DesignerReason:
            return {"motivazione del valore del progettista",
                    "la motivazione del valore del progettista", false};
        case Field::Inventory:
            return {"inventario", "almeno un materiale nell'inventario", false};
        case Field::Material:
            return {"materiale", "il materiale", false};
        case Field::Quantity:
            return {"quantità", "la quantità", false};
        case Field::Heat:
            return {"potere calorifico H", "il potere calorifico H", false};
        case Field::Combustion:
            return {"fattore m", "il fattore m", true};
        case Field::Limitation:
            return {"fattore ψ", "il fattore ψ", true};
    }
    return {"", "", false};
}

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// "«1,00» o «0,80»", "«I», «II» o «III»".
std::string Alternatives(const std::vector<std::string>& texts) {
    // Joins quoted texts with ", " and puts " o " before the last one: two texts give "«1,00» o
    // «0,80»", one gives "«I»", and none gives "".
    std::string list;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i != 0) list += i + 1 == texts.size() ? " o " : ", ";
        list += Quoted(texts[i]);
    }
    return list;
}

template <std::size_t Size>
std::vector<std::string> ChoiceTexts(const std::array<FactorChoice, Size>& choices,
                                     fireload::NumberSeparators separators) {
    std::vector<std::string> texts;
    for (const FactorChoice& choice : choices) texts.push_back(ChoiceText(choice, separators));
    return texts;
}

std::string Choices(Field field, fireload::NumberSeparators separators) {
    // m and ψ list their factor choices in the locale's separators. Every other field falls
    // through to the risk classes, which are the list that RiskClass needs with NotAChoice.
    switch (field) {
        case Field::Combustion:
            return Alternatives(ChoiceTexts(CombustionChoices, separators));
        case Field::Limitation:
            return Alternatives(ChoiceTexts(LimitationChoices, separators));
        default:
            break;
    }
    std::vector<std::string> names;
    for (const RiskClass& risk : RiskClasses) names.emplace_back(risk.name);
    return Alternatives(names);
}

// What is wrong with a text that was typed: the part after the quoted text.
std::string Complaint(const Problem& problem, fireload::NumberSeparators separators) {
    switch (problem.fault) {
        case Fault::Incomplete:
            return "numero incompleto";
        case Fault::NotANumber:
            return "non è un numero valido";
        case Fault::TooManyIntegerDigits:
            // The limits are printed from TypedDecimal.h's constants, so the sentence follows them
            // if they change.
            return "più di " + std::to_string(kMaxIntegerDigits) + " cifre intere";
        case Fault::TooManyDecimals:
            return "più di " + std::to_string(kMaxDecimals) + " cifre decimali";
        case Fault::NotPositive:
            return "deve essere maggiore di zero";
        case Fault::NotAChoice:
            return "scegliere " + Choices(problem.field, separators);
        case Fault::Missing:
            // Missing has no complaint because ProblemMessage writes a Missing sentence without
            // the quoted text.
            break;
    }
    return "";
}

// A sentence begins with a capital: every field's words begin with an ASCII letter.
std::string Capitalised(std::string text) {
    // Only a lowercase ASCII first byte is raised to upper case; any other first byte is kept as
    // it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = text[0] - 'a' + 'A';
    return text;
}

}  // namespace

std::string ProblemMessage(const Problem& problem, fireload::NumberSeparators separators) {
    const FieldWords words = WordsFor(problem.field);
    std::string sentence;
    // A Missing fault gives "indicare la quantità". Any other fault gives the name, the quoted
    // text, a colon and the complaint.
    if (problem.fault == Fault::Missing) {
        sentence =
            std::string(words.choice ? "scegliere " : "indicare ") + std::string(words.object);
    } else {
        sentence = std::string(words.name) + " " + Quoted(problem.text) + ": " +
                   Complaint(problem, separators);
    }
    // Without a row, the sentence stands alone and is capitalised. After "Riga N" it stays lower
    // case.
    if (!problem.row) return Capitalised(sentence) + ".";
    // Rows are counted from 0 in Problem and from 1 in the message, so row 1 prints "Riga 2".
    const std::string row = "Riga " + std::to_string(*problem.row + 1);
    // A Missing sentence follows the row after a colon, and any other after a comma: "Riga 1,
    // potere calorifico H «21 MJ»: …".
    return row + (problem.fault == Fault::Missing ? ": " : ", ") + sentence + ".";
}

}  // namespace compartment
