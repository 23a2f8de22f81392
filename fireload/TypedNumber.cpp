// SPDX-License-Identifier: MIT
#include "fireload/TypedNumber.h"

#include "fireload/Errors.h"
#include "fireload/NumberText.h"
#include "fireload/Utf8CodePoint.h"

namespace fireload {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A left-to-right reader of one text; every step either consumes what it
// names or leaves the position where it was.
class Cursor {
public:
    Cursor(std::string_view text, NumberSeparators separators)
        : text_(text), decimal_(separators.decimal), thousands_(separators.thousands) {}

    bool AtEnd() const { return at_ == text_.size(); }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[at_])) ++at_;
    }

    // The digits from here on, consumed and appended to `digits`.
    std::size_t TakeDigits(std::string& digits) {
        const std::size_t from = at_;
        while (!AtEnd() && IsDigit(text_[at_])) digits.push_back(text_[at_++]);
        return at_ - from;
    }

    bool Take(const Utf8CodePoint& separator) {
        if (AtEnd() || !separator.StartsAt(text_, at_)) return false;
        at_ += separator.size();
        return true;
    }
    bool TakeDecimal() { return Take(decimal_); }
    bool TakeThousands() { return Take(thousands_); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    Utf8CodePoint decimal_;
    Utf8CodePoint thousands_;
};

TypedNumber Refused() {
    return {};
}

TypedNumber Incomplete() {
    return {TypedForm::Incomplete, {}, {}};
}

}  // namespace

TypedNumber ReadTypedNumber(std::string_view text, NumberSeparators separators) {
    Cursor cursor(text, separators);
    TypedNumber number{TypedForm::WellFormed, {}, {}};
    cursor.SkipBlanks();
    const std::size_t leading = cursor.TakeDigits(number.integerDigits);
    if (leading > 0 && cursor.TakeThousands()) {
        // Grouped: one to three digits, then each group T and three digits.
        if (leading > 3) return Refused();
        while (true) {
            const std::size_t group = cursor.TakeDigits(number.integerDigits);
            // A short last group may still be a person typing "12.500".
            if (group < 3) return cursor.AtEnd() ? Incomplete() : Refused();
            if (group > 3) return Refused();
            if (!cursor.TakeThousands()) break;
        }
    }
    if (cursor.TakeDecimal()) {
        cursor.TakeDigits(number.fractionDigits);
        if (number.integerDigits.empty() && number.fractionDigits.empty())
            return cursor.AtEnd() ? Incomplete() : Refused();  // a lone D
    } else if (number.integerDigits.empty()) {
        // Nothing but blanks is a field not yet typed; anything else is no number.
        return cursor.AtEnd() ? Incomplete() : Refused();
    }
    cursor.SkipBlanks();
    return cursor.AtEnd() ? number : Refused();
}

std::optional<double> TypedNumberValue(std::string_view text, NumberSeparators separators) {
    switch (ReadTypedNumber(text, separators).form) {
        case TypedForm::WellFormed:
            return TextToNumber(text, separators);
        case TypedForm::Incomplete:
            return std::nullopt;
        case TypedForm::Refused:
            break;
    }
    throw EConvertError(std::string(text));
}

}  // namespace fireload
