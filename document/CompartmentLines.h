// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "document/CompartmentSnapshot.h"
#include "fireload/NumberSeparators.h"

// The compartment's lines of a .calcolo file (version 2), after the main
// window's: one named line a field, one a row of the inventory, then one a
// figure, each text quoted as shown, each choice written as a value:
//
//   compartment name "Magazzino"
//   compartment area "600"
//   compartment risk "II"                ("" while none is chosen; I, II, III)
//   compartment source "inventario"      (an activity by its name; "valore")
//   compartment value ""
//   compartment reason ""
//   compartment control "0"              (δn1 to δn6 by their number; 0 for none)
//   compartment measures "7,9"           (δn7 to δn10 present, ascending)
//   compartment row 1 "Legno standard" "1000" "kg" "18,48" "0,80" "1" "14.784,00"
//   compartment energy "14.784,00"       (and qf, dq1, dq2, dn, qfd, class3, class2, wood)
//
// A row holds material, quantity, unit, H, m, ψ and its energy. calcolo-replay's
// `compartment dump` prints the same lines, and the message line.
namespace document {

inline constexpr std::string_view kCompartmentName = "compartment";

// The lines above, without line ends, in that order.
std::vector<std::string> CompartmentLines(const CompartmentSnapshot& compartment);

// The figures of the compartment as its lines name them, in file order: each
// row's energy ("compartment row 3"), then the totals ("compartment qf").
struct CompartmentFigureText {
    std::string name;
    const std::string* text;
};
std::vector<CompartmentFigureText> CompartmentFigureTexts(const CompartmentSnapshot& compartment);

// What a figure's line means, as its window labels it:
//   "compartment qfd" -> "Carico d'incendio di progetto q_f,d, MJ/m²"
//   "compartment row 3" -> "Energia della riga 3 dell'inventario, MJ"
// Nothing for a name that is no figure's.
std::optional<std::string> CompartmentFigureMeaning(std::string_view name);

// The number texts of the compartment: those a change of separators rewrites.
// `visit` is called with each text that is written with the separators.
template <typename Visit>
void ForEachCompartmentNumber(CompartmentSnapshot& c, Visit visit) {
    visit(c.input.fields.area);
    visit(c.input.fields.designerValue);
    for (compartment::InventoryRowTexts& row : c.input.rows) {
        visit(row.quantity);
        visit(row.heat);
        visit(row.combustion);
        visit(row.limitation);
    }
    for (std::string& energy : c.figures.rowEnergies) visit(energy);
    compartment::CompartmentFigures& f = c.figures.figures;
    for (std::string* figure : {&f.totalEnergy, &f.fireLoad, &f.areaFactor, &f.riskFactor,
                                &f.protectionFactor, &f.designFireLoad, &f.woodEquivalent})
        visit(*figure);
}

// Reads the compartment's lines of a file, one at a time, in any order but
// the rows', which come numbered from 1.
class CompartmentLineReader {
public:
    // The line's text after the word "compartment"; the reason it is
    // refused for, when it is:
    //   "risk \"IV\"" -> "«compartment risk»: la classe di rischio è «», «I», «II» o «III»"
    //   "row 2 ..." before row 1 -> "«compartment row»: attesa la riga 1"
    std::optional<std::string> Read(std::string_view rest, int lineNumber);

    // Once every line is read: the compartment, untouched (and without
    // figures) when no line named it or its texts are the start-up ones; or
    // the refusal's line (0 for a missing line) and reason, such as
    // a factor m that is none of its choices in the file's `separators`.
    std::variant<CompartmentSnapshot, std::pair<int, std::string>> Finish(
        fireload::NumberSeparators separators) const;

private:
    std::optional<std::string> ReadNamed(std::size_t index, std::string_view rest);
    std::optional<std::string> ReadRow(std::string_view rest, int lineNumber);

    CompartmentSnapshot read_;
    std::vector<bool> seen_ = std::vector<bool>(17, false);
    std::vector<int> rowLines_;
    bool any_ = false;
};

}  // namespace document
