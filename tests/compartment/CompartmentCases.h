// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compartment/DesignFireLoad.h"

// What the compartment's tables of cases share: inputs written briefly, and
// the figures printed whole, one named line each as the replay's dump
// prints them, so that a case compares every figure at once.
namespace compartment {

// Each table's cases are named by their `name`, for ctest's list.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// A, the risk class and the measures δn7 and δn9: the worked example's
// compartment, with the inventory source and no rows.
inline CompartmentInput Compartment(std::string area = "600", std::string risk = "II") {
    CompartmentInput input;
    input.fields.name = "Magazzino";
    input.fields.area = std::move(area);
    input.fields.riskClass = std::move(risk);
    input.fields.measures = {true, false, true, false};
    return input;
}

// A row of the designer's material or of a catalogue one, m and ψ as shown
// under Italian settings.
inline InventoryRowTexts Row(std::string material, std::string quantity, std::string heat,
                             std::string m = "1,00", std::string psi = "1",
                             std::string unit = "kg") {
    return {std::move(material), std::move(quantity), std::move(unit),
            std::move(heat),     std::move(m),        std::move(psi)};
}

inline CompartmentInput WithDesignerValue(CompartmentInput input, std::string value,
                                          std::string reason = "Valutazione documentata") {
    input.fields.source = {LoadSourceKind::DesignerValue, 0};
    input.fields.designerValue = std::move(value);
    input.fields.designerReason = std::move(reason);
    return input;
}

// "energy \"14.784,00\"\nqf ...": every figure and the message, in the dump's order.
inline std::string Figures(const CompartmentFigures& f) {
    const std::pair<const char*, const std::string*> lines[] = {
        {"energy", &f.totalEnergy},     {"qf", &f.fireLoad},          {"dq1", &f.areaFactor},
        {"dq2", &f.riskFactor},         {"dn", &f.protectionFactor},  {"qfd", &f.designFireLoad},
        {"class3", &f.levelThreeClass}, {"class2", &f.levelTwoClass}, {"wood", &f.woodEquivalent},
        {"message", &f.message}};
    std::string text;
    for (const auto& [name, value] : lines) text += std::string(name) + " \"" + *value + "\"\n";
    return text;
}

}  // namespace compartment
