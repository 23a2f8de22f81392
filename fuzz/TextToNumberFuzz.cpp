// SPDX-License-Identifier: MIT
// TextToNumber on any bytes, with both separator pairs. It either returns a
// finite number that is not negative (signs are dropped) and lies within one
// unit in the last place of the kept text read by the C library, or throws:
// EConvertError naming the kept text (the digits and the first decimal
// separator, in their order), or EOverflow for a kept text beyond the double
// range. Anything else, or a crash, is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "fireload/Errors.h"
#include "fireload/NumberText.h"
#include "fuzz/FuzzCheck.h"

namespace {

using fuzzcheck::Require;

// The digits and the first decimal separator, as TextToNumber keeps them.
std::string Kept(std::string_view text, char decimal) {
    std::string kept;
    bool separatorKept = false;
    for (const char c : text) {
        if (c == decimal && !separatorKept) {
            kept.push_back(c);
            separatorKept = true;
        } else if (c >= '0' && c <= '9') {
            kept.push_back(c);
        }
    }
    return kept;
}

// The kept text as the C library reads it (the fuzzer runs in the C locale).
double CReading(std::string kept, char decimal) {
    for (char& c : kept)
        if (c == decimal) c = '.';
    if (kept == ".") return 0;
    return std::strtod(kept.c_str(), nullptr);
}

void Check(std::string_view text, fireload::NumberSeparators separators) {
    const char decimal = fuzzcheck::Ascii(separators.decimal);
    const std::string kept = Kept(text, decimal);
    try {
        const double value = fireload::TextToNumber(text, separators);
        Require(std::isfinite(value), "the result is finite");
        Require(!std::signbit(value), "the result is not negative");
        Require(!kept.empty(), "an empty kept text fails");
        // Decimal to extended to double may round twice, so allow one ulp.
        const double reference = CReading(kept, decimal);
        const double ulp =
            std::nextafter(reference, std::numeric_limits<double>::infinity()) - reference;
        Require(std::fabs(value - reference) <= ulp, "the value is the kept text's");
    } catch (const fireload::EConvertError& error) {
        Require(fuzzcheck::NamesText(error, kept), "the message names the kept text");
    } catch (const fireload::EOverflow&) {
        Require(std::isinf(CReading(kept, decimal)) || CReading(kept, decimal) >= 1.7e308,
                "only a kept text beyond the double range overflows");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const fireload::NumberSeparators separators : fuzzcheck::kSeparatorPairs)
        Check(text, separators);
    return 0;
}
