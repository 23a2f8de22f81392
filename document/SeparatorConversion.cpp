// SPDX-License-Identifier: MIT
#include "document/SeparatorConversion.h"

#include <string>
#include <string_view>

#include "document/CompartmentLines.h"
#include "document/Utf8Text.h"

namespace document {

namespace {

// Matching the separators' bytes at every byte matches whole characters
// only: a UTF-8 sequence never begins with a continuation byte, so it cannot
// be found inside another character; and of two different code points
// neither spelling is a prefix of the other.
std::string Converted(std::string_view text, std::string_view fromDecimal,
                      std::string_view fromThousands, std::string_view toDecimal,
                      std::string_view toThousands) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(fromDecimal)) {
            converted += toDecimal;
            at += fromDecimal.size();
        } else if (text.substr(at).starts_with(fromThousands)) {
            converted += toThousands;
            at += fromThousands.size();
        } else {
            converted += text[at++];
        }
    }
    return converted;
}

}  // namespace

Snapshot ConvertSeparators(Snapshot snapshot, fireload::NumberSeparators from,
                           fireload::NumberSeparators to) {
    if (from == to) return snapshot;
    const std::string fromDecimal = Utf8Encoded(from.decimal);
    const std::string fromThousands = Utf8Encoded(from.thousands);
    const std::string toDecimal = Utf8Encoded(to.decimal);
    const std::string toThousands = Utf8Encoded(to.thousands);
    const auto convert = [&](std::string& text) {
        text = Converted(text, fromDecimal, fromThousands, toDecimal, toThousands);
    };
    for (const WindowField& field : kWindowFields)
        if (field.figure) convert(snapshot.*field.text);
    ForEachCompartmentNumber(snapshot.compartment, convert);
    return snapshot;
}

}  // namespace document
