// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>
#include <vector>

// The calculation sheet as a description, before any layout: what it says
// and in what order, not how it looks. The texts are UTF-8 and final: every
// figure is already written as the sheet shows it, so a renderer only sets
// type and the plain-text rendering only pads and wraps.
namespace report {

// Running text.
struct Paragraph {
    std::string text;

    friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

struct Column {
    enum class Align { Left, Right };
    std::string heading;  // "" for a column without one
    Align align = Align::Left;

    friend bool operator==(const Column&, const Column&) = default;
};

// A table of rows, each with one cell per column; the first column names
// the row ("Carico d'incendio, MJ/mq") and the others hold its values.
struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;
    bool results = false;  // the figures a step of the calculation ends in

    friend bool operator==(const Table&, const Table&) = default;
};

// A formula set apart from the text: its definition in symbols and words,
// then the same with the figures put in and the result.
//   definition   "q = quantità × potere calorifico ÷ superficie"
//   substitution "q = 100 Kg × 21,00 MJ/Kg ÷ 50 mq = 42,00 MJ/mq"
struct Formula {
    std::string definition;
    std::string substitution;  // "" when there is nothing to put in

    friend bool operator==(const Formula&, const Formula&) = default;
};

// A remark the reader must not miss: a choice the figures rest on, or a
// figure that does not follow from the data. A warning is set apart in a
// box of its own: the sheet does not prove what it prints.
struct Note {
    std::string text;
    bool warning = false;

    friend bool operator==(const Note&, const Note&) = default;
};

// Where the person who answers for the calculation signs: the caption, then
// who signs (name, register entry) and where and when, above the line.
struct Signature {
    std::string caption;  // "Il tecnico"
    std::vector<std::string>
        lines;  // "Ing. Anna Bianchi", "Ordine ... n. 12345", "Milano, 13/12/2026"

    friend bool operator==(const Signature&, const Signature&) = default;
};

using Block = std::variant<Paragraph, Table, Formula, Note, Signature>;

struct Section {
    std::string heading;  // "1. Carico d'incendio"; "" for a section without one
    std::vector<Block> blocks;

    friend bool operator==(const Section&, const Section&) = default;
};

// A metadata line: "File" -> "progetto.calcolo".
struct Field {
    std::string name;
    std::string value;

    friend bool operator==(const Field&, const Field&) = default;
};

struct Sheet {
    std::string title;
    std::vector<Field> metadata;
    std::vector<Section> sections;
    std::string
        footer;  // on every page: "a.calcolo · stampato il 13/12/2026 04:30 · calcolo 1.0.0"

    friend bool operator==(const Sheet&, const Sheet&) = default;
};

}  // namespace report
