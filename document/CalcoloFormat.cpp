// SPDX-License-Identifier: MIT
#include "document/CalcoloFormat.h"

#include <array>
#include <optional>

#include "document/CalcoloMessages.h"
#include "document/CompartmentLines.h"
#include "document/InfoLines.h"
#include "document/LineSyntax.h"
#include "document/QuotedText.h"
#include "document/TickedList.h"
#include "document/Utf8Text.h"

namespace document {

namespace {

// The first word of every file's header line.
constexpr std::string_view kMagic = "calcolo";
constexpr std::string_view kSeparatorsName = "separators";
// A UTF-8 byte order mark at the very start is dropped before the header is read.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The named lines: separators, the texts, ticked.
constexpr std::size_t kNamedLines = kWindowFields.size() + 2;
constexpr std::size_t kTickedLine = kNamedLines - 1;

// Maps a named-line index to its name: 0 is the separators line, the last index is ticked, and
// index i in between is kWindowFields[i - 1].
std::string_view LineName(std::size_t index) {
    if (index == 0) return kSeparatorsName;
    if (index == kTickedLine) return kTickedName;
    return kWindowFields[index - 1].name;
}

// A linear search over the same numbering as LineName; an unknown name gives nullopt.
std::optional<std::size_t> LineIndex(std::string_view name) {
    for (std::size_t index = 0; index < kNamedLines; ++index)
        if (LineName(index) == name) return index;
    return std::nullopt;
}

// The lines of the file, numbered from 1, without their LF or CRLF.
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : rest_(bytes) {}

    // Splits at LF and strips one CR, so CRLF files read the same. A last line without LF is still
    // returned, and a final LF adds no empty line. Every line returned is counted, blanks and
    // comments included, so refusals name the line as an editor numbers it.
    bool Next(std::string_view& line) {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        return true;
    }

    int Number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// Reads the header "calcolo N" into `version`; a reason when it is none this
// program reads.
std::optional<std::string> HeaderFault(std::string_view line, int& version) {
    const std::string expected =
        "la prima riga deve essere «calcolo 1» o «calcolo " + std::to_string(kCalcoloVersion) + "»";
    // The header is trimmed, then it must be "calcolo", at least one blank, and digits only.
    line = Trimmed(line);
    if (!line.starts_with(kMagic)) return expected;
    const std::string_view afterMagic = line.substr(kMagic.size());
    const std::string_view digits = TrimmedStart(afterMagic);
    // When trimming removed nothing, no blank separates the word from the number, so "calcolo1" is
    // refused.
    if (digits.empty() || digits.size() == afterMagic.size()) return expected;
    for (const char c : digits)
        if (c < '0' || c > '9') return expected;
    // A leading zero is refused, so "calcolo 01" is not read as version 1 and "calcolo 0" is not
    // accepted.
    if (digits[0] == '0') return expected;
    // A single digit up to kCalcoloVersion is accepted. Any other digit string is taken as a newer
    // format, and the message shows it shortened to 20 characters.
    if (digits.size() == 1 && digits[0] - '0' <= kCalcoloVersion) {
        version = digits[0] - '0';
        return std::nullopt;
    }
    // Numbers without leading zeros: any other is newer than the last known.
    return "il file è stato scritto da una versione più recente di calcolo (formato " +
           Abbreviated(digits, 20) + "; questa legge i formati fino al " +
           std::to_string(kCalcoloVersion) + ")";
}

std::optional<std::string> SeparatorFault(std::string_view which, std::string_view text,
                                          char32_t& separator) {
    // A separator must be exactly one code point and not an ASCII digit, so "" and "ab" are both
    // refused.
    const std::optional<char32_t> code = SingleCodePoint(text);
    if (!code)
        return "il separatore " + std::string(which) + " " + InGuillemets(text) +
               " deve essere un solo carattere";
    if (*code >= U'0' && *code <= U'9')
        return "il separatore " + std::string(which) + " " + InGuillemets(text) +
               " non può essere una cifra";
    separator = *code;
    return std::nullopt;
}

std::optional<std::string> ReadSeparators(std::string_view line, std::size_t at,
                                          fireload::NumberSeparators& separators) {
    std::string decimal;
    std::string thousands;
    if (auto fault = ReadText(kSeparatorsName, line, at, decimal)) return fault;
    // If the line ends right after the first quoted text, the thousands separator is missing.
    if (at == line.size())
        return std::string(
            "«separators» vuole due testi tra virgolette: il separatore decimale e quello delle "
            "migliaia");
    if (auto fault = ReadText(kSeparatorsName, line, at, thousands)) return fault;
    if (auto fault = TrailingFault(kSeparatorsName, line, at)) return fault;
    if (auto fault = SeparatorFault("decimale", decimal, separators.decimal)) return fault;
    if (auto fault = SeparatorFault("delle migliaia", thousands, separators.thousands))
        return fault;
    // Equal separators are refused, because a typed number could not then tell its decimals from
    // its grouping.
    if (separators.decimal == separators.thousands)
        return "il separatore decimale e quello delle migliaia sono uguali (" +
               InGuillemets(decimal) + ")";
    return std::nullopt;
}

class Reader {
public:
    CalcoloReading Read(std::string_view bytes) {
        if (bytes.size() > kMaxCalcoloBytes)
            return Refusal{0, "il file supera " + SizeText(kMaxCalcoloBytes)};
        if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
        LineCursor lines(bytes);
        std::string_view line;
        lines.Next(line);
        if (!IsUtf8(line)) return Refusal{1, std::string(kNotUtf8)};
        if (auto fault = HeaderFault(line, version_)) return Refusal{1, *fault};
        // Lines are read in order, and the first fault stops reading and is reported with that
        // line's number.
        while (lines.Next(line)) {
            if (auto fault = ReadLine(line, lines.Number())) return Refusal{lines.Number(), *fault};
        }
        // Every named line must appear, and the first one missing, in index order, is reported
        // without a line number.
        for (std::size_t index = 0; index < kNamedLines; ++index)
            if (!seen_[index]) return Refusal{0, "manca la riga " + InGuillemets(LineName(index))};
        // The info and compartment lines are completed only after the whole file is read. The
        // compartment lines are checked with the file's separators, wherever the separators line
        // stood, and a compartment refusal keeps its own line number.
        auto info = info_.Finish();
        if (const auto* fault = std::get_if<std::string>(&info)) return Refusal{0, *fault};
        file_.snapshot.info = std::get<ProjectInfo>(std::move(info));
        auto compartment = compartment_.Finish(file_.separators);
        if (const auto* fault = std::get_if<std::pair<int, std::string>>(&compartment))
            return Refusal{fault->first, fault->second};
        file_.snapshot.compartment = std::get<CompartmentSnapshot>(std::move(compartment));
        return file_;
    }

private:
    static constexpr std::string_view kNotUtf8 = "la riga non è testo UTF-8 valido";

    std::optional<std::string> ReadLine(std::string_view line, int number) {
        // Each line is checked for UTF-8 before it is trimmed or split.
        if (!IsUtf8(line)) return std::string(kNotUtf8);
        line = Trimmed(line);
        // Blank lines, and lines whose first character after trimming is '#', are skipped.
        if (line.empty() || line.front() == '#') return std::nullopt;
        // The name ends at the first space, tab or quote, so a line that starts with a quote has
        // no name.
        const std::string_view name = line.substr(0, line.find_first_of(" \t\""));
        if (name.empty()) return std::string("la riga non comincia con il nome di un controllo");
        // Version 2 adds the calculation's data and the compartment's lines.
        if (version_ >= 2 && name == kProjectInfoName) return info_.Read(line.substr(name.size()));
        if (version_ >= 2 && name == kCompartmentName)
            return compartment_.Read(line.substr(name.size()), number);
        const std::optional<std::size_t> index = LineIndex(name);
        if (!index) return "il controllo " + InGuillemets(name) + " non esiste";
        // seen_ marks each named line as it is read, so a second occurrence is refused.
        if (seen_[*index]) return InGuillemets(name) + " compare due volte";
        seen_[*index] = true;
        // at starts right after the name, and ReadText moves it past each quoted text it reads.
        const std::size_t at = name.size();
        if (*index == 0) return ReadSeparators(line, at, file_.separators);
        return ReadValue(*index, line, at);
    }

    std::optional<std::string> ReadValue(std::size_t index, std::string_view line, std::size_t at) {
        const std::string_view name = LineName(index);
        std::string text;
        if (auto fault = ReadText(name, line, at, text)) return fault;
        if (auto fault = TrailingFault(name, line, at)) return fault;
        if (index != kTickedLine) {
            // The text is stored through the field's member pointer exactly as written, with no
            // conversion.
            file_.snapshot.*kWindowFields[index - 1].text = std::move(text);
            return std::nullopt;
        }
        // The ticked text is parsed into factor ticks, and a parse fault's reason is prefixed with
        // «ticked».
        auto ticked = ReadTickedList(text);
        if (const auto* fault = std::get_if<TickedListFault>(&ticked))
            return "«ticked»: " + fault->reason;
        file_.snapshot.ticked = std::get<classification::FactorTicks>(ticked);
        return std::nullopt;
    }

    int version_ = 0;
    CalcoloFile file_;
    InfoLineReader info_;
    CompartmentLineReader compartment_;
    std::array<bool, kNamedLines> seen_{};
};

}  // namespace

std::string WriteCalcolo(const Snapshot& snapshot, fireload::NumberSeparators separators) {
    // Decision: an untouched compartment saves as before it existed (docs/decisions.md)
    const bool untouched = IsUntouched(snapshot.compartment);
    const bool noInfo = IsEmpty(snapshot.info);
    std::string bytes = std::string(kMagic) + " " + (untouched && noInfo ? "1" : "2") + "\n";
    // Both separators are written as quoted UTF-8 texts, decimal first, which is the order
    // ReadSeparators reads them in.
    bytes += std::string(kSeparatorsName) + " " + Quoted(Utf8Encoded(separators.decimal)) + " " +
             Quoted(Utf8Encoded(separators.thousands)) + "\n";
    // Named lines are written in index order; info lines and compartment lines follow only when
    // they have content.
    for (const WindowField& field : kWindowFields)
        bytes += std::string(field.name) + " " + Quoted(snapshot.*field.text) + "\n";
    bytes += std::string(kTickedName) + " " + Quoted(TickedList(snapshot.ticked)) + "\n";
    if (!noInfo)
        for (const std::string& line : InfoLines(snapshot.info)) bytes += line + "\n";
    if (!untouched)
        for (const std::string& line : CompartmentLines(snapshot.compartment)) bytes += line + "\n";
    return bytes;
}

CalcoloReading ReadCalcolo(std::string_view bytes) {
    // Each call uses a fresh Reader, because a Reader keeps the version, seen_ and partly read
    // state.
    return Reader().Read(bytes);
}

}  // namespace document
