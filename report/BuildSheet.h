// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/FigureCheck.h"
#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"
#include "report/Sheet.h"

namespace report {

// What the sheet says about itself that the window does not hold. The
// caller formats the time, so that building a sheet stays a pure function.
struct SheetContext {
    std::optional<std::string> fileName;       // as the sheet names it; nothing: never saved
    std::string dateTime;                      // "13/12/2026 04:30", when it is printed
    std::string program;                       // "calcolo 1.0.0"
    std::optional<std::string> savedDay = {};  // "12/12/2026", when the file was last saved

    friend bool operator==(const SheetContext&, const SheetContext&) = default;
};

// The calculation sheet of a window: title "Calcolo del carico d'incendio",
// the metadata (File, Data del calcolo: the date typed in the calculation's
// data, else the day the file was last saved; Stampato il; Programma), and
// the sections
//   a warning when a figure does not follow from the data; Dati del calcolo
//   when there are any; Metodo; 1. Carico d'incendio; 2. Fattori di
//   influenza; 3. Coefficiente di riduzione e classe del locale;
//   4. Resistenza al fuoco; 5. Carico d'incendio di progetto when the
//   compartment holds anything; then Verifica delle cifre; and the signature
//   with the technician, the register entry, the place and the date.
// `separators` are those the snapshot's figures are written with (the
// current locale's, once a file has been converted). Every figure of the
// window (Edit1 to Edit6) appears exactly as the snapshot holds it, never
// computed again; an empty one reads "non calcolato", an empty input "non
// indicato". Tabled values, heat values and points are written with
// `separators`. The check of the figures is run here, with
// document::CheckFigures, so the sheet and the warning on opening a file
// cannot disagree. Never throws for any snapshot.
//   "Alberghi", 27 ticked, REI, Italian separators -> rows
//     "Destinazione d'uso del locale" "Alberghi"
//     "Carico d'incendio tabellato"   "340,00 MJ/mq"
//     ... "Indice di valutazione" "-12,00" ... "Resistenza al fuoco richiesta" "REI 15"
//   and "Ogni cifra segue dai dati ..." in section 5.
Sheet BuildSheet(const document::Snapshot& snapshot, fireload::NumberSeparators separators,
                 const SheetContext& context);
// The same, given what CheckFigures found, for whoever reports it too.
Sheet BuildSheet(const document::Snapshot& snapshot, fireload::NumberSeparators separators,
                 const SheetContext& context,
                 const std::vector<document::Disagreement>& disagreements);

}  // namespace report
