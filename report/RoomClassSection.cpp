// SPDX-License-Identifier: MIT
// Sections 3 and 4: the reduction coefficient and the class of the room,
// and the fire resistance the class requires.
#include <algorithm>
#include <string>

#include "classification/FireResistance.h"
#include "fireload/Errors.h"
#include "fireload/NumberText.h"
#include "report/SheetNumbers.h"
#include "report/SheetSections.h"

namespace report {

namespace {

using fireload::NumberSeparators;

// A negative figure put into a formula after an operator.
std::string Operand(const std::string& figure) {
    return figure.starts_with('-') ? "(" + figure + ")" : figure;
}

std::string OrNotComputed(const std::string& figure) {
    return OrWhenEmpty(figure, kNotComputed);
}

// The coefficient's formula with the index put in, along the piece of the
// rule the index falls in, compared as the window's handler compares it.
std::string CoefficientSubstitution(const document::Snapshot& s, NumberSeparators separators) {
    if (s.Edit3.empty()) return "";
    fireload::Extended index = 0;
    try {
        index = fireload::StrToFloat(s.Edit3, separators);
    } catch (const fireload::Exception&) {
        return "";  // no figure the window could have written
    }
    if (index <= -70)
        return "c = " + OrNotComputed(s.Edit4) + " (I = " + s.Edit3 + " ≤ " +
               IntegerText(-70, separators) + ")";
    if (index >= 4970.0L / 89)
        return "c = " + OrNotComputed(s.Edit4) + " (I = " + s.Edit3 + " ≥ " +
               IntegerText(4970, separators) + "/89)";
    return "c = " + DecimalText("0", "645", separators) + " + 89 × " + Operand(s.Edit3) + " ÷ " +
           IntegerText(14000, separators) +
           (s.Edit4.empty() ? ": " + std::string(kNotComputed) : " = " + s.Edit4);
}

}  // namespace

Section RoomClassSection(const document::Snapshot& s, NumberSeparators separators) {
    Section section{"3. Coefficiente di riduzione e classe del locale", {}};
    section.blocks.push_back(Formula{"c = " + DecimalText("0", "645", separators) + " + 89 × I ÷ " +
                                         IntegerText(14000, separators) + ", non meno di " +
                                         DecimalText("0", "20", separators) + " (per I ≤ " +
                                         IntegerText(-70, separators) + ") e non più di " +
                                         DecimalText("1", "00", separators) + " (per I ≥ " +
                                         IntegerText(4970, separators) + "/89)",
                                     CoefficientSubstitution(s, separators)});
    Formula roomClass{"classe = L × c", ""};
    if (!s.Edit2.empty() && !s.Edit4.empty())
        roomClass.substitution =
            "classe = " + s.Edit2 + " × " + s.Edit4 +
            (s.Edit5.empty() ? ": " + std::string(kNotComputed) : " = " + s.Edit5);
    section.blocks.push_back(std::move(roomClass));
    section.blocks.push_back(
        LabelValueTable({{"Coefficiente di riduzione c", OrNotComputed(s.Edit4)},
                         {"Classe del locale", OrNotComputed(s.Edit5)}},
                        true));
    return section;
}

Section FireResistanceSection(const document::Snapshot& s) {
    Section section{"4. Resistenza al fuoco", {}};
    section.blocks.push_back(LabelValueTable(
        {{"Caratteristiche del locale", OrWhenEmpty(s.ComboBox2, "non indicate")}}));
    section.blocks.push_back(Paragraph{
        "Il tempo di resistenza, in minuti, è il limite della fascia in cui cade la classe del "
        "locale: 15, 30, 45, 60, 90 o 120, e 180 oltre 120. Le lettere sono le caratteristiche "
        "richieste: R la resistenza meccanica, E la tenuta a gas e fiamme, I l'isolamento "
        "termico."});
    section.blocks.push_back(
        LabelValueTable({{"Resistenza al fuoco richiesta", OrNotComputed(s.Edit6)}}, true));
    const auto& known = classification::Characteristics;
    if (!s.ComboBox2.empty() && std::find(known.begin(), known.end(), s.ComboBox2) == known.end())
        section.blocks.push_back(Note{"«" + s.ComboBox2 +
                                      "» non è una delle tre caratteristiche dell'elenco: la "
                                      "resistenza al fuoco mostrata non ne deriva."});
    return section;
}

}  // namespace report
