// SPDX-License-Identifier: MIT
// ReadTypedNumber on any bytes, with both separator pairs and a multi-byte
// thousands separator, against the soak's own reading of the rule (written
// apart, as regular expressions over the text's shape): the two must agree
// on every text. Besides: a well-formed text's digits are the text's digits
// in order; a text still being typed becomes well-formed with more digits
// at its end; a refused one never does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fireload/TypedNumber.h"
#include "fuzz/FuzzCheck.h"
#include "tools/soak/TypedInputs.h"

namespace {

using fireload::TypedForm;
using fuzzcheck::Require;

TypedForm Expected(soak::TypedKind kind) {
    switch (kind) {
        case soak::TypedKind::Number:
            return TypedForm::WellFormed;
        case soak::TypedKind::StillTyping:
            return TypedForm::Incomplete;
        case soak::TypedKind::NotANumber:
            break;
    }
    return TypedForm::Refused;
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

bool BecomesWellFormed(std::string_view text, fireload::NumberSeparators separators) {
    for (const std::string_view more : {"0", "00", "000", "5"})
        if (fireload::ReadTypedNumber(std::string(text) + std::string(more), separators).form ==
            TypedForm::WellFormed)
            return true;
    return false;
}

void Check(std::string_view text, fireload::NumberSeparators separators) {
    const fireload::TypedNumber number = fireload::ReadTypedNumber(text, separators);
    Require(number.form == Expected(soak::KindOfTyped(text, separators)),
            "the program and the soak read the text alike");
    switch (number.form) {
        case TypedForm::WellFormed:
            Require(number.integerDigits + number.fractionDigits == DigitsOf(text),
                    "a number's digits are the text's");
            break;
        case TypedForm::Incomplete:
            Require(BecomesWellFormed(text, separators), "a text being typed can be finished");
            break;
        case TypedForm::Refused:
            Require(!BecomesWellFormed(text, separators), "a refused text stays refused");
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const fireload::NumberSeparators separators : fuzzcheck::kSeparatorPairs)
        Check(text, separators);
    Check(text, fireload::NumberSeparators{U',', U'\u202F'});
    return 0;
}
