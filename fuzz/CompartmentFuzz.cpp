// SPDX-License-Identifier: MIT
// The compartment's computation on any texts, with every source, fire-control
// choice and measure, under both separator pairs and a multi-byte thousands
// separator. It never crashes or throws. Its figures are checked against a
// second reading of the rule written here apart, in plain rationals: each
// figure is shown exactly when all it depends on is valid; a row's energy,
// q_f, the total and the wood equivalent are the exact values rounded half
// away from zero; q_f,d shown is never below the exact value nor a cent or
// more above it; the class shown is the band of the q_f,d shown and of the
// exact one; level II is the lower of level III and 30; the message is empty
// exactly when q_f,d is shown, and quotes the text at fault.
#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compartment/Compartment.h"
#include "fireload/TypedNumber.h"
#include "fireload/Utf8CodePoint.h"
#include "fuzz/FuzzCheck.h"

namespace {

using fireload::NumberSeparators;
using fuzzcheck::Require;

// The third pair has a three-byte thousands separator (U+202F), so matching and writing separators
// longer than one byte are tested too. Decode picks a pair by (choices & 3) % 3, so the values 0
// and 3 both give the Italian pair.
constexpr NumberSeparators kSeparators[] = {
    fireload::kItalianSeparators, fireload::kPointSeparators, {U',', U'\u202F'}};

// The input: two bytes of choices, then texts one a line: A, the risk class,
// the designer's value and reason, then each row's material, quantity, unit,
// H, m and ψ.
struct FuzzInput {
    NumberSeparators separators;
    compartment::CompartmentInput compartment;
};

// Fewer than two bytes give no input, and nothing is checked. The low two bits of the first byte
// choose the separators, and its next bits tick the measures. The second byte modulo the number of
// sources picks the source, and its quotient modulo 7 picks one of the seven fire-control choices.
std::optional<FuzzInput> Decode(std::string_view bytes) {
    if (bytes.size() < 2) return std::nullopt;
    FuzzInput input;
    const auto choices = static_cast<unsigned char>(bytes[0]);
    const auto source = static_cast<unsigned char>(bytes[1]);
    input.separators = kSeparators[(choices & 3) % std::size(kSeparators)];
    compartment::CompartmentFields& fields = input.compartment.fields;
    for (int i = 0; i < compartment::kOtherMeasures; ++i)
        fields.measures[i] = choices >> (2 + i) & 1;
    fields.source =
        compartment::LoadSourceChoices[source % compartment::LoadSourceChoices.size()].source;
    fields.fireControl = source / compartment::LoadSourceChoices.size() % 7;

    std::vector<std::string> texts;
    std::string_view rest = bytes.substr(2);
    // A final newline adds no empty text, because the loop stops once the rest is empty.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        texts.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // Padding to four texts leaves the missing compartment fields empty, so even a short input
    // builds a whole compartment.
    texts.resize(std::max<std::size_t>(texts.size(), 4));
    fields.area = texts[0];
    fields.riskClass = texts[1];
    fields.designerValue = texts[2];
    fields.designerReason = texts[3];
    // Each six texts make one row. A short last row keeps empty cells: with seven texts, texts 4
    // to 6 fill material, quantity and unit, and H, m and ψ stay empty.
    for (std::size_t at = 4; at < texts.size(); at += 6) {
        std::array<std::string, 6> cells;
        for (std::size_t i = 0; i < 6 && at + i < texts.size(); ++i) cells[i] = texts[at + i];
        input.compartment.rows.push_back(
            {cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]});
    }
    return input;
}

// The second reading: what each text is worth, as rationals.

bool Blank(std::string_view text) {
    // Only spaces and tabs count as blank, and so does an empty text.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// A text gives a value only when it is well-formed with at most 12 integer and 6 decimal digits.
// Any other text leaves the figures that depend on it empty in the expected results. The value is
// the digits over 10^(decimal count): "1.234,5" in Italian gives 12345/10 = 2469/2.
std::optional<mpq_class> TypedValue(std::string_view text, NumberSeparators separators) {
    const fireload::TypedNumber number = fireload::ReadTypedNumber(text, separators);
    if (number.form != fireload::TypedForm::WellFormed || number.integerDigits.size() > 12 ||
        number.fractionDigits.size() > 6)
        return std::nullopt;
    const std::string digits = number.integerDigits + number.fractionDigits;
    mpq_class value(mpz_class(digits.empty() ? "0" : digits, 10),
                    mpz_class("1" + std::string(number.fractionDigits.size(), '0')));
    value.canonicalize();
    return value;
}

// Hundredths(85) is 17/20. Canonicalizing keeps the comparisons with == between rationals exact.
mpq_class Hundredths(long value) {
    mpq_class fraction(value, 100);
    fraction.canonicalize();
    return fraction;
}

// A figure as written by the computation, read back.
mpq_class Shown(std::string_view text, NumberSeparators separators) {
    const fireload::Utf8CodePoint decimal(separators.decimal);
    const fireload::Utf8CodePoint thousands(separators.thousands);
    std::string digits;
    std::size_t decimals = 0;
    bool afterDecimal = false;
    for (std::size_t at = 0; at < text.size();) {
        if (decimal.StartsAt(text, at)) {
            afterDecimal = true;
            at += decimal.size();
        } else if (thousands.StartsAt(text, at)) {
            at += thousands.size();
        } else {
            Require(text[at] >= '0' && text[at] <= '9', "a figure is digits and separators");
            digits.push_back(text[at++]);
            decimals += afterDecimal;
        }
    }
    Require(!digits.empty(), "a figure has digits");
    mpq_class value(mpz_class(digits, 10), mpz_class("1" + std::string(decimals, '0'), 10));
    value.canonicalize();
    return value;
}

void RequireRounded(std::string_view text, const mpq_class& exact, NumberSeparators separators) {
    const mpq_class shown = Shown(text, separators);
    const mpq_class hundredfold = shown * 100;
    Require(hundredfold.get_den() == 1, "a rounded figure has two decimals");
    Require(shown - exact <= Hundredths(1) / 2 && exact - shown < Hundredths(1) / 2,
            "a figure is the exact value rounded half away from zero");
}

// Builds a choice text in the current locale: ("0", "85") gives "0,85" under Italian separators
// and "0.85" under point ones.
std::string ChoiceText(std::string_view integer, std::string_view decimals,
                       NumberSeparators separators) {
    std::string text(integer);
    if (!decimals.empty())
        text +=
            std::string(fireload::Utf8CodePoint(separators.decimal).view()) + std::string(decimals);
    return text;
}

// A row is valid only with a material, a valid quantity and H, and m and ψ among the listed choice
// texts. The check sets heatContent to quantity × H only for a valid row. The wood equivalent
// needs it without m and ψ.
std::optional<mpq_class> RowEnergy(const compartment::InventoryRowTexts& row,
                                   NumberSeparators separators, mpq_class& heatContent) {
    if (Blank(row.material)) return std::nullopt;
    const auto quantity = TypedValue(row.quantity, separators);
    const auto heat = TypedValue(row.heat, separators);
    std::optional<long> m, psi;
    if (row.combustion == ChoiceText("1", "00", separators)) m = 100;
    if (row.combustion == ChoiceText("0", "80", separators)) m = 80;
    if (row.limitation == "1") psi = 100;
    if (row.limitation == ChoiceText("0", "85", separators)) psi = 85;
    if (row.limitation == "0") psi = 0;
    if (!quantity || !heat || !m || !psi) return std::nullopt;
    heatContent = *quantity * *heat;
    return heatContent * Hundredths(*m) * Hundredths(*psi);
}

// Each band includes its upper limit: 300 gives 15 minutes, 300.01 gives 30, and anything above
// 2400 gives 240.
int ClassMinutes(const mpq_class& designFireLoad) {
    constexpr int kLimits[] = {200, 300, 450, 600, 900, 1200, 1800, 2400};
    constexpr int kMinutes[] = {0, 15, 30, 45, 60, 90, 120, 180};
    for (std::size_t i = 0; i < std::size(kLimits); ++i)
        if (designFireLoad <= kLimits[i]) return kMinutes[i];
    return 240;
}

std::string ClassName(int minutes) {
    return minutes == 0 ? "Nessun requisito" : std::to_string(minutes);
}

void Check(const FuzzInput& input) {
    const NumberSeparators separators = input.separators;
    const compartment::CompartmentFields& fields = input.compartment.fields;
    const compartment::CompartmentResult result =
        compartment::Compute(input.compartment, separators);
    const compartment::CompartmentFigures& shown = result.figures;
    // Every row, ignored or not, has one energy text.
    Require(result.rowEnergies.size() == input.compartment.rows.size(), "an energy a row");

    // The inventory.
    bool inventoryValid = true;
    bool anyRow = false;
    mpq_class energy, heatContent;
    for (std::size_t i = 0; i < input.compartment.rows.size(); ++i) {
        const compartment::InventoryRowTexts& row = input.compartment.rows[i];
        // A row is ignored only when material, quantity and H are all blank. The m and ψ cells
        // play no part in this. An ignored row must show no energy and does not count as a row.
        const bool ignored = Blank(row.material) && Blank(row.quantity) && Blank(row.heat);
        mpq_class rowHeat;
        const std::optional<mpq_class> rowEnergy =
            ignored ? std::nullopt : RowEnergy(row, separators, rowHeat);
        Require(result.rowEnergies[i].empty() == !rowEnergy, "a row's energy only when valid");
        if (rowEnergy) RequireRounded(result.rowEnergies[i], *rowEnergy, separators);
        if (ignored) continue;
        anyRow = true;
        // One invalid row that is not ignored hides the total. The energies of the valid rows are
        // still summed, but totalShown stays false, so that sum is not checked.
        inventoryValid = inventoryValid && rowEnergy;
        if (rowEnergy) {
            energy += *rowEnergy;
            heatContent += rowHeat;
        }
    }

    const std::optional<mpq_class> area = TypedValue(fields.area, separators);
    // An area of zero is refused like an invalid text.
    const bool areaValid = area && *area > 0;
    std::optional<mpq_class> areaFactor;
    if (areaValid) {
        // The band edges belong to the band above: an area of exactly 500 gives 1.20.
        areaFactor = *area < 500     ? Hundredths(100)
                     : *area < 1000  ? Hundredths(120)
                     : *area < 2500  ? Hundredths(140)
                     : *area < 5000  ? Hundredths(160)
                     : *area < 10000 ? Hundredths(180)
                                     : Hundredths(200);
    }
    std::optional<mpq_class> riskFactor;
    if (fields.riskClass == "I") riskFactor = Hundredths(80);
    if (fields.riskClass == "II") riskFactor = Hundredths(100);
    if (fields.riskClass == "III") riskFactor = Hundredths(120);
    // kControl is indexed by the fire-control choice 0 to 6 from Decode. The protection factor is
    // a product with no rounding: choice 1 with the first and third measures gives 0.90 × 0.90 ×
    // 0.85 = 0.6885.
    constexpr long kControl[] = {100, 90, 80, 54, 72, 48, 64};
    constexpr long kOthers[] = {90, 90, 85, 81};
    mpq_class protection = Hundredths(kControl[fields.fireControl]);
    for (int i = 0; i < 4; ++i)
        if (fields.measures[i]) protection *= Hundredths(kOthers[i]);

    std::optional<mpq_class> fireLoad;
    const bool inventory = fields.source.kind == compartment::LoadSourceKind::Inventory;
    const bool totalShown = inventory && inventoryValid && anyRow;
    // An activity's fractile is used whatever the texts hold. A designer value counts only with a
    // reason that is not blank, and the inventory needs shown rows and a valid area.
    switch (fields.source.kind) {
        case compartment::LoadSourceKind::Inventory:
            if (totalShown && areaValid) fireLoad = energy / *area;
            break;
        case compartment::LoadSourceKind::Activity:
            fireLoad = compartment::Activities[fields.source.activity].fractile;
            break;
        case compartment::LoadSourceKind::DesignerValue:
            if (!Blank(fields.designerReason))
                fireLoad = TypedValue(fields.designerValue, separators);
            break;
    }

    Require(shown.totalEnergy.empty() == !totalShown, "the total only with a valid inventory");
    if (totalShown) RequireRounded(shown.totalEnergy, energy, separators);
    Require(shown.woodEquivalent.empty() == !(totalShown && areaValid), "the wood's dependencies");
    // The wood equivalent divides the heat content, without m and ψ, by the area and by 18.48.
    if (totalShown && areaValid)
        RequireRounded(shown.woodEquivalent, heatContent / *area / Hundredths(1848), separators);
    Require(shown.areaFactor.empty() == !areaFactor, "δq1 only with a valid A");
    if (areaFactor) Require(Shown(shown.areaFactor, separators) == *areaFactor, "δq1's band");
    Require(shown.riskFactor.empty() == !riskFactor, "δq2 only with a risk class");
    if (riskFactor) Require(Shown(shown.riskFactor, separators) == *riskFactor, "δq2's value");
    Require(Shown(shown.protectionFactor, separators) == protection, "δn is the exact product");
    Require(shown.fireLoad.empty() == !fireLoad, "q_f only with its source valid");
    if (fireLoad) RequireRounded(shown.fireLoad, *fireLoad, separators);

    const bool designShown = fireLoad && areaFactor && riskFactor;
    Require(shown.designFireLoad.empty() == !designShown, "q_f,d with q_f, δq1 and δq2");
    Require(shown.levelThreeClass.empty() == !designShown, "class III with q_f,d");
    Require(shown.levelTwoClass.empty() == !designShown, "class II with q_f,d");
    Require(shown.message.empty() == designShown, "a message exactly when q_f,d is missing");
    if (designShown) {
        // The exact q_f,d multiplies q_f by the three factors. The figure shown must lie in
        // [exact, exact + 0.01).
        const mpq_class exact = *fireLoad * *areaFactor * *riskFactor * protection;
        const mpq_class written = Shown(shown.designFireLoad, separators);
        Require(written >= exact, "q_f,d shown is never below the exact value");
        Require(written - exact < Hundredths(1), "q_f,d shown is the exact value rounded up");
        // Rounding up must not cross a band edge. An exact 300.004 shown as 300.01 would move from
        // 15 to 30 minutes and abort here.
        Require(ClassMinutes(written) == ClassMinutes(exact), "the rounding keeps the band");
        Require(shown.levelThreeClass == ClassName(ClassMinutes(written)),
                "the class shown is the band of the q_f,d shown");
        Require(shown.levelTwoClass == ClassName(std::min(ClassMinutes(written), 30)),
                "level II is the lower of level III and 30");
    } else {
        Require(shown.problem.has_value(), "a message names a problem");
        // A missing text has nothing to quote. Any other fault must appear in the message between
        // « and ».
        if (shown.problem->fault != compartment::Fault::Missing)
            Require(shown.message.find("«" + shown.problem->text + "»") != std::string::npos,
                    "the message quotes the text at fault");
    }
}

}  // namespace

// The check always returns 0, so only an abort reports a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<FuzzInput> input =
        Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (input) Check(*input);
    return 0;
}
