// SPDX-License-Identifier: MIT
#include "report/SheetNumbers.h"

#include "document/Utf8Text.h"

namespace report {

std::string IntegerText(long long value, fireload::NumberSeparators separators) {
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : value + 0ULL);
    const std::string thousands = document::Utf8Encoded(separators.thousands);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += thousands;
        text += digits[i];
    }
    return text;
}

std::string PointsText(int points, fireload::NumberSeparators separators) {
    std::string text = IntegerText(points, separators);
    if (points > 0) text.insert(text.begin(), '+');
    return text;
}

std::string DecimalText(std::string_view whole, std::string_view decimals,
                        fireload::NumberSeparators separators) {
    return std::string(whole) + document::Utf8Encoded(separators.decimal) + std::string(decimals);
}

}  // namespace report
