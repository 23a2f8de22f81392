// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "document/Snapshot.h"
#include "report/BuildSheet.h"
#include "report/Sheet.h"

namespace report {

// One calculation of a project, as opened (figures in the current
// separators), under the name it is reported by.
struct SummaryEntry {
    std::string file;  // "magazzino.calcolo"
    document::Snapshot snapshot;
    bool disagrees = false;  // a figure does not follow from the data
};

// One sheet for the calculations of a project: the project's data (those of
// the first calculation that has any), a table with a row a calculation in
// the order given (the room, or the file's name when it names none; the fire
// load in MJ/m² and kg/m²; the class; the designation; and, where it has a
// compartment, q_f,d and the level III class), notes for the figures that
// do not follow from the data, and the technician's signature.
//   two files, Alberghi and a warehouse with a compartment -> rows
//     {"alberghi.calcolo", "340,00", "18,40", "10,49", "REI 15", "—", "—"}
//     {"Magazzino B", "", ..., "22,62", "Nessun requisito"}
Sheet BuildSummarySheet(const std::vector<SummaryEntry>& entries, const SheetContext& context);

}  // namespace report
