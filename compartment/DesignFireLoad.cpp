// SPDX-License-Identifier: MIT
#include "compartment/DesignFireLoad.h"

#include <stdexcept>
#include <utility>

#include "compartment/ExactText.h"
#include "compartment/TypedDecimal.h"
#include "fireload/NumberText.h"

namespace compartment {

namespace {

// Each δ factor is held as whole hundredths. δn is the product of at most five factors (one
// fire-control level and the four others), so it has 2 × 5 = 10 decimals; ProtectionFactor pads
// missing factors so that this scale holds.
constexpr int kFactorDecimals = 2;
// δn with every factor it can have, each of two decimals.
constexpr int kProtectionDecimals = kFactorDecimals * (1 + kOtherMeasures);
// A is read in millionths.
constexpr int kAreaDecimals = 6;
// The divisions in FireLoad scale A by 10^kAreaDecimals, so the millionths that ReadTypedDecimal
// returns must match these six decimals.
static_assert(kMillionths == 1'000'000);
// MJ per kg of standard wood, the main window's own constant, exactly.
constexpr fireload::DecimalConstant kWood = fireload::kStandardWood;

// GMP's rational functions expect canonical operands, and this constructor does not reduce the
// fraction or fix its sign, so every quotient built here goes through canonicalize.
mpq_class Fraction(const mpz_class& numerator, const mpz_class& denominator) {
    mpq_class fraction(numerator, denominator);
    fraction.canonicalize();
    return fraction;
}

// δn in 10^-kProtectionDecimals: the product of the present factors.
mpz_class ProtectionFactor(const std::vector<const ProtectionMeasure*>& present) {
    // Each absent factor counts as 1,00, that is 10^2, so the result always has
    // kProtectionDecimals decimals. With no measure present it is 10^10, which ExactText writes as
    // "1,00". With all five present the exponent is 0.
    mpz_class product = PowerOfTen(kFactorDecimals * (1 + kOtherMeasures - present.size()));
    for (const ProtectionMeasure* measure : present) product *= measure->factorHundredths;
    return product;
}

// The inventory's sums, or its first problem.
struct InventoryTotals {
    std::optional<Problem> problem;
    mpz_class energy;       // 10^-kEnergyDecimals MJ
    mpz_class heatContent;  // 10^-kHeatContentDecimals MJ
};

// Ignored rows are skipped. The first Invalid row ends the sum and passes on its problem with its
// index in `rows`, so later rows are never reported and the partial sums are never used. If every
// row is ignored, or there are none, the inventory is reported as Missing.
InventoryTotals SumInventory(std::span<const RowEvaluation> rows) {
    InventoryTotals totals;
    bool anyRow = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowEvaluation& row = rows[i];
        if (row.state == RowState::Ignored) continue;
        if (row.state == RowState::Invalid) {
            totals.problem = row.problem;
            totals.problem->row = i;
            return totals;
        }
        anyRow = true;
        totals.energy += row.energy;
        totals.heatContent += row.heatContent;
    }
    if (!anyRow) totals.problem = Problem{Field::Inventory, Fault::Missing, "", std::nullopt};
    return totals;
}

// A typed value and its problem, if it has one.
std::pair<TypedDecimal, std::optional<Problem>> Typed(Field field, const std::string& text,
                                                      fireload::NumberSeparators separators) {
    const TypedDecimal typed = ReadTypedDecimal(text, separators);
    if (typed.fault) return {typed, Problem{field, *typed.fault, text, std::nullopt}};
    return {typed, std::nullopt};
}

// The figures as they are computed, and the first problem noted.
struct Collected {
    fireload::NumberSeparators separators;
    CompartmentFigures figures;

    // Only the first problem is kept. The order of the Note calls in ComputeFigures and FireLoad
    // is therefore the order in which problems reach the message: A, the risk class, then the
    // source's fields.
    void Note(std::optional<Problem> problem) {
        if (problem && !figures.problem) figures.problem = std::move(problem);
    }
};

// q_f from the chosen source, or nothing; Energia totale and the wood
// equivalent too with the inventory.
std::optional<mpq_class> FireLoad(const CompartmentFields& fields,
                                  std::span<const RowEvaluation> rows,
                                  const std::optional<std::uint64_t>& areaMillionths,
                                  Collected& collected) {
    // Activities.at throws std::out_of_range for an index outside the table.
    switch (fields.source.kind) {
        case LoadSourceKind::Activity:
            return mpq_class(Activities.at(fields.source.activity).fractile);
        case LoadSourceKind::DesignerValue: {
            const auto [value, valueProblem] =
                Typed(Field::DesignerValue, fields.designerValue, collected.separators);
            // The value and the reason are both checked before returning. This way a bad value is
            // noted ahead of a blank reason, and a blank reason is still noted when the value is
            // valid.
            collected.Note(valueProblem);
            const bool reasoned = !IsBlank(fields.designerReason);
            if (!reasoned)
                collected.Note(Problem{Field::DesignerReason, Fault::Missing, fields.designerReason,
                                       std::nullopt});
            if (valueProblem || !reasoned) return std::nullopt;
            return Fraction(ExactInteger(value.millionths), ExactInteger(kMillionths));
        }
        case LoadSourceKind::Inventory:
            break;
    }
    const InventoryTotals totals = SumInventory(rows);
    collected.Note(totals.problem);
    if (totals.problem) return std::nullopt;
    // Energia totale is written as soon as the rows are valid, even when A has a problem and q_f
    // cannot follow.
    collected.figures.totalEnergy =
        RoundedScaledText(totals.energy, kEnergyDecimals, collected.separators);
    if (!areaMillionths) return std::nullopt;
    // Σ g·H / A ÷ 18,48, with g·H in 10^-12 MJ and 18,48 scaled to an integer.
    const mpz_class area = ExactInteger(*areaMillionths);
    collected.figures.woodEquivalent =
        RoundedText(Fraction(totals.heatContent * PowerOfTen(kWood.decimals),
                             area * PowerOfTen(kHeatContentDecimals - kAreaDecimals) *
                                 ExactInteger(kWood.scaled)),
                    collected.separators);
    // Energy in 10^-kEnergyDecimals MJ divided by A in 10^-6 m² gives energy / (area ·
    // 10^(kEnergyDecimals−6)) MJ/m², exactly.
    return Fraction(totals.energy, area * PowerOfTen(kEnergyDecimals - kAreaDecimals));
}

}  // namespace

std::vector<const ProtectionMeasure*> PresentMeasures(const CompartmentFields& fields) {
    // The range check comes before the indexing below: choice n selects ProtectionMeasures[n−1],
    // and δn7 to δn10 sit at indices 6 to 9.
    if (fields.fireControl < 0 || fields.fireControl > kFireControlChoices)
        throw std::out_of_range("no such fire-control choice");
    std::vector<const ProtectionMeasure*> present;
    if (fields.fireControl != 0) present.push_back(&ProtectionMeasures[fields.fireControl - 1]);
    for (int i = 0; i < kOtherMeasures; ++i)
        if (fields.measures[i]) present.push_back(&ProtectionMeasures[kFirstOtherMeasure - 1 + i]);
    return present;
}

CompartmentFigures ComputeFigures(const CompartmentFields& fields,
                                  std::span<const RowEvaluation> rows,
                                  fireload::NumberSeparators separators) {
    Collected collected{separators, {}};

    const auto [area, areaFault] = Typed(Field::Area, fields.area, separators);
    std::optional<Problem> areaProblem = areaFault;
    // Millionths are unsigned, so zero is the only value that is not positive. For example
    // "0,0000001" reads as 0 millionths and is reported here, unless the read itself already gave
    // a fault.
    if (!areaProblem && area.millionths == 0)
        areaProblem = Problem{Field::Area, Fault::NotPositive, fields.area, std::nullopt};
    collected.Note(areaProblem);
    std::optional<std::uint64_t> areaMillionths;
    std::optional<int> areaFactor;
    if (!areaProblem) {
        areaMillionths = area.millionths;
        areaFactor = AreaBandOf(area.millionths).factorHundredths;
        collected.figures.areaFactor = ScaledText(*areaFactor, kFactorDecimals, separators);
    }

    const RiskClass* risk = FindRiskClass(fields.riskClass);
    if (risk) {
        collected.figures.riskFactor =
            ScaledText(risk->factorHundredths, kFactorDecimals, separators);
    } else {
        // A risk class left empty counts as Missing. Any other text that is not exactly "I", "II"
        // or "III" counts as NotAChoice.
        collected.Note(Problem{Field::RiskClass,
                               fields.riskClass.empty() ? Fault::Missing : Fault::NotAChoice,
                               fields.riskClass, std::nullopt});
    }

    // δn depends on nothing typed, so it is always shown. PresentMeasures may throw before any
    // figure is returned.
    const mpz_class protection = ProtectionFactor(PresentMeasures(fields));
    collected.figures.protectionFactor =
        ExactText(protection, kProtectionDecimals, kFactorDecimals, separators);

    const std::optional<mpq_class> fireLoad = FireLoad(fields, rows, areaMillionths, collected);
    if (fireLoad) collected.figures.fireLoad = RoundedText(*fireLoad, separators);

    if (fireLoad && areaFactor && risk) {
        // The product has 2 + 2 + 10 = 14 decimals. In the header's example: 120 × 100 ×
        // 7650000000 / 10^14 × 700 = 642,6, which gives level III 60 and level II 30.
        const mpz_class factors = *areaFactor * risk->factorHundredths * protection;
        const mpq_class design =
            *fireLoad * Fraction(factors, PowerOfTen(2 * kFactorDecimals + kProtectionDecimals));
        collected.figures.designFireLoad = RoundedUpText(design, separators);
        // The class is looked up from the exact rational, not from the rounded-up text, so a q_f,d
        // just above a band limit still falls in the next band.
        const int levelThree = LevelThreeMinutes(design);
        collected.figures.levelThreeClass = ClassText(levelThree);
        collected.figures.levelTwoClass = ClassText(LevelTwoMinutes(levelThree));
    }
    if (collected.figures.problem)
        collected.figures.message = ProblemMessage(*collected.figures.problem, separators);
    // The figures are moved out because `collected` is not used after this point.
    return std::move(collected.figures);
}

CompartmentResult Compute(const CompartmentInput& input, fireload::NumberSeparators separators) {
    std::vector<RowEvaluation> evaluations;
    evaluations.reserve(input.rows.size());
    CompartmentResult result;
    result.rowEnergies.reserve(input.rows.size());
    for (const InventoryRowTexts& row : input.rows) {
        evaluations.push_back(EvaluateRow(row, separators));
        // Every row gets one entry, "" included, so rowEnergies[i] stays in line with
        // input.rows[i].
        result.rowEnergies.push_back(evaluations.back().energyText);
    }
    result.figures = ComputeFigures(input.fields, evaluations, separators);
    return result;
}

}  // namespace compartment
