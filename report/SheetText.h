// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "report/Sheet.h"

namespace report {

// The sheet as plain UTF-8 text, for the clipboard ("Copia risultati"):
// readable in an e-mail, aligned in a fixed-width font. The title and the
// headings are underlined, tables padded into columns, running text wrapped
// at 72 characters, formulas indented by four; lines end with LF.
//   "Calcolo del carico d'incendio" over a line of 29 '='
//   "File:       calcolo non salvato"
//   "Carico d'incendio q, MJ/mq                      340,00"
//   "    L = 340,00 MJ/mq ÷ 18,48 MJ/kg = 18,40 kg/mq"
//   "Nota: Sono segnati 2 fattori di «altezza di gronda», che si escludono a"
//   "      vicenda: l'indice di valutazione li somma tutti."
std::string SheetText(const Sheet& sheet);

}  // namespace report
