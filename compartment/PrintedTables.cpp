// SPDX-License-Identifier: MIT
#include "compartment/PrintedTables.h"

#include "compartment/CodeTables.h"
#include "compartment/ExactText.h"

namespace compartment {

namespace {

// Starts a printed table with the code table's title, its citation and the given headings, and no
// rows yet.
PrintedTable Headed(const CodeTable& table, std::vector<std::string> headings) {
    return {std::string(table.title), Citation(table), std::move(headings), {}};
}

// Prints a factor given in hundredths with two decimals and the locale's separators, so 120
// becomes "1,20" with Italian separators.
std::string Factor(int hundredths, fireload::NumberSeparators separators) {
    return ScaledText(hundredths, 2, separators);
}

// Prints a whole number with no decimals but with thousands grouping, so 1000 becomes "1.000" with
// Italian separators.
std::string Whole(long value, fireload::NumberSeparators separators) {
    return ScaledText(value, 0, separators);
}

}  // namespace

PrintedTable AreaFactorTable(fireload::NumberSeparators separators) {
    PrintedTable printed = Headed(kAreaFactorTable, {"Superficie lorda A (m²)", "δq1"});
    // Each band prints as a half-open range that ends at the next band's start. The first band
    // shows only its upper bound, which is AreaBands[1]'s start, and the last band shows only its
    // lower bound.
    for (std::size_t i = 0; i < AreaBands.size(); ++i) {
        const std::string from = Whole(AreaBands[i].fromSquareMetres, separators);
        std::string range;
        if (i == 0) {
            range = "A < " + Whole(AreaBands[1].fromSquareMetres, separators);
        } else if (i + 1 == AreaBands.size()) {
            range = "A ≥ " + from;
        } else {
            // With bands that start at 500 and 1000, this gives "500 ≤ A < 1.000".
            range = from + " ≤ A < " + Whole(AreaBands[i + 1].fromSquareMetres, separators);
        }
        printed.rows.push_back({range, Factor(AreaBands[i].factorHundredths, separators)});
    }
    return printed;
}

PrintedTable RiskFactorTable(fireload::NumberSeparators separators) {
    PrintedTable printed = Headed(kRiskFactorTable, {"Classe di rischio", "Descrizione", "δq2"});
    for (const RiskClass& risk : RiskClasses)
        printed.rows.push_back({std::string(risk.name), std::string(risk.description),
                                Factor(risk.factorHundredths, separators)});
    return printed;
}

PrintedTable ProtectionFactorTable(fireload::NumberSeparators separators) {
    PrintedTable printed =
        Headed(kProtectionFactorTable, {"Fattore", "Misura antincendio", "Valore"});
    for (const ProtectionMeasure& measure : ProtectionMeasures)
        printed.rows.push_back({"δn" + std::to_string(measure.number), std::string(measure.label),
                                Factor(measure.factorHundredths, separators)});
    return printed;
}

PrintedTable ClassTable(fireload::NumberSeparators separators) {
    PrintedTable printed = Headed(kClassTable, {"q_f,d (MJ/m²)", "Classe"});
    for (const ClassBand& band : ClassBands) {
        // A band with an upper bound prints "q_f,d ≤ N". A band without one prints "q_f,d > N",
        // taking N from the next-to-last band, as in "q_f,d > 2.400".
        const std::string bound =
            band.upToMegajoules
                ? "q_f,d ≤ " + Whole(*band.upToMegajoules, separators)
                : "q_f,d > " + Whole(*ClassBands[ClassBands.size() - 2].upToMegajoules, separators);
        printed.rows.push_back({bound, ClassText(band.minutes)});
    }
    return printed;
}

PrintedTable ActivityTable(fireload::NumberSeparators separators) {
    PrintedTable printed = Headed(kActivityTable, {"Attività", "Valore medio", "Frattile 80 %"});
    // The mean and the 80 % fractile print as whole numbers with thousands grouping.
    for (const Activity& activity : Activities)
        printed.rows.push_back({std::string(activity.name), Whole(activity.mean, separators),
                                Whole(activity.fractile, separators)});
    return printed;
}

}  // namespace compartment
