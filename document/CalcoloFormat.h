// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"

// The .calcolo file: a saved calculation as UTF-8 text.
//
//   calcolo 1
//   separators "," "."
//   ComboBox1 "Alberghi"
//   ... the other eleven texts, as calcolo-replay's dump prints them ...
//   ticked "27"
//
// Version 2 is version 1 with the calculation's data (InfoLines.h) and the
// compartment's lines (CompartmentLines.h) after them, each block all or
// nothing; it is written only for a calculation that has data or a
// compartment not untouched, so every other saves as version 1, byte for
// byte as before either existed.
namespace document {

// The newest version this program reads.
inline constexpr int kCalcoloVersion = 2;
// A calculation takes a few hundred bytes; the limit keeps a wrong file
// from costing time or memory.
inline constexpr std::size_t kMaxCalcoloBytes = 1024 * 1024;

struct CalcoloFile {
    fireload::NumberSeparators separators;  // those the figures were written with
    Snapshot snapshot;

    friend bool operator==(const CalcoloFile&, const CalcoloFile&) = default;
};

// Why a file is not read, in Italian, for the user.
struct Refusal {
    int line = 0;        // 1-based; 0 when no one line is at fault (a missing line, the size)
    std::string reason;  // lower case, no full stop: "il controllo «Edit9» non esiste"

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

using CalcoloReading = std::variant<CalcoloFile, Refusal>;

// The file's bytes: exactly the layout above, lines ended by LF, so that the
// same windows give the same bytes; version 1 for an untouched compartment. The texts are UTF-8 (as
// the window's are), and the separators two different code points other than the digits (as the
// locale gives them); a separator that is no Unicode character is written as U+FFFD.
std::string WriteCalcolo(const Snapshot& snapshot, fireload::NumberSeparators separators);

// Reads what WriteCalcolo writes, and what a person may make of it: a
// leading byte-order mark, CRLF line ends, blanks (spaces, tabs) around and
// between the words (none is needed before a quote), blank lines and lines
// whose first non-blank character is '#' after line 1, and the fourteen named
// lines in any order (in version 2, the compartment's too, all or none of
// them, its rows numbered in order). Never throws; anything else is
// refused, with the line at fault:
//   line 1 not "calcolo" and a version (a number without leading zeros)
//        -> line 1 "la prima riga deve essere «calcolo 1» o «calcolo 2»"
//   "calcolo 3" -> line 1, "il file è stato scritto da una versione più recente di calcolo
//                  (formato 3; questa legge i formati fino al 2)"
//   a compartment line in version 1 -> its line, "il controllo «compartment» non esiste"
//   a compartment line malformed, or a choice none of the window's -> its line
//   some compartment lines but not all -> line 0, "manca la riga «compartment qf»"
//   a line "Edit9 \"x\"" -> its line, "il controllo «Edit9» non esiste"
//   a name twice -> the line of the second, "«Edit1» compare due volte"
//   a name missing -> line 0, "manca la riga «Edit6»" (the first missing in file order)
//   a string unterminated, with an unknown escape such as \x, or followed by
//        anything but blanks -> its line
//   separators not two quoted texts of one character each, a digit, or equal
//        -> its line
//   ticked not as TickedList writes it (TickedList.h) -> its line
//   a line that is not UTF-8 (overlong forms, surrogates, past U+10FFFF) -> its line
//   more than kMaxCalcoloBytes bytes -> line 0
// The first fault in line order is told; a missing line is told after them.
CalcoloReading ReadCalcolo(std::string_view bytes);

}  // namespace document
