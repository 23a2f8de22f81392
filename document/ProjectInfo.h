// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

// The data of a calculation that are no figure: the project, the place,
// the client, the room, the technician who signs, and a date and notes,
// as the dialog "Dati del calcolo" holds them. The sheet opens with them and
// signs with them; a file keeps them in its `info` lines (version 2).
namespace document {

struct ProjectInfo {
    std::string activity;    // Attività / progetto
    std::string address;     // Indirizzo
    std::string client;      // Committente
    std::string room;        // Locale o compartimento
    std::string technician;  // Tecnico
    std::string register_;   // Iscrizione all'albo (Ordine o Collegio e numero)
    std::string place;       // Luogo
    std::string date;        // Data del calcolo, as typed
    std::string notes;       // Note, of several lines

    friend bool operator==(const ProjectInfo&, const ProjectInfo&) = default;
};

// One field: its name in the file and the replay (`info tecnico "..."`), and
// its label in the dialog and on the sheet.
struct ProjectInfoField {
    std::string_view name;
    std::string_view label;
    std::string ProjectInfo::*text;
};

// In the dialog's, the file's and `info dump`'s order.
inline constexpr std::array<ProjectInfoField, 9> kProjectInfoFields{{
    {"attivita", "Attività / progetto", &ProjectInfo::activity},
    {"indirizzo", "Indirizzo", &ProjectInfo::address},
    {"committente", "Committente", &ProjectInfo::client},
    {"locale", "Locale o compartimento", &ProjectInfo::room},
    {"tecnico", "Tecnico", &ProjectInfo::technician},
    {"albo", "Iscrizione all'albo", &ProjectInfo::register_},
    {"luogo", "Luogo", &ProjectInfo::place},
    {"data", "Data del calcolo", &ProjectInfo::date},
    {"note", "Note", &ProjectInfo::notes},
}};

inline constexpr std::string_view kProjectInfoName = "info";

// The field of that name, or nullptr.
constexpr const ProjectInfoField* FindProjectInfoField(std::string_view name) {
    for (const ProjectInfoField& field : kProjectInfoFields)
        if (field.name == name) return &field;
    return nullptr;
}

// Whether every field is empty: a calculation without data, which a file of
// version 1 can hold.
inline bool IsEmpty(const ProjectInfo& info) {
    return info == ProjectInfo{};
}

}  // namespace document
