// SPDX-License-Identifier: MIT
#include "tools/soak/Invariants.h"

#include <cmath>
#include <exception>

#include "classification/Classification.h"
#include "document/FigureCheck.h"
#include "document/Snapshot.h"
#include "fireload/Fireload.h"
#include "fireload/Utf8CodePoint.h"
#include "tools/ReplayScript.h"
#include "tools/soak/TypedInputs.h"

namespace soak {

namespace {

using fireload::NumberSeparators;

// Wraps the text in double quotes without escaping anything, for messages only.
std::string Q(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).push_back('"');
    return quoted;
}

// What a calculation must write, or the error it ends with, as its message.
template <typename Compute>
std::string Expected(Compute compute) {
    // An exception becomes "<error: what>" and is compared like any other expected text. A what()
    // of "x" gives "<error: x>", which a field passes only by showing exactly that text.
    try {
        return compute();
    } catch (const std::exception& error) {
        return std::string("<error: ") + error.what() + ">";
    }
}

// Gives nothing when the texts agree; otherwise a sentence naming the field, both texts and the
// rule that was broken.
std::optional<std::string> Mismatch(std::string_view field, const std::string& shown,
                                    const std::string& expected, std::string_view because) {
    if (shown == expected) return std::nullopt;
    return std::string(field) + " shows " + Q(shown) + " but must show " + Q(expected) + " (" +
           std::string(because) + ")";
}

// True for digits with at most one decimal separator, which may be several UTF-8 bytes long. Signs
// and grouping are refused, and the empty text passes. With ",": "12,5" is true, while "1,2,3" and
// "-1" are false.
bool IsKeptText(std::string_view text, NumberSeparators separators) {
    const fireload::Utf8CodePoint decimal(separators.decimal);
    bool separator = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++i;
            continue;
        }
        if (!decimal.StartsAt(text, i) || separator) return false;
        separator = true;
        i += decimal.size();
    }
    return true;
}

std::optional<std::string> BrokenErrorBox(std::string_view event, std::string_view control,
                                          NumberSeparators separators) {
    constexpr std::string_view kPrefix = "error \"";
    // Apart from error boxes, only the About dialog's two events may appear; any other event line
    // is itself a broken invariant.
    if (!event.starts_with(kPrefix)) {
        if (event == "about shown" || event == "about closed") return std::nullopt;
        return "unexpected output line: " + std::string(event);
    }
    // An error box may only follow an action on ComboBox3, Edit7 or Edit8.
    if (control != "ComboBox3" && control != "Edit7" && control != "Edit8")
        return "an error box after an action on " + std::string(control) + ": " +
               std::string(event);
    // kPrefix is seven characters, so substr(6) starts at its opening quote and Unquoted receives
    // the whole quoted message.
    const std::optional<std::string> message = replay::Unquoted(event.substr(6));
    if (!message) return "malformed error line: " + std::string(event);
    // These three arithmetic messages are accepted after any of those three controls.
    if (*message == "Floating point division by zero." ||
        *message == "Invalid floating point operation." || *message == "Floating point overflow.")
        return std::nullopt;
    constexpr std::string_view kConvert = "' is not a valid floating point value.";
    if (message->starts_with('\'') && message->ends_with(kConvert)) {
        // This strips the leading quote and the suffix, whose first character is the closing
        // quote: "'abc' is not a valid floating point value." gives "abc".
        const std::string_view quoted =
            std::string_view(*message).substr(1, message->size() - 1 - kConvert.size());
        // A quantity or an area that is no number, quoted as typed (as it
        // stood at that key, not necessarily as the action left it)...
        const bool typedNotANumber = KindOfTyped(quoted, separators) == TypedKind::NotANumber;
        // ...or a number's digits beyond the extended range.
        if (typedNotANumber || (IsKeptText(quoted, separators) && quoted.size() > 4900))
            return std::nullopt;
    }
    // This includes a conversion message about a text that is an ordinary number of 4900
    // characters or fewer.
    return "an error box no calculation raises: " + std::string(event);
}

// The load the material route must show, worked out here from the texts:
// nothing while either text is missing, still being typed, not a number, or
// the load cannot be computed or written.
std::string MaterialLoad(const fireload::Material& material, const std::string& quantity,
                         const std::string& area, NumberSeparators separators) {
    // Both texts must be complete numbers; otherwise the expected load is empty.
    for (const std::string* typed : {&quantity, &area})
        if (typed->empty() || KindOfTyped(*typed, separators) != TypedKind::Number) return "";
    try {
        // The product and the quotient are worked in long double, so an intermediate value beyond
        // the range of a double does not overflow before the division.
        const long double product =
            static_cast<long double>(fireload::TextToNumber(quantity, separators)) *
            material.heatValue;
        const long double divisor = fireload::TextToNumber(area, separators);
        if (divisor == 0) return "";
        const double load = static_cast<double>(product / divisor);
        // A load that is not finite, or whose magnitude reaches 1e18, is expected to show nothing.
        if (!std::isfinite(load) || std::fabs(load) >= 1e18) return "";
        return fireload::NumberToText(load, separators);
    } catch (const std::exception&) {
        return "";  // beyond the range of a double: the error box was shown
    }
}

std::optional<std::string> BrokenFireLoad(const WindowDump& dump, NumberSeparators separators) {
    const std::string& use = dump.Text("ComboBox1");
    const std::string& materialName = dump.Text("ComboBox3");
    const std::string& edit1 = dump.Text("Edit1");
    // A room use and a material exclude each other: at most one of the two combo boxes may hold
    // text.
    if (!use.empty() && !materialName.empty())
        return "ComboBox1 " + Q(use) + " and ComboBox3 " + Q(materialName) + " both hold text";
    if (!use.empty()) {
        const fireload::RoomUse* entry = fireload::FindRoomUse(use);
        const std::string load =
            entry && entry->fireLoad ? fireload::NumberToText(*entry->fireLoad, separators) : "";
        // An empty Edit1 always passes; one that is filled must match the load exactly.
        if (edit1.empty() || edit1 == load) return std::nullopt;
        return "Edit1 shows " + Q(edit1) + " beside the room use " + Q(use) + ", whose load is " +
               Q(load);
    }
    if (!materialName.empty()) {
        const fireload::Material* material = fireload::FindMaterial(materialName);
        const std::string& quantity = dump.Text("Edit7");
        const std::string& area = dump.Text("Edit8");
        const std::string load =
            material ? MaterialLoad(*material, quantity, area, separators) : "";
        if (edit1.empty() || edit1 == load) return std::nullopt;
        return "Edit1 shows " + Q(edit1) + " beside the material " + Q(materialName) +
               ", quantity " + Q(quantity) + " and area " + Q(area) + ", whose load is " + Q(load);
    }
    // With neither a room use nor a material, Edit1 must be empty.
    return Mismatch("Edit1", edit1, "", "no room use and no material");
}

// The program's own check of a reopened file, on the window as it stands:
// a window the program filled in must pass it, or a file saved from it
// would open with a warning.
std::optional<std::string> BrokenFigureCheck(const WindowDump& dump,
                                             const classification::FactorTicks& ticks,
                                             NumberSeparators separators) {
    document::Snapshot snapshot;
    // Copies each window field into the snapshot member it points to, so the check sees the texts
    // exactly as shown.
    for (const document::WindowField& field : document::kWindowFields)
        snapshot.*field.text = dump.Text(field.name);
    snapshot.ticked = ticks;
    const std::vector<document::Disagreement> found = document::CheckFigures(snapshot, separators);
    if (found.empty()) return std::nullopt;
    // Only the first disagreement is reported.
    return "the figure check finds " + std::string(found[0].field) + " " + Q(found[0].inFile) +
           " where it computes " + Q(found[0].recomputed);
}

}  // namespace

// Checks in order: the error boxes, the fire load, then the chain Edit1 to Edit6 with each field
// expected from the shown text of the one before it, and finally the program's own figure check.
// The first broken link is returned, so a wrong field is blamed on itself and not on the fields
// that follow it.
std::optional<std::string> BrokenInvariant(const StepOutput& step, std::string_view control,
                                           NumberSeparators separators) {
    using namespace fireload;
    using namespace classification;
    for (const std::string& event : step.events)
        if (auto broken = BrokenErrorBox(event, control, separators)) return broken;

    const WindowDump& dump = step.dump;
    if (auto broken = BrokenFireLoad(dump, separators)) return broken;

    const std::string& edit1 = dump.Text("Edit1");
    const std::string& edit2 = dump.Text("Edit2");
    // Edit2 is expected empty whenever Edit1 is empty.
    const std::string wood =
        edit1.empty() ? "" : Expected([&] { return WoodEquivalentText(edit1, separators); });
    if (auto broken = Mismatch("Edit2", edit2, wood, "the wood equivalent of Edit1 " + Q(edit1)))
        return broken;

    FactorTicks ticks;
    for (const int factor : dump.ticked) {
        // A ticked index outside 0 to kFactorCount - 1 is reported before it can index ticks.
        if (factor < 0 || factor >= kFactorCount)
            return "ticked lists factor " + std::to_string(factor);
        ticks[factor] = true;
    }
    const std::string& edit3 = dump.Text("Edit3");
    // Edit3 is expected empty when no factor is ticked.
    const std::string index = ticks.none() ? "" : NumberToText(EvaluationIndex(ticks), separators);
    if (auto broken = Mismatch("Edit3", edit3, index, "the index of the ticked factors"))
        return broken;

    const std::string& edit4 = dump.Text("Edit4");
    const std::string coefficient = edit3.empty() ? "" : Expected([&] {
        // The coefficient comes from Edit3's shown text through StrToFloat, not from the ticks.
        return NumberToText(ReductionCoefficient(StrToFloat(edit3, separators)), separators);
    });
    if (auto broken = Mismatch("Edit4", edit4, coefficient, "the coefficient of Edit3 " + Q(edit3)))
        return broken;

    const std::string& edit5 = dump.Text("Edit5");
    // The class needs both Edit2 and Edit4; if either is empty, Edit5 must be empty too.
    const std::string roomClass = edit2.empty() || edit4.empty() ? "" : Expected([&] {
        return NumberToText(
            RoomClass(TextToNumber(edit2, separators), StrToFloat(edit4, separators)), separators);
    });
    if (auto broken = Mismatch("Edit5", edit5, roomClass,
                               "the class from Edit2 " + Q(edit2) + " and Edit4 " + Q(edit4)))
        return broken;

    const std::string& characteristic = dump.Text("ComboBox2");
    // value_or("") expects an empty Edit6 when Designation gives no value.
    const std::string designation = characteristic.empty() || edit5.empty() ? "" : Expected([&] {
        return std::string(
            Designation(characteristic, TextToNumber(edit5, separators)).value_or(""));
    });
    if (auto broken = Mismatch(
            "Edit6", dump.Text("Edit6"), designation,
            "the designation of Edit5 " + Q(edit5) + " for ComboBox2 " + Q(characteristic)))
        return broken;
    // Runs only when every field agrees with the one before it.
    return BrokenFigureCheck(dump, ticks, separators);
}

}  // namespace soak
