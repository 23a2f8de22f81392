// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "compartment/CodeTables.h"
#include "compartment/InventoryRow.h"
#include "compartment/LoadSource.h"
#include "compartment/Problems.h"
#include "fireload/NumberSeparators.h"

// The design fire load of a compartment from the texts of its window:
//   q_f   = Σ g·H·m·ψ / A   (or an activity's 80 % fractile, or the designer's value)
//   q_f,d = δq1 · δq2 · δn · q_f
// and the minimum fire-resistance classes for performance levels III and II.
namespace compartment {

// Every field of the window but the inventory's rows.
struct CompartmentFields {
    std::string name;            // free text, not computed with
    std::string area;            // A, m², gross floor area
    std::string riskClass;       // "" (none chosen yet), "I", "II" or "III"
    LoadSource source;           // the inventory at the start
    std::string designerValue;   // q_f in MJ/m², read only with the designer's value
    std::string designerReason;  // read only with the designer's value
    int fireControl = 0;         // 0 for none, or n of δn1 to δn6
    std::array<bool, kOtherMeasures> measures{};  // δn7 to δn10 present

    friend bool operator==(const CompartmentFields&, const CompartmentFields&) = default;
};

struct CompartmentInput {
    CompartmentFields fields;
    std::vector<InventoryRowTexts> rows;  // the blank last row of the table may be left out

    friend bool operator==(const CompartmentInput&, const CompartmentInput&) = default;
};

// The results as the window shows them: "" for a figure that cannot be
// computed. The replay's dump names each as in the comment.
struct CompartmentFigures {
    std::string totalEnergy;       // energy: Energia totale, MJ
    std::string fireLoad;          // qf: q_f, MJ/m²
    std::string areaFactor;        // dq1: δq1
    std::string riskFactor;        // dq2: δq2
    std::string protectionFactor;  // dn: δn
    std::string designFireLoad;    // qfd: q_f,d, MJ/m², rounded up
    std::string levelThreeClass;   // class3: "Nessun requisito", "15", ..., "240"
    std::string levelTwoClass;     // class2
    std::string woodEquivalent;    // wood: kg/m² of standard wood
    std::string message;           // the first problem (ProblemMessage), "" when none
    std::optional<Problem> problem;

    friend bool operator==(const CompartmentFigures&, const CompartmentFigures&) = default;
};

// The measures present, fire control first, then δn7 to δn10 ascending;
// their factors' product is δn.
//   fireControl 2, measures {true, false, true, false} -> δn2, δn7, δn9
// fireControl outside 0..6 throws std::out_of_range.
std::vector<const ProtectionMeasure*> PresentMeasures(const CompartmentFields& fields);

// The figures from the fields and each row's evaluation (EvaluateRow), in
// the table's order; rows are numbered from 1 in the message. A figure is
// computed only when all it depends on is valid:
//   δq1: A (greater than zero); δq2: the risk class; δn: nothing ("1,00" with no measure);
//   Energia totale: the inventory source, every row not ignored valid, at least one;
//   q_f: the inventory with Energia totale and A, an activity, or the designer's
//        value with its reason (not blank);
//   q_f,d and both classes: q_f, δq1 and δq2;
//   the wood equivalent, Σ g·H / A ÷ 18,48: the inventory source, Energia totale and A.
// The message names the first problem in the window's order, among what the
// chosen source uses: A, the risk class, the designer's value and reason,
// the inventory's rows from the top, an inventory without a row.
// fireControl outside 0..6 or an activity outside the table throws std::out_of_range.
// Worked example (Italian separators): A "600", class "II", δn7 and δn9, the
// designer's value "700" with a reason -> δq1 "1,20", δq2 "1,00", δn "0,765",
// q_f "700,00", q_f,d "642,60", classes "60" and "30", energy and wood "".
CompartmentFigures ComputeFigures(const CompartmentFields& fields,
                                  std::span<const RowEvaluation> rows,
                                  fireload::NumberSeparators separators);

struct CompartmentResult {
    std::vector<std::string> rowEnergies;  // one a row, "" for an ignored or invalid row
    CompartmentFigures figures;

    friend bool operator==(const CompartmentResult&, const CompartmentResult&) = default;
};

// Everything at once, as opening a file and checking it needs: every row
// evaluated, then ComputeFigures.
//   rows {"Legno standard", "1000", "kg", "18,48", "0,80", "1"}, A "600", class "II",
//   δn7 and δn9 -> row "14.784,00", energy "14.784,00", q_f "24,64", q_f,d "22,62",
//   wood "1,67", both classes "Nessun requisito"
CompartmentResult Compute(const CompartmentInput& input, fireload::NumberSeparators separators);

}  // namespace compartment
