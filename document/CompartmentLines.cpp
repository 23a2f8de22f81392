// SPDX-License-Identifier: MIT
#include "document/CompartmentLines.h"

#include <array>

#include "compartment/CodeTables.h"
#include "compartment/InventoryChoices.h"
#include "compartment/LoadSource.h"
#include "document/LineSyntax.h"
#include "document/QuotedText.h"

namespace document {

namespace {

using compartment::CompartmentFields;
using compartment::CompartmentFigures;

// How a named line's text is kept. Text goes straight into a field. Risk, Source, Control and
// Measures are checked and converted. Figure goes into the figures rather than the fields.
enum class Kind { Text, Risk, Source, Control, Measures, Figure };

// One named compartment line. `field` is set only for Text and Risk, and `figure` only for Figure;
// the other kinds use their own code in ValueText and Store, so the member pointers there must
// match the kind.
struct NamedLine {
    std::string_view name;
    Kind kind;
    std::string CompartmentFields::*field = nullptr;
    std::string CompartmentFigures::*figure = nullptr;
    std::string_view meaning = {};  // a figure's, as its window labels it
};

// In file order; the rows stand between the fields and the figures.
constexpr std::array<NamedLine, 17> kNamedLines{{
    {"name", Kind::Text, &CompartmentFields::name},
    {"area", Kind::Text, &CompartmentFields::area},
    {"risk", Kind::Risk, &CompartmentFields::riskClass},
    {"source", Kind::Source},
    {"value", Kind::Text, &CompartmentFields::designerValue},
    {"reason", Kind::Text, &CompartmentFields::designerReason},
    {"control", Kind::Control},
    {"measures", Kind::Measures},
    {"energy", Kind::Figure, nullptr, &CompartmentFigures::totalEnergy, "Energia totale, MJ"},
    {"qf", Kind::Figure, nullptr, &CompartmentFigures::fireLoad, "Carico d'incendio q_f, MJ/m²"},
    {"dq1", Kind::Figure, nullptr, &CompartmentFigures::areaFactor, "Fattore δq1"},
    {"dq2", Kind::Figure, nullptr, &CompartmentFigures::riskFactor, "Fattore δq2"},
    {"dn", Kind::Figure, nullptr, &CompartmentFigures::protectionFactor, "Fattore δn"},
    {"qfd", Kind::Figure, nullptr, &CompartmentFigures::designFireLoad,
     "Carico d'incendio di progetto q_f,d, MJ/m²"},
    {"class3", Kind::Figure, nullptr, &CompartmentFigures::levelThreeClass,
     "Classe minima, livello III"},
    {"class2", Kind::Figure, nullptr, &CompartmentFigures::levelTwoClass,
     "Classe minima, livello II"},
    {"wood", Kind::Figure, nullptr, &CompartmentFigures::woodEquivalent,
     "Legna standard equivalente, kg/m²"},
}};
// The index of "energy", the first Figure entry. The row lines are written just before it, and
// CompartmentFigureTexts and CompartmentFigureMeaning scan from it, so it must follow any
// reordering of kNamedLines.
constexpr std::size_t kFirstFigure = 8;
constexpr std::string_view kRowName = "row";
// Slot i of fields.measures stands for measure number kFirstMeasure + i; this is used both when
// writing and when reading.
constexpr int kFirstMeasure = compartment::kFirstOtherMeasure;

// A line's full name, as the file and the messages show it: kCompartmentName, one space, then the
// field's name.
std::string LineName(std::string_view name) {
    return std::string(kCompartmentName) + " " + std::string(name);
}

// Lists the ticked measures by number, in ascending slot order, separated by commas without
// spaces. With none ticked the list is empty, which ReadMeasures reads back as none.
std::string MeasuresText(const CompartmentFields& fields) {
    std::string list;
    for (std::size_t i = 0; i < fields.measures.size(); ++i) {
        if (!fields.measures[i]) continue;
        if (!list.empty()) list += ',';
        list += std::to_string(kFirstMeasure + static_cast<int>(i));
    }
    return list;
}

// Text and Risk give the stored string itself, Source gives its choice's keyword, Control its
// number, and Measures the comma list. Figure leaves the switch and is read through the figure
// pointer.
std::string ValueText(const NamedLine& line, const CompartmentSnapshot& c) {
    switch (line.kind) {
        case Kind::Text:
        case Kind::Risk:
            return c.input.fields.*line.field;
        case Kind::Source:
            return std::string(compartment::ChoiceOf(c.input.fields.source).keyword);
        case Kind::Control:
            return std::to_string(c.input.fields.fireControl);
        case Kind::Measures:
            return MeasuresText(c.input.fields);
        case Kind::Figure:
            break;
    }
    return c.figures.figures.*line.figure;
}

// "7,9" -> δn7 and δn9; strictly as MeasuresText writes it.
std::optional<std::string> ReadMeasures(std::string_view list, CompartmentFields& fields) {
    // Clears every slot first, so only measures named in this list end up set.
    fields.measures = {};
    int last = 0;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view number = list.substr(0, comma);
        int n = 0;
        // Only the exact texts 7 to 10 are accepted, so "07", "+7" or " 7" leave n at 0 and are
        // refused.
        for (const std::string_view known : {"7", "8", "9", "10"})
            if (number == known) n = std::stoi(std::string(known));
        if (n == 0) return "le misure sono i numeri da 7 a 10, non " + InGuillemets(number);
        // Each number must exceed the one before it, with last starting at 0. This refuses both a
        // repeat such as "7,7" and a reversal such as "9,7".
        if (n <= last) return "le misure vanno elencate una volta sola e in ordine crescente";
        fields.measures[static_cast<std::size_t>(n - kFirstMeasure)] = true;
        last = n;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
        // A trailing comma, as in "7,", is refused here rather than read as an empty number.
        if (list.empty()) return std::string("dopo l'ultima virgola manca una misura");
    }
    return std::nullopt;
}

// The value of a named line, checked as its kind requires.
std::optional<std::string> Store(const NamedLine& line, std::string text, CompartmentSnapshot& c) {
    CompartmentFields& fields = c.input.fields;
    switch (line.kind) {
        case Kind::Text:
            fields.*line.field = std::move(text);
            return std::nullopt;
        case Kind::Risk:
            // An empty risk class is allowed; any other text must be one FindRiskClass knows.
            if (!text.empty() && !compartment::FindRiskClass(text))
                return std::string("la classe di rischio è «», «I», «II» o «III»");
            fields.riskClass = std::move(text);
            return std::nullopt;
        case Kind::Source:
            if (const compartment::LoadSourceChoice* choice = compartment::FindLoadSource(text)) {
                fields.source = choice->source;
                return std::nullopt;
            }
            return "la fonte " + InGuillemets(text) +
                   " non è «inventario», «valore» né un'attività della tabella";
        case Kind::Control:
            // The value must be a single digit from 0 to kFireControlChoices inclusive, so "10"
            // fails the size test and "x" fails the range test.
            if (text.size() != 1 || text[0] < '0' ||
                text[0] > '0' + compartment::kFireControlChoices)
                return "il controllo dell'incendio è un numero da 0 a " +
                       std::to_string(compartment::kFireControlChoices) + ", non " +
                       InGuillemets(text);
            fields.fireControl = text[0] - '0';
            return std::nullopt;
        case Kind::Measures:
            return ReadMeasures(text, fields);
        case Kind::Figure:
            break;
    }
    // Figures are stored as written, with no check here.
    c.figures.figures.*line.figure = std::move(text);
    return std::nullopt;
}

}  // namespace

// Writes the compartment as lines without line ends: the named lines in kNamedLines order, with
// the row lines inserted just before "energy". Each row line is numbered from 1 and holds its six
// texts and its energy, all quoted, for example `compartment row 1 "…" … "…"`. A row without a
// matching entry in rowEnergies is written with an empty energy.
std::vector<std::string> CompartmentLines(const CompartmentSnapshot& c) {
    std::vector<std::string> lines;
    lines.reserve(kNamedLines.size() + c.input.rows.size());
    for (std::size_t i = 0; i < kNamedLines.size(); ++i) {
        if (i == kFirstFigure) {
            for (std::size_t r = 0; r < c.input.rows.size(); ++r) {
                const compartment::InventoryRowTexts& row = c.input.rows[r];
                const std::string energy =
                    r < c.figures.rowEnergies.size() ? c.figures.rowEnergies[r] : "";
                std::string line = LineName(kRowName) + " " + std::to_string(r + 1);
                for (const std::string* cell : {&row.material, &row.quantity, &row.unit, &row.heat,
                                                &row.combustion, &row.limitation, &energy})
                    line.append(" ").append(Quoted(*cell));
                lines.push_back(std::move(line));
            }
        }
        lines.push_back(LineName(kNamedLines[i].name) + " " + Quoted(ValueText(kNamedLines[i], c)));
    }
    return lines;
}

// Pairs each figure's line name with a pointer into c, row energies first and then the named
// figures. The pointers stay valid only while c and its rowEnergies vector are unchanged.
std::vector<CompartmentFigureText> CompartmentFigureTexts(const CompartmentSnapshot& c) {
    std::vector<CompartmentFigureText> figures;
    figures.reserve(c.figures.rowEnergies.size() + kNamedLines.size() - kFirstFigure);
    for (std::size_t r = 0; r < c.figures.rowEnergies.size(); ++r)
        figures.push_back(
            {LineName(kRowName) + " " + std::to_string(r + 1), &c.figures.rowEnergies[r]});
    for (std::size_t i = kFirstFigure; i < kNamedLines.size(); ++i)
        figures.push_back(
            {LineName(kNamedLines[i].name), &(c.figures.figures.*kNamedLines[i].figure)});
    return figures;
}

// For example, "compartment row 3" gives "Energia della riga 3 dell'inventario, MJ". The text
// after "row " is not checked to be a number; it only has to be non-empty. Names of non-figure
// lines, and names without the prefix, give nullopt.
std::optional<std::string> CompartmentFigureMeaning(std::string_view name) {
    const std::string prefix = std::string(kCompartmentName) + " ";
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    if (name.starts_with(kRowName) && name.size() > kRowName.size() + 1)
        return "Energia della riga " + std::string(name.substr(kRowName.size() + 1)) +
               " dell'inventario, MJ";
    for (std::size_t i = kFirstFigure; i < kNamedLines.size(); ++i)
        if (kNamedLines[i].name == name) return std::string(kNamedLines[i].meaning);
    return std::nullopt;
}

// Reads one compartment line given the text after its prefix. any_ is set even when the line is
// refused, so Finish knows a compartment was present. The word ends at a blank or a quote, so
// `name"x"` needs no space.
std::optional<std::string> CompartmentLineReader::Read(std::string_view rest, int lineNumber) {
    any_ = true;
    rest = TrimmedStart(rest);
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t\""));
    rest.remove_prefix(word.size());
    if (word == kRowName) return ReadRow(rest, lineNumber);
    for (std::size_t i = 0; i < kNamedLines.size(); ++i)
        if (kNamedLines[i].name == word) return ReadNamed(i, rest);
    return "il compartimento non ha il campo " + InGuillemets(word);
}

std::optional<std::string> CompartmentLineReader::ReadNamed(std::size_t index,
                                                            std::string_view rest) {
    const std::string name = LineName(kNamedLines[index].name);
    // seen_ is marked before the value is parsed, so a second line with the same name is refused
    // as a repeat.
    if (seen_[index]) return InGuillemets(name) + " compare due volte";
    seen_[index] = true;
    std::size_t at = 0;
    std::string text;
    // ReadText takes one quoted text starting at offset `at`, and TrailingFault refuses anything
    // but blanks after it. A fault from Store is prefixed with the line's name.
    if (auto fault = ReadText(name, rest, at, text)) return fault;
    if (auto fault = TrailingFault(name, rest, at)) return fault;
    if (auto fault = Store(kNamedLines[index], std::move(text), read_))
        return InGuillemets(name) + ": " + *fault;
    return std::nullopt;
}

std::optional<std::string> CompartmentLineReader::ReadRow(std::string_view rest, int lineNumber) {
    const std::string name = LineName(kRowName);
    rest = TrimmedStart(rest);
    // Rows must be numbered 1, 2, … in file order: the expected number is one more than the count
    // of rows accepted so far. So "2" as the first row, or "01", is refused.
    const std::string expected = std::to_string(rowLines_.size() + 1);
    const std::string_view number = rest.substr(0, rest.find_first_of(" \t\""));
    if (number != expected)
        return InGuillemets(name) + ": le righe vanno numerate da 1, in ordine: attesa la riga " +
               expected;
    rest.remove_prefix(number.size());
    std::size_t at = 0;
    compartment::InventoryRowTexts row;
    std::string energy;
    for (std::string* cell : {&row.material, &row.quantity, &row.unit, &row.heat, &row.combustion,
                              &row.limitation, &energy})
        if (auto fault = ReadText(name, rest, at, *cell)) return fault;
    if (auto fault = TrailingFault(name, rest, at)) return fault;
    // Only the unit is checked here. The two factors wait for Finish, which is given the file's
    // separators, since the separators line may come in any order.
    if (!compartment::FindUnit(row.unit))
        return InGuillemets(name) + ": l'unità " + InGuillemets(row.unit) +
               " non è kg, cad, mq, ml né mc";
    read_.input.rows.push_back(std::move(row));
    read_.figures.rowEnergies.push_back(std::move(energy));
    // Keeps each row's line number so that Finish can put a bad factor on the line it came from.
    rowLines_.push_back(lineNumber);
    return std::nullopt;
}

std::variant<CompartmentSnapshot, std::pair<int, std::string>> CompartmentLineReader::Finish(
    fireload::NumberSeparators separators) const {
    // An untouched compartment is no compartment: its figures, if a file
    // has any, say nothing, and saving it writes none.
    if (!any_ || IsUntouched(read_)) return CompartmentSnapshot{};
    for (std::size_t i = 0; i < kNamedLines.size(); ++i)
        if (!seen_[i])
            return std::pair{0, "manca la riga " + InGuillemets(LineName(kNamedLines[i].name))};
    // The factors are choices, written as the window shows them in the
    // file's own separators.
    for (std::size_t r = 0; r < read_.input.rows.size(); ++r) {
        const compartment::InventoryRowTexts& row = read_.input.rows[r];
        const std::string name = InGuillemets(LineName(kRowName));
        // Each factor must be one of the window's choices as shown with these separators. The
        // first bad row in order is told, with combustion checked before limitation.
        if (!compartment::ChoiceShown(row.combustion, compartment::CombustionChoices, separators))
            return std::pair{rowLines_[r], name + ": il fattore m " + InGuillemets(row.combustion) +
                                               " non è una delle scelte"};
        if (!compartment::ChoiceShown(row.limitation, compartment::LimitationChoices, separators))
            return std::pair{rowLines_[r], name + ": il fattore ψ " + InGuillemets(row.limitation) +
                                               " non è una delle scelte"};
    }
    return read_;
}

}  // namespace document
