// SPDX-License-Identifier: MIT
#include "tools/soak/TypedInputs.h"

#include <algorithm>
#include <regex>
#include <string>

#include "fireload/Utf8CodePoint.h"

namespace soak {

namespace {

// The text as a short word over a few letters, one per run: a run of n
// digits is "1", "2" or "3" for n up to three and "4" beyond, a run of
// blanks "b", a separator "D" or "T", anything else "x". The rule then reads
// as a plain regular expression over that word, whatever the text's length.
std::string Shape(std::string_view text, fireload::NumberSeparators separators) {
    const fireload::Utf8CodePoint decimal(separators.decimal);
    const fireload::Utf8CodePoint thousands(separators.thousands);
    std::string shape;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            std::size_t run = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++run;
            shape += static_cast<char>('0' + std::min<std::size_t>(run, 4));
        } else if (c == ' ' || c == '\t') {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            shape += 'b';
        } else if (decimal.StartsAt(text, i)) {
            i += decimal.size();
            shape += 'D';
        } else if (thousands.StartsAt(text, i)) {
            i += thousands.size();
            shape += 'T';
        } else {
            ++i;
            shape += 'x';
        }
    }
    return shape;
}

}  // namespace

TypedKind KindOfTyped(std::string_view text, fireload::NumberSeparators separators) {
    static const std::regex kNumber("b?(?:(?:[1-4]|[1-3](?:T3)+)(?:D[1-4]?)?|D[1-4])b?");
    static const std::regex kStillTyping("b?(?:D|[1-3](?:T3)*T[12]?)?");
    const std::string shape = Shape(text, separators);
    if (std::regex_match(shape, kNumber)) return TypedKind::Number;
    if (std::regex_match(shape, kStillTyping)) return TypedKind::StillTyping;
    return TypedKind::NotANumber;
}

}  // namespace soak
