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

// The unit a material is counted in, from the caption the window shows for
// its quantity: "Quantità, Kg:" -> "Kg".
std::string_view UnitOf(std::string_view caption) {
    const std::size_t comma = caption.find(", ");
    if (comma == std::string_view::npos) return {};
    caption.remove_prefix(comma + 2);
    if (caption.ends_with(':')) caption.remove_suffix(1);
    return caption;
}

// The caption of Label11 as a row's label: "Quantità, Kg:" -> "Quantità, Kg".
std::string QuantityLabel(std::string_view caption) {
    if (caption.ends_with(':')) caption.remove_suffix(1);
    return caption.empty() ? "Quantità" : std::string(caption);
}

std::string TabledLoad(std::string_view roomUse, NumberSeparators separators) {
    const fireload::RoomUse* use = fireload::FindRoomUse(roomUse);
    if (!use) return "non in tabella";
    if (!use->fireLoad) return "nessun valore in tabella";
    return fireload::NumberToText(*use->fireLoad, separators);
}

// "= 42,00 MJ/mq", or ": non calcolato" for an empty figure.
std::string Result(std::string_view figure, std::string_view unit) {
    if (figure.empty()) return ": " + std::string(kNotComputed);
    return " = " + std::string(figure) + (unit.empty() ? "" : " ") + std::string(unit);
}

void AddMaterial(const document::Snapshot& s, NumberSeparators separators,
                 std::vector<std::vector<std::string>>& rows, std::vector<Block>& formulas) {
    const fireload::Material* material = fireload::FindMaterial(s.ComboBox3);
    rows.push_back({"Materiale presente nel locale", OrWhenEmpty(s.ComboBox3, kNotGiven)});
    if (material)
        rows.push_back(
            {"Potere calorifico, MJ/" + std::string(UnitOf(material->unitCaption)),
             fireload::NumberToText(static_cast<double>(material->heatValue), separators)});
    else if (!s.ComboBox3.empty())
        rows.push_back({"Potere calorifico", "non in tabella"});
    rows.push_back({QuantityLabel(s.Label11), OrWhenEmpty(s.Edit7, kNotGiven)});
    rows.push_back({"Superficie del locale, mq", OrWhenEmpty(s.Edit8, kNotGiven)});

    Formula load{"q = quantità × potere calorifico ÷ superficie", ""};
    if (material && !s.Edit7.empty() && !s.Edit8.empty()) {
        const std::string unit(UnitOf(material->unitCaption));
        load.substitution =
            "q = " + s.Edit7 + " " + unit + " × " +
            fireload::NumberToText(static_cast<double>(material->heatValue), separators) + " MJ/" +
            unit + " ÷ " + s.Edit8 + " mq" + Result(s.Edit1, "MJ/mq");
    }
    formulas.push_back(load);
}

}  // namespace

Section FireLoadSection(const document::Snapshot& s, NumberSeparators separators) {
    Section section{"1. Carico d'incendio", {}};
    std::vector<std::vector<std::string>> rows;
    std::vector<Block> formulas;
    // The two ways exclude each other in the window; a file edited by hand
    // may still name both, and then both are shown.
    if (!s.ComboBox1.empty()) {
        rows.push_back({"Destinazione d'uso del locale", s.ComboBox1});
        rows.push_back({"Carico d'incendio tabellato, MJ/mq", TabledLoad(s.ComboBox1, separators)});
    }
    // A quantity or an area typed beside a room use empties the fire load:
    // the sheet shows them, or its empty load would not be explained.
    if (!s.ComboBox3.empty() || !s.Edit7.empty() || !s.Edit8.empty())
        AddMaterial(s, separators, rows, formulas);
    if (rows.empty()) rows.push_back({"Destinazione d'uso o materiale", "non indicati"});

    const std::string wood = fireload::NumberToText(18.48, separators);
    Formula woodLoad{"L = q ÷ " + wood + " MJ/kg, il potere calorifico della legna standard", ""};
    if (!s.Edit1.empty())
        woodLoad.substitution =
            "L = " + s.Edit1 + " MJ/mq ÷ " + wood + " MJ/kg" + Result(s.Edit2, "kg/mq");
    formulas.push_back(woodLoad);

    section.blocks.push_back(LabelValueTable(std::move(rows)));
    section.blocks.insert(section.blocks.end(), formulas.begin(), formulas.end());
    section.blocks.push_back(LabelValueTable(
        {{"Carico d'incendio q, MJ/mq", OrWhenEmpty(s.Edit1, kNotComputed)},
         {"Carico d'incendio L, kg/mq di legna standard", OrWhenEmpty(s.Edit2, kNotComputed)}},
        true));
    return section;
}

}  // namespace report
