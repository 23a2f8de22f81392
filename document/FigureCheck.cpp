// SPDX-License-Identifier: MIT
#include "document/FigureCheck.h"

#include <array>

#include "classification/Classification.h"
#include "fireload/Fireload.h"

namespace document {

namespace {

using fireload::NumberSeparators;

// The fire load ComboBox1Change or ComboBox3Change writes. ComboBox3Change
// empties Edit1 before it computes, so a failed calculation leaves it empty.
std::string FireLoad(const Snapshot& s, NumberSeparators separators) {
    if (const fireload::RoomUse* use = fireload::FindRoomUse(s.ComboBox1))
        return use->fireLoad ? fireload::NumberToText(*use->fireLoad, separators) : "";
    const fireload::Material* material = fireload::FindMaterial(s.ComboBox3);
    if (!material || s.Edit7.empty() || s.Edit8.empty()) return "";
    const auto load = fireload::MaterialFireLoad(*material, s.Edit7, s.Edit8, separators);
    return load ? fireload::NumberToText(*load, separators) : "";
}

// The caption ComboBox3Change names for a material; beside a room use the
// one ComboBox1Change puts back; with neither, the one the last material
// left, so any caption the window can show agrees.
// Decision: Label11 is checked with the figures (docs/decisions.md)
std::string QuantityCaption(const Snapshot& s, NumberSeparators) {
    if (const fireload::Material* material = fireload::FindMaterial(s.ComboBox3))
        return std::string(material->unitCaption);
    if (s.ComboBox1.empty() && fireload::IsQuantityCaption(s.Label11)) return s.Label11;
    return std::string(fireload::kQuantityCaption);
}

std::string WoodLoad(const Snapshot& s, NumberSeparators separators) {
    return s.Edit1.empty() ? "" : fireload::WoodEquivalentText(s.Edit1, separators);
}

std::string EvaluationIndex(const Snapshot& s, NumberSeparators separators) {
    if (s.ticked.none()) return "";
    return fireload::NumberToText(classification::EvaluationIndex(s.ticked), separators);
}

std::string ReductionCoefficient(const Snapshot& s, NumberSeparators separators) {
    if (s.Edit3.empty()) return "";
    return fireload::NumberToText(
        classification::ReductionCoefficient(fireload::StrToFloat(s.Edit3, separators)),
        separators);
}

std::string RoomClass(const Snapshot& s, NumberSeparators separators) {
    if (s.Edit2.empty() || s.Edit4.empty()) return "";
    const double woodLoad = fireload::TextToNumber(s.Edit2, separators);
    return fireload::NumberToText(
        classification::RoomClass(woodLoad, fireload::StrToFloat(s.Edit4, separators)), separators);
}

std::string Designation(const Snapshot& s, NumberSeparators separators) {
    if (s.ComboBox2.empty() || s.Edit5.empty()) return "";
    const double roomClass = fireload::TextToNumber(s.Edit5, separators);
    return std::string(classification::Designation(s.ComboBox2, roomClass).value_or(""));
}

struct DerivedFigure {
    std::string_view name;
    std::string_view label;  // as the window labels the field
    std::string Snapshot::*text;
    std::string (*recompute)(const Snapshot&, NumberSeparators);
};

constexpr std::array<DerivedFigure, 7> kDerivedFigures{{
    {"Label11", "Unità della quantità", &Snapshot::Label11, QuantityCaption},
    {"Edit1", "Carico d'incendio, MJ/mq", &Snapshot::Edit1, FireLoad},
    {"Edit2", "Carico d'incendio, kg/mq di legna standard", &Snapshot::Edit2, WoodLoad},
    {"Edit3", "Indice di valutazione", &Snapshot::Edit3, EvaluationIndex},
    {"Edit4", "Coefficiente di riduzione", &Snapshot::Edit4, ReductionCoefficient},
    {"Edit5", "Classe del locale", &Snapshot::Edit5, RoomClass},
    {"Edit6", "Resistenza al fuoco", &Snapshot::Edit6, Designation},
}};

// What the handler leaves in the field: an error ends it before its write.
std::string Recomputed(const DerivedFigure& figure, const Snapshot& s,
                       NumberSeparators separators) {
    try {
        return figure.recompute(s, separators);
    } catch (const fireload::Exception&) {
        return "";
    }
}

}  // namespace

std::vector<Disagreement> CheckFigures(const Snapshot& snapshot, NumberSeparators separators) {
    std::vector<Disagreement> disagreements;
    for (const DerivedFigure& figure : kDerivedFigures) {
        const std::string& inFile = snapshot.*figure.text;
        // An empty fire load is never wrong: typing a quantity or an area
        // beside a room use empties it, whatever ComboBox1 names.
        if (figure.text == &Snapshot::Edit1 && inFile.empty()) continue;
        std::string recomputed = Recomputed(figure, snapshot, separators);
        if (recomputed != inFile) disagreements.push_back({figure.name, inFile, recomputed});
    }
    return disagreements;
}

std::string FigureLabel(std::string_view field) {
    for (const DerivedFigure& figure : kDerivedFigures)
        if (figure.name == field)
            return std::string(figure.label) + " (" + std::string(field) + ")";
    return std::string(field);
}

}  // namespace document
