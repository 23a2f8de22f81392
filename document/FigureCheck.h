// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"

namespace document {

// A figure whose text differs from what the window's handler would write.
struct Disagreement {
    std::string field;       // "Edit2", "compartment qfd"
    std::string inFile;      // the snapshot's text
    std::string recomputed;  // what the handler writes from the other fields

    friend bool operator==(const Disagreement&, const Disagreement&) = default;
};

// Each derived figure computed again from the snapshot's other texts, as its
// handler computes it, with the same routines; a calculation that ends in
// an error writes nothing, and the figure counts as empty:
//   Label11: the unit of the material ComboBox3 names; else "Quantità:"
//         beside a room use; else any caption the window shows
//   Edit1 (only when not empty): the fire load of the room use ComboBox1
//         names ("" for a use without one); else, when ComboBox3 names a
//         material and Edit7 and Edit8 are well-formed numbers, its load
//         over the area; else ""
//   Edit2 from Edit1 (the wood equivalent); Edit3 from the marks; Edit4
//   from Edit3; Edit5 from Edit2 and Edit4; Edit6 from ComboBox2 and Edit5;
//   each "" when what it is computed from is empty.
// The compartment's figures (a row's energy, the totals), when it is not
// untouched, are computed again from its texts (compartment::Compute).
// The disagreements in the order Label11, Edit1 ... Edit6, then the
// compartment's in file order; none when all agree.
// `separators` are those the figures are written with.
//   "Alberghi", Edit1 "340,00", Edit2 "18,40", 27 ticked, Edit3 "-12,00",
//   Edit4 "0,57", Edit5 "10,49", REI, Edit6 "REI 15"  -> none (Italian)
//   the same with Edit5 "10,50" -> {Edit5, "10,50", "10,49"} only: Edit6 is
//   computed from the file's "10,50", which is still "REI 15"
//   Edit2 "18,40" beside an empty Edit1 -> {Edit2, "18,40", ""}
//   "Abiti" beside Label11 "Quantità, mc:" -> {Label11, "Quantità, mc:", "Quantità, Kg:"}
std::vector<Disagreement> CheckFigures(const Snapshot& snapshot,
                                       fireload::NumberSeparators separators);
// The same, given the compartment already computed again from its texts
// (Computed; anything when it is untouched), for whoever keeps it too:
// opening a file does.
std::vector<Disagreement> CheckFigures(const Snapshot& snapshot,
                                       fireload::NumberSeparators separators,
                                       const CompartmentSnapshot& computedCompartment);

// The field as the window labels it, for messages and the sheet, which
// never name a control's internal name:
//   FigureLabel("Edit1") -> "Carico d'incendio, MJ/m²"
//   FigureLabel("compartment dn") -> "Fattore δn"
std::string FigureLabel(std::string_view field);

}  // namespace document
