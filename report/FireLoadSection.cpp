// SPDX-License-Identifier: MIT
// Section 1: the fire load, from the room's use or from a material, and its
// equivalent in standard wood.
#include <string>
#include <string_view>

#include "fireload/Fireload.h"
#include "report/SheetNumbers.h"
#include "report/SheetSections.h"

namespace report {

namespace {

using fireload::NumberSeparators;

// The unit a material is counted in, as SI writes it, from the caption the
// window shows for its quantity: "Quantità, Kg:" -> "kg", "Quantità, mq:" -> "m²".
std::string_view UnitOf(std::string_view caption) {
    const std::size_t comma = caption.find(", ");
    if (comma == std::string_view::npos) return {};
    caption.remove_prefix(comma + 2);
    if (caption.ends_with(':')) caption.remove_suffix(1);
    return SiUnit(caption);
}

// The quantity's row label, in the unit of the caption Label11 shows.
std::string QuantityLabel(std::string_view caption) {
    const std::string_view unit = UnitOf(caption);
    return unit.empty() ? "Quantità" : "Quantità, " + std::string(unit);
}

std::string TabledLoad(std::string_view roomUse, NumberSeparators separators) {
    const fireload::RoomUse* use = fireload::FindRoomUse(roomUse);
    if (!use) return "non in tabella";
    return use->fireLoad ? fireload::RoomUseFireLoadText(*use, separators)
                         : "nessun valore in tabella";
}

// "= 42,00 MJ/m²", or ": non calcolato" for an empty figure.
std::string Result(std::string_view figure, std::string_view field, std::string_view unit,
                   const Disagreeing& marks) {
    if (figure.empty()) return ": " + std::string(kNotComputed);
    return " = " + FigureText(figure, field, marks) + (unit.empty() ? "" : " ") + std::string(unit);
}

void AddMaterial(const document::Snapshot& s, NumberSeparators separators, const Disagreeing& marks,
                 std::vector<std::vector<std::string>>& rows, std::vector<Block>& formulas) {
    const fireload::Material* material = fireload::FindMaterial(s.ComboBox3);
    rows.push_back({"Materiale presente nel locale", OrWhenEmpty(s.ComboBox3, kNotGiven)});
    const std::string heat =
        material ? fireload::NumberToText(static_cast<double>(material->heatValue), separators)
                 : "";
    const std::string unit(material ? UnitOf(material->unitCaption) : "");
    if (material)
        rows.push_back({"Potere calorifico, MJ/" + unit, heat});
    else if (!s.ComboBox3.empty())
        rows.push_back({"Potere calorifico", "non in tabella"});
    rows.push_back(
        {QuantityLabel(s.Label11), OrWhenEmpty(TypedText(s.Edit7, separators), kNotGiven)});
    rows.push_back(
        {"Superficie del locale, m²", OrWhenEmpty(TypedText(s.Edit8, separators), kNotGiven)});

    Formula load{"q = quantità × potere calorifico ÷ superficie", ""};
    if (material && !s.Edit7.empty() && !s.Edit8.empty())
        load.substitution = "q = " + TypedText(s.Edit7, separators) + " " + unit + " × " + heat +
                            " MJ/" + unit + " ÷ " + TypedText(s.Edit8, separators) + " m²" +
                            Result(s.Edit1, "Edit1", "MJ/m²", marks);
    formulas.push_back(load);
}

}  // namespace

Section FireLoadSection(const document::Snapshot& s, NumberSeparators separators,
                        const Disagreeing& marks) {
    Section section{"1. Carico d'incendio", {}};
    std::vector<std::vector<std::string>> rows;
    std::vector<Block> formulas;
    // The two ways exclude each other in the window; a file edited by hand
    // may still name both, and then both are shown.
    if (!s.ComboBox1.empty()) {
        rows.push_back({"Destinazione d'uso del locale", s.ComboBox1});
        rows.push_back({"Carico d'incendio tabellato, MJ/m²", TabledLoad(s.ComboBox1, separators)});
    }
    // A quantity or an area typed beside a room use empties the fire load:
    // the sheet shows them, or its empty load would not be explained.
    if (!s.ComboBox3.empty() || !s.Edit7.empty() || !s.Edit8.empty())
        AddMaterial(s, separators, marks, rows, formulas);
    if (rows.empty()) rows.push_back({"Destinazione d'uso o materiale", "non indicati"});

    const std::string wood = ConstantText(fireload::kStandardWood, separators);
    Formula woodLoad{"L = q ÷ " + wood + " MJ/kg, il potere calorifico della legna standard", ""};
    if (!s.Edit1.empty())
        woodLoad.substitution = "L = " + FigureText(s.Edit1, "Edit1", marks) + " MJ/m² ÷ " + wood +
                                " MJ/kg" + Result(s.Edit2, "Edit2", "kg/m²", marks);
    formulas.push_back(woodLoad);

    section.blocks.push_back(LabelValueTable(std::move(rows)));
    section.blocks.insert(section.blocks.end(), formulas.begin(), formulas.end());
    section.blocks.push_back(LabelValueTable(
        {{"Carico d'incendio q, MJ/m²", FigureText(s.Edit1, "Edit1", marks)},
         {"Carico d'incendio L, kg/m² di legna standard", FigureText(s.Edit2, "Edit2", marks)}},
        true));
    return section;
}

}  // namespace report
