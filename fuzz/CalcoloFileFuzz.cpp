// SPDX-License-Identifier: MIT
// The .calcolo reader on any bytes. It reads a calculation or refuses the
// file, never crashes, throws or hangs. A refusal names a line of the file
// (or none) and says why in valid UTF-8, so the message box can show it.
// What it reads, written again, reads back the same, and writing it twice
// gives the same bytes. The separator conversion touches the figures only,
// and the figure check runs on whatever texts a file can hold; an opened
// compartment shows the figures its texts give.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "document/CalcoloFormat.h"
#include "document/OpenedCalculation.h"
#include "document/Utf8Text.h"
#include "fuzz/FuzzCheck.h"

namespace {

using document::CalcoloFile;
using document::Refusal;
using document::Snapshot;
using fuzzcheck::Require;

int LineCount(std::string_view bytes) {
    int lines = 1;
    for (const char c : bytes) lines += c == '\n';
    return lines;
}

// The texts a change of separators never touches, the compartment's words
// and choices included.
bool SameButFigures(const Snapshot& a, const Snapshot& b) {
    const compartment::CompartmentInput& x = a.compartment.input;
    const compartment::CompartmentInput& y = b.compartment.input;
    if (x.rows.size() != y.rows.size()) return false;
    for (std::size_t i = 0; i < x.rows.size(); ++i)
        if (x.rows[i].material != y.rows[i].material || x.rows[i].unit != y.rows[i].unit)
            return false;
    return a.ComboBox1 == b.ComboBox1 && a.ComboBox3 == b.ComboBox3 && a.Label11 == b.Label11 &&
           a.ComboBox2 == b.ComboBox2 && a.Edit6 == b.Edit6 && a.ticked == b.ticked &&
           x.fields.name == y.fields.name && x.fields.riskClass == y.fields.riskClass &&
           x.fields.source == y.fields.source &&
           x.fields.designerReason == y.fields.designerReason &&
           x.fields.fireControl == y.fields.fireControl && x.fields.measures == y.fields.measures &&
           a.info == b.info;
}

// The snapshot but the compartment's figures, which opening computes again.
Snapshot WithoutCompartmentFigures(Snapshot snapshot) {
    snapshot.compartment.figures = {};
    return snapshot;
}

void CheckReadFile(const CalcoloFile& file) {
    for (const document::WindowField& field : document::kWindowFields)
        Require(document::IsUtf8(file.snapshot.*field.text), "a text read is UTF-8");
    Require(file.separators.decimal != file.separators.thousands, "two different separators");

    const std::string written = document::WriteCalcolo(file.snapshot, file.separators);
    Require(written == document::WriteCalcolo(file.snapshot, file.separators),
            "the same calculation gives the same bytes");
    const document::CalcoloReading again = document::ReadCalcolo(written);
    const auto* reread = std::get_if<CalcoloFile>(&again);
    Require(reread != nullptr, "a written file is read");
    Require(*reread == file, "a written file reads back the same");

    for (const fireload::NumberSeparators current : fuzzcheck::kSeparatorPairs) {
        const document::OpenedCalculation opened = document::OpenedUnder(file, current);
        Require(SameButFigures(opened.snapshot, file.snapshot), "only the figures are converted");
        if (current == file.separators)
            Require(WithoutCompartmentFigures(opened.snapshot) ==
                        WithoutCompartmentFigures(file.snapshot),
                    "the same separators change nothing");
        const document::CompartmentSnapshot& shown = opened.snapshot.compartment;
        Require(document::IsUntouched(shown) ? shown == document::CompartmentSnapshot{}
                                             : shown == document::Computed(shown.input, current),
                "the compartment shows the figures its texts give");
        for (const document::Disagreement& d : opened.disagreements)
            Require(d.inFile != d.recomputed, "a disagreement shows two different texts");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const document::CalcoloReading read = document::ReadCalcolo(bytes);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        Require(refusal->line >= 0 && refusal->line <= LineCount(bytes),
                "a refusal names a line of the file");
        Require(!refusal->reason.empty(), "a refusal says why");
        Require(document::IsUtf8(refusal->reason), "a refusal's reason is UTF-8");
        return 0;
    }
    CheckReadFile(std::get<CalcoloFile>(read));
    return 0;
}
