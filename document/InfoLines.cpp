// SPDX-License-Identifier: MIT
#include "document/InfoLines.h"

#include "document/LineSyntax.h"
#include "document/QuotedText.h"

namespace document {

namespace {

std::string LineName(std::string_view name) {
    return std::string(kProjectInfoName) + " " + std::string(name);
}

}  // namespace

std::vector<std::string> InfoLines(const ProjectInfo& info) {
    std::vector<std::string> lines;
    for (const ProjectInfoField& field : kProjectInfoFields)
        lines.push_back(LineName(field.name) + " " + Quoted(info.*field.text));
    return lines;
}

std::optional<std::string> InfoLineReader::Read(std::string_view rest) {
    // This is set before any check, so once an info line appears, Finish asks for every field
    // instead of returning empty data.
    any_ = true;
    rest = TrimmedStart(rest);
    // The word ends at the first blank, tab or quote, so `attivita"x"` names "attivita" and leaves
    // the quote for ReadText.
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t\""));
    const ProjectInfoField* field = FindProjectInfoField(word);
    if (!field) return "i dati del calcolo non hanno il campo " + InGuillemets(word);
    // The field's place in kProjectInfoFields is also its place in seen_.
    const std::size_t index = static_cast<std::size_t>(field - kProjectInfoFields.data());
    const std::string name = LineName(word);
    if (seen_[index]) return InGuillemets(name) + " compare due volte";
    seen_[index] = true;
    rest.remove_prefix(word.size());
    std::size_t at = 0;
    if (auto fault = ReadText(name, rest, at, read_.*field->text)) return fault;
    return TrailingFault(name, rest, at);
}

std::variant<ProjectInfo, std::string> InfoLineReader::Finish() const {
    if (!any_) return ProjectInfo{};
    for (std::size_t i = 0; i < kProjectInfoFields.size(); ++i)
        if (!seen_[i]) return "manca la riga " + InGuillemets(LineName(kProjectInfoFields[i].name));
    return read_;
}

}  // namespace document
