// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/CalcoloFormat.h"
#include "document/FigureCheck.h"
#include "document/FileBytes.h"

// Every sentence the window shows about a file, here alone: the app shows
// them as they are in its message boxes, and calcolo-replay prints them as
// `error "..."` and `warning "..."`. Each names the file as the caller gave
// its path and ends with a full stop, so the error box adds none.
namespace document {

//   a pipe:    "Impossibile aprire «/x/a.calcolo»: non è un file regolare
//               (una pipe, un dispositivo o un socket)."
//   no file:   "Impossibile aprire «a.calcolo»: il file non esiste."
//   too large: "Impossibile aprire «big.calcolo»: il file supera 1 MiB."
std::string CannotOpenMessage(std::string_view path, const FileFault& fault);

//   "Il file «a.calcolo» non è un calcolo valido (riga 3): il controllo «Edit9» non esiste."
//   "Il file «a.calcolo» non è un calcolo valido: manca la riga «Edit6»."  (line 0)
std::string NotACalcoloMessage(std::string_view path, const Refusal& refusal);

//   "Impossibile salvare «/x/a.calcolo»: la cartella non esiste."
//   "Impossibile salvare «a.calcolo»: il disco è pieno."
std::string CannotSaveMessage(std::string_view path, const FileFault& fault);

// The warning when an opened file's figures disagree with those computed
// again: a line naming the file, then a line a figure; an empty text reads
// "(vuoto)".
//   "Il file «a.calcolo» contiene cifre diverse da quelle ricalcolate dagli
//    altri campi; sono mostrate come nel file.\n
//    Classe del locale (Edit5): nel file «10,50», ricalcolato «10,49»."
std::string FigureWarning(std::string_view path, const std::vector<Disagreement>& disagreements);

}  // namespace document
