// SPDX-License-Identifier: MIT
#include "document/FigureCheck.h"

#include <array>

#include "classification/Classification.h"
#include "document/CompartmentLines.h"
#include "fireload/Fireload.h"

namespace document {

namespace {

using fireload::NumberSeparators;

// The fire load ComboBox1Change or ComboBox3Change writes. ComboBox3Change
// empties Edit1 before it computes, so a failed calculation leaves it empty.
std::string FireLoad(const Snapshot& s, NumberSeparators separators) {
    if (const fireload::RoomUse* use = fireload::FindRoomUse(s.ComboBox1))
        return fireload::RoomUseFireLoadText(*use, separators);
    const fireload::Material* material = fireload::FindMaterial(s.ComboBox3);
    return material ? fireload::MaterialFireLoadText(*material, s.Edit7, s.Edit8, separators) : "";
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
    return fireload::WoodLoadText(s.Edit1, separators);
}

std::string EvaluationIndex(const Snapshot& s, NumberSeparators separators) {
    return classification::EvaluationIndexText(s.ticked, separators);
}

std::string ReductionCoefficient(const Snapshot& s, NumberSeparators separators) {
    return classification::ReductionCoefficientText(s.Edit3, separators);
}

std::string RoomClass(const Snapshot& s, NumberSeparators separators) {
    return classification::RoomClassText(s.Edit2, s.Edit4, separators);
}

std::string Designation(const Snapshot& s, NumberSeparators separators) {
    return classification::DesignationText(s.ComboBox2, s.Edit5, separators);
}

struct DerivedFigure {
    const WindowField& field;
    std::string (*recompute)(const Snapshot&, NumberSeparators);
};

constexpr const WindowField& Field(std::string_view name) {
    return *FindWindowField(name);  // a name the list lacks does not compile
}

// In the window's order, each after what it is derived from.
constexpr std::array<DerivedFigure, 7> kDerivedFigures{{
    {Field("Label11"), QuantityCaption},
    {Field("Edit1"), FireLoad},
    {Field("Edit2"), WoodLoad},
    {Field("Edit3"), EvaluationIndex},
    {Field("Edit4"), ReductionCoefficient},
    {Field("Edit5"), RoomClass},
    {Field("Edit6"), Designation},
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
    if (IsUntouched(snapshot.compartment)) return CheckFigures(snapshot, separators, {});
    return CheckFigures(snapshot, separators, Computed(snapshot.compartment.input, separators));
}

std::vector<Disagreement> CheckFigures(const Snapshot& snapshot, NumberSeparators separators,
                                       const CompartmentSnapshot& computedCompartment) {
    std::vector<Disagreement> disagreements;
    for (const DerivedFigure& figure : kDerivedFigures) {
        const std::string& inFile = snapshot.*figure.field.text;
        // An empty fire load is never wrong: typing a quantity or an area
        // beside a room use empties it, whatever ComboBox1 names.
        if (figure.field.text == &Snapshot::Edit1 && inFile.empty()) continue;
        std::string recomputed = Recomputed(figure, snapshot, separators);
        if (recomputed != inFile)
            disagreements.push_back({std::string(figure.field.name), inFile, recomputed});
    }
    if (IsUntouched(snapshot.compartment)) return disagreements;
    // The compartment's figures follow from its texts alone.
    const std::vector<CompartmentFigureText> inFile = CompartmentFigureTexts(snapshot.compartment);
    const std::vector<CompartmentFigureText> computed = CompartmentFigureTexts(computedCompartment);
    for (std::size_t i = 0; i < inFile.size() && i < computed.size(); ++i)
        if (*inFile[i].text != *computed[i].text)
            disagreements.push_back({inFile[i].name, *inFile[i].text, *computed[i].text});
    return disagreements;
}

std::string FigureLabel(std::string_view field) {
    if (const WindowField* known = FindWindowField(field)) return std::string(known->meaning);
    if (const auto meaning = CompartmentFigureMeaning(field)) return *meaning;
    return std::string(field);
}

}  // namespace document
