// SPDX-License-Identifier: MIT
// Section 2: the ticked influence factors, the points each scores in this
// combination, and their sum, the evaluation index.
#include <string>

#include "classification/InfluenceFactors.h"
#include "report/SheetNumbers.h"
#include "report/SheetSections.h"

namespace report {

namespace {

using classification::FactorTicks;

// The check list shows every text after one blank.
std::string_view FactorText(int factor) {
    std::string_view text = classification::InfluenceFactorTexts[factor];
    if (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

// "2 + 4 − 12": the points as they add up.
std::string Sum(const FactorTicks& ticked, fireload::NumberSeparators separators) {
    std::string sum;
    for (int factor = 0; factor < classification::kFactorCount; ++factor) {
        if (!ticked[factor]) continue;
        const int points = classification::FactorPoints(ticked, factor);
        if (sum.empty())
            sum = IntegerText(points, separators);
        else
            sum += (points < 0 ? " \u2212 " : " + ") +
                   IntegerText(points < 0 ? -points : points, separators);
    }
    return sum;
}

// Several factors of a theme of which one only describes the room: the
// window lets them be ticked together, and the index then counts them all.
void AddThemeNotes(const FactorTicks& ticked, std::vector<Block>& blocks) {
    for (const classification::FactorTheme& theme : classification::ExclusiveFactorThemes) {
        int count = 0;
        for (int factor = theme.first; factor <= theme.last; ++factor) count += ticked[factor];
        if (count < 2) continue;
        blocks.push_back(Note{"Sono segnati " + std::to_string(count) + " fattori di «" +
                              std::string(theme.name) +
                              "», che si escludono a vicenda: l'indice di valutazione li somma "
                              "tutti."});
    }
}

}  // namespace

Section FactorSection(const document::Snapshot& s, fireload::NumberSeparators separators,
                      const Disagreeing& marks) {
    Section section{"2. Fattori di influenza", {}};
    if (s.ticked.none()) {
        section.blocks.push_back(Paragraph{"Nessun fattore di influenza è segnato."});
    } else {
        Table factors{{{"Fattore segnato", Column::Align::Left}, {"Punti", Column::Align::Right}},
                      {}};
        for (int factor = 0; factor < classification::kFactorCount; ++factor)
            if (s.ticked[factor])
                factors.rows.push_back(
                    {std::string(FactorText(factor)),
                     PointsText(classification::FactorPoints(s.ticked, factor), separators)});
        section.blocks.push_back(std::move(factors));
        section.blocks.push_back(
            Formula{"I = somma dei punti dei fattori segnati",
                    "I = " + Sum(s.ticked, separators) +
                        (s.Edit3.empty() ? ": " + std::string(kNotComputed)
                                         : " = " + FigureText(s.Edit3, "Edit3", marks))});
    }
    section.blocks.push_back(
        LabelValueTable({{"Indice di valutazione I", FigureText(s.Edit3, "Edit3", marks)}}, true));
    AddThemeNotes(s.ticked, section.blocks);
    return section;
}

}  // namespace report
