// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "document/ProjectInfo.h"

// The calculation's data in a .calcolo file (version 2): one line a field,
// in the dialog's order, after the main window's lines; all of them or none.
//
//   info attivita "Ampliamento del magazzino"
//   info indirizzo "Via Roma 1, Milano"
//   ...
//   info note "Prima riga\nseconda riga"
//
// calcolo-replay's `info dump` prints the same lines.
namespace document {

// The lines above, without line ends.
std::vector<std::string> InfoLines(const ProjectInfo& info);

class InfoLineReader {
public:
    // The line's text after the word "info"; the reason it is refused for:
    //   "nome \"x\"" -> "i dati del calcolo non hanno il campo «nome»"
    std::optional<std::string> Read(std::string_view rest);

    // Once every line is read: the data (all empty when no line named them),
    // or the reason for the first line missing.
    std::variant<ProjectInfo, std::string> Finish() const;

private:
    ProjectInfo read_;
    std::vector<bool> seen_ = std::vector<bool>(kProjectInfoFields.size(), false);
    bool any_ = false;
};

}  // namespace document
