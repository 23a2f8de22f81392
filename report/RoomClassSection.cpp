// SPDX-License-Identifier: MIT
// Sections 3 and 4: the reduction coefficient and the class of the room,
// and the fire resistance the class requires. The rules are printed from
// the constants the calculation uses (classification/), so the sheet
// cannot state one rule while the window follows another.
#include <algorithm>
#include <string>

#include "classification/FireResistance.h"
#include "classification/ReductionCoefficient.h"
#include "fireload/Errors.h"
#include "fireload/NumberText.h"
#include "report/SheetNumbers.h"
#include "report/SheetSections.h"

namespace report {

namespace {

using classification::kCoefficientRule;
using fireload::NumberSeparators;

// A negative figure put into a formula after an operator.
std::string Operand(const std::string& figure) {
    return figure.starts_with("\u2212") ? "(" + figure + ")" : figure;
}

// The limit where the line reaches its highest value, as decimals: "55,84".
std::string UpperBoundText(NumberSeparators separators) {
    return fireload::NumberToText(static_cast<double>(kCoefficientRule.UpperBound()), separators);
}

std::string LowerBoundText(NumberSeparators separators) {
    return IntegerText(kCoefficientRule.lowerBound, separators);
}

// "c = 0,645 + 89 × I ÷ 14.000"
std::string Line(std::string_view index, NumberSeparators separators) {
    return "c = " + ConstantText(kCoefficientRule.offset, separators) + " + " +
           IntegerText(kCoefficientRule.slopeFactor, separators) + " × " + std::string(index) +
           " ÷ " + IntegerText(kCoefficientRule.slopeDivisor, separators);
}

// The coefficient's formula with the index put in, along the piece of the
// rule the index falls in, compared as the window's handler compares it.
std::string CoefficientSubstitution(const document::Snapshot& s, NumberSeparators separators,
                                    const Disagreeing& marks) {
    if (s.Edit3.empty()) return "";
    fireload::Extended index = 0;
    try {
        index = fireload::StrToFloat(s.Edit3, separators);
    } catch (const fireload::Exception&) {
        return "";  // no figure the window could have written
    }
    const std::string shownIndex = FigureText(s.Edit3, "Edit3", marks);
    const std::string coefficient = FigureText(s.Edit4, "Edit4", marks);
    if (index <= kCoefficientRule.lowerBound)
        return "c = " + coefficient + " (I = " + shownIndex + " ≤ " + LowerBoundText(separators) +
               ")";
    if (index >= kCoefficientRule.UpperBound())
        return "c = " + coefficient + " (I = " + shownIndex + " ≥ " + UpperBoundText(separators) +
               ")";
    return Line(Operand(shownIndex), separators) +
           (s.Edit4.empty() ? ": " + std::string(kNotComputed) : " = " + coefficient);
}

// "15, 30, 45, 60, 90 o 120, e 180 oltre 120"
std::string BandsText() {
    const auto& bands = classification::ResistanceBands;
    std::string text;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        text += (i == 0                  ? ""
                 : i + 2 == bands.size() ? " o "
                                         : ", ") +
                std::to_string(bands[i].upTo);
    return text + ", e " + std::to_string(bands.back().minutes) + " oltre " +
           std::to_string(bands[bands.size() - 2].upTo);
}

// The band the class shown falls in: "10,49: fino a 15, quindi 15 minuti",
// "16,00: oltre 15 e fino a 30, quindi 30 minuti", "162,96: oltre 120, quindi
// 180 minuti"; nothing for a class that is no figure the window writes.
std::string BandOfClass(const document::Snapshot& s, NumberSeparators separators,
                        const Disagreeing& marks) {
    if (s.Edit5.empty()) return std::string(kNotComputed);
    int minutes = 0;
    try {
        minutes = classification::ResistanceMinutes(fireload::TextToNumber(s.Edit5, separators));
    } catch (const fireload::Exception&) {
        return FigureText(s.Edit5, "Edit5", marks);
    }
    const auto& bands = classification::ResistanceBands;
    const auto band = std::find_if(bands.begin(), bands.end(),
                                   [&](const auto& b) { return b.minutes == minutes; });
    std::string where;
    if (band->upTo == 0)
        where = "oltre " + std::to_string((band - 1)->upTo);
    else if (band == bands.begin())
        where = "fino a " + std::to_string(band->upTo);
    else
        where =
            "oltre " + std::to_string((band - 1)->upTo) + " e fino a " + std::to_string(band->upTo);
    return FigureText(s.Edit5, "Edit5", marks) + ": " + where + ", quindi " +
           std::to_string(minutes) + " minuti";
}

}  // namespace

Section RoomClassSection(const document::Snapshot& s, NumberSeparators separators,
                         const Disagreeing& marks) {
    Section section{"3. Coefficiente di riduzione e classe del locale", {}};
    section.blocks.push_back(Formula{Line("I", separators) + ", non meno di " +
                                         ConstantText(kCoefficientRule.lowest, separators) +
                                         " (per I ≤ " + LowerBoundText(separators) +
                                         ") e non più di " +
                                         ConstantText(kCoefficientRule.highest, separators) +
                                         " (per I ≥ " + UpperBoundText(separators) + ")",
                                     CoefficientSubstitution(s, separators, marks)});
    Formula roomClass{"classe = L × c", ""};
    if (!s.Edit2.empty() && !s.Edit4.empty())
        roomClass.substitution = "classe = " + FigureText(s.Edit2, "Edit2", marks) + " × " +
                                 FigureText(s.Edit4, "Edit4", marks) +
                                 (s.Edit5.empty() ? ": " + std::string(kNotComputed)
                                                  : " = " + FigureText(s.Edit5, "Edit5", marks));
    section.blocks.push_back(std::move(roomClass));
    section.blocks.push_back(
        LabelValueTable({{"Coefficiente di riduzione c", FigureText(s.Edit4, "Edit4", marks)},
                         {"Classe del locale", FigureText(s.Edit5, "Edit5", marks)}},
                        true));
    return section;
}

Section FireResistanceSection(const document::Snapshot& s, NumberSeparators separators,
                              const Disagreeing& marks) {
    Section section{"4. Resistenza al fuoco", {}};
    section.blocks.push_back(LabelValueTable(
        {{"Caratteristiche del locale", OrWhenEmpty(s.ComboBox2, "non indicate")}}));
    section.blocks.push_back(Paragraph{
        "Il tempo di resistenza, in minuti, è il limite della fascia in cui cade la classe del "
        "locale: " +
        BandsText() +
        ". Le lettere sono le caratteristiche richieste: R la resistenza meccanica, E la tenuta "
        "a gas e fiamme, I l'isolamento termico."});
    section.blocks.push_back(
        LabelValueTable({{"Fascia della classe del locale", BandOfClass(s, separators, marks)},
                         {"Resistenza al fuoco richiesta", FigureText(s.Edit6, "Edit6", marks)}},
                        true));
    const auto& known = classification::Characteristics;
    if (!s.ComboBox2.empty() && std::find(known.begin(), known.end(), s.ComboBox2) == known.end())
        section.blocks.push_back(Note{"«" + s.ComboBox2 +
                                      "» non è una delle tre caratteristiche dell'elenco: la "
                                      "resistenza al fuoco mostrata non ne deriva."});
    return section;
}

}  // namespace report
