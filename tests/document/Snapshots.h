// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "document/Snapshot.h"

// Windows for the tests, most as the program leaves them after real use.
namespace document::testing {

// The window at start-up with the named texts and the marks set.
//   Window({{"ComboBox1", "Alberghi"}, {"Edit1", "340,00"}})
inline Snapshot Window(std::initializer_list<std::pair<std::string_view, std::string_view>> texts,
                       classification::FactorTicks ticked = {}) {
    Snapshot snapshot = EmptySnapshot();
    for (const auto& [name, text] : texts) {
        const WindowField* field = nullptr;
        for (const WindowField& candidate : kWindowFields)
            if (candidate.name == name) field = &candidate;
        if (!field) throw std::invalid_argument("no text " + std::string(name));
        snapshot.*field->text = std::string(text);
    }
    snapshot.ticked = ticked;
    return snapshot;
}

inline classification::FactorTicks Ticked(std::initializer_list<int> factors) {
    classification::FactorTicks ticked;
    for (const int factor : factors) ticked[factor] = true;
    return ticked;
}

// "Alberghi" picked, factor 27 ticked, REI chosen; Italian separators.
inline Snapshot AlberghiSnapshot() {
    return Window({{"ComboBox1", "Alberghi"},
                   {"Edit1", "340,00"},
                   {"Edit2", "18,40"},
                   {"Edit3", "-12,00"},
                   {"Edit4", "0,57"},
                   {"Edit5", "10,49"},
                   {"ComboBox2", "Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico"},
                   {"Edit6", "REI 15"}},
                  Ticked({27}));
}

// 2846 of "Pianoforte" over 1 mq: a fire load with a thousands separator.
inline Snapshot PianoforteSnapshot() {
    return Window({{"ComboBox3", "Pianoforte"},
                   {"Edit7", "1"},
                   {"Edit8", "1"},
                   {"Label11", "Quantità, cad:"},
                   {"Edit1", "2.846,00"},
                   {"Edit2", "154,00"}});
}

// The error box of "abc" over "xyz" left the load empty.
inline Snapshot MaterialErrorSnapshot() {
    return Window(
        {{"ComboBox3", "Abiti"}, {"Edit7", "abc"}, {"Edit8", "xyz"}, {"Label11", "Quantità, Kg:"}});
}

// A warehouse of 600 m² in risk class II with δn7 and δn9, one row of
// 1000 kg of standard wood burning at m 0,80; its figures computed.
inline CompartmentSnapshot MagazzinoCompartment(
    fireload::NumberSeparators separators = fireload::kItalianSeparators) {
    compartment::CompartmentInput input;
    input.fields.name = "Magazzino";
    input.fields.area = "600";
    input.fields.riskClass = "II";
    input.fields.measures = {true, false, true, false};
    const bool comma = separators.decimal == U',';
    input.rows.push_back(
        {"Legno standard", "1000", "kg", comma ? "18,48" : "18.48", comma ? "0,80" : "0.80", "1"});
    return Computed(std::move(input), separators);
}

}  // namespace document::testing
