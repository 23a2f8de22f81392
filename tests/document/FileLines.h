// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "document/CalcoloFormat.h"

// The .calcolo files the format's tests read, and how they check a refusal.
namespace document::testing {

// The lines WriteCalcolo writes after the header for AlberghiSnapshot()
// (Snapshots.h) under Italian separators: the format's own example.
inline constexpr std::string_view kAlberghiLines =
    "separators \",\" \".\"\n"
    "ComboBox1 \"Alberghi\"\n"
    "ComboBox3 \"\"\n"
    "Edit7 \"\"\n"
    "Edit8 \"\"\n"
    "Label11 \"Quantità:\"\n"
    "Edit1 \"340,00\"\n"
    "Edit2 \"18,40\"\n"
    "Edit3 \"-12,00\"\n"
    "Edit4 \"0,57\"\n"
    "Edit5 \"10,49\"\n"
    "ComboBox2 \"Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico\"\n"
    "Edit6 \"REI 15\"\n"
    "ticked \"27\"\n";

// The bytes with their first line that begins with `start` replaced by the
// line `by` ("" removes it).
inline std::string WithLineReplaced(std::string bytes, std::string_view start,
                                    std::string_view by) {
    std::string afterALineEnd = "\n";
    afterALineEnd.append(start);
    const std::size_t at = bytes.starts_with(start) ? 0 : bytes.find(afterALineEnd) + 1;
    const std::size_t end = bytes.find('\n', at) + 1;
    bytes.replace(at, end - at, by.empty() ? "" : std::string(by) + "\n");
    return bytes;
}

// A file the reader must refuse, with the line at fault (0 for none) and why.
struct RefusalCase {
    const char* name;
    std::string bytes;
    int line;
    std::string_view reason;
};

inline void ExpectRefusals(std::span<const RefusalCase> cases) {
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcoloReading read = ReadCalcolo(c.bytes);
        ASSERT_TRUE(std::holds_alternative<Refusal>(read));
        EXPECT_EQ(std::get<Refusal>(read), (Refusal{c.line, std::string(c.reason)}));
    }
}

}  // namespace document::testing
