// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"
#include "report/Sheet.h"

namespace report {

// What the sheet says about itself that the window does not hold. The
// caller formats the time, so that building a sheet stays a pure function.
struct SheetContext {
    std::optional<std::string> fileName;  // as the sheet names it; nothing: never saved
    std::string dateTime;                 // "13/12/2026 04:30"
    std::string program;                  // "calcolo 1.0.0"

    friend bool operator==(const SheetContext&, const SheetContext&) = default;
};

// The calculation sheet of a window: title "Calcolo del carico d'incendio",
// the metadata (File, Data, Programma), and the sections
//   Metodo; 1. Carico d'incendio; 2. Fattori di influenza;
//   3. Coefficiente di riduzione e classe del locale; 4. Resistenza al fuoco;
//   5. Verifica delle cifre; and the signature.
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

}  // namespace report
