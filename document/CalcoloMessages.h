// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/CalcoloFormat.h"
#include "document/FigureCheck.h"
#include "io/FileBytes.h"

// Every sentence the window shows about a file, here alone: the app shows
// them as they are in its message boxes, and calcolo-replay prints them as
// `error "..."` and `warning "..."`. Each names the file as the caller gave
// its path and ends with a full stop, so the error box adds none.
namespace document {

//   a pipe:    "Impossibile aprire «/x/a.calcolo»: non è un file regolare
//               (una pipe, un dispositivo o un socket)."
//   no file:   "Impossibile aprire «a.calcolo»: il file non esiste."
//   too large: "Impossibile aprire «big.calcolo»: il file supera 1 MiB."
std::string CannotOpenMessage(std::string_view path, const io::FileFault& fault);

//   "Il file «a.calcolo» non è un calcolo valido (riga 3): il controllo «Edit9» non esiste."
//   "Il file «a.calcolo» non è un calcolo valido: manca la riga «Edit6»."  (line 0)
std::string NotACalcoloMessage(std::string_view path, const Refusal& refusal);

// Saving a calculation or exporting a sheet:
//   "Impossibile salvare «/x/a.calcolo»: la cartella non esiste."
//   "Impossibile salvare «a.calcolo»: il disco è pieno."
//   ReadOnly:   "Impossibile salvare «a.calcolo»: è un file di sola lettura."
//   BrokenLink: "Impossibile salvare «a.calcolo»: è un collegamento simbolico che non porta
//                a un file."
//   HardLinked: "Impossibile salvare «a.calcolo»: il file ha anche altri nomi (collegamenti
//                fisici), che il salvataggio separerebbe da questo; salvarlo con un altro nome."
//   OtherOwner: "Impossibile salvare «a.calcolo»: il file appartiene a un altro utente o
//                gruppo, che il salvataggio non può mantenere."
//   TooLarge:   "Impossibile salvare «a.calcolo»: il file supererebbe 1 MiB, e calcolo non
//                potrebbe riaprirlo."
std::string CannotSaveMessage(std::string_view path, const io::FileFault& fault);

// A PDF that would take the place of a calculation, found by device and
// inode (a link or another name of it counts):
//   TheOpenOne:   "Impossibile salvare «a.pdf»: è il file del calcolo aperto."
//   TheReported:  "Impossibile salvare «a.pdf»: è il calcolo stesso."
//   AnotherInput: "Impossibile salvare «a.pdf»: è un altro dei calcoli indicati."
enum class Calculation { TheOpenOne, TheReported, AnotherInput };
std::string PdfOverCalculationMessage(std::string_view pdf, Calculation which);

// Two calculations reported into one PDF: the second is refused.
//   "Impossibile salvare «out/a.pdf»: vi è già il foglio di un altro file."
std::string SheetAlreadyWrittenMessage(std::string_view pdf);

// A folder that could not be made, `error` the errno of mkdir:
//   ENOENT -> "Impossibile creare la cartella «a/b/»: la cartella che la deve contenere non
//              esiste."
//   EEXIST -> "Impossibile creare la cartella «a/»: esiste già un file con questo nome."
std::string CannotMakeFolderMessage(std::string_view path, int error);

// A size as the messages give it, in the largest unit that writes it whole:
//   1048576 -> "1 MiB"    65536 -> "64 KiB"    1000 -> "1000 byte"
std::string SizeText(std::size_t bytes);

// The warning when an opened file's figures disagree with those computed
// again: a line naming the file, then a line a figure; an empty text reads
// "(vuoto)".
//   "Il file «a.calcolo» contiene cifre diverse da quelle ricalcolate dagli
//    altri campi; sono mostrate come nel file.\n
//    Classe del locale (Edit5): nel file «10,50», ricalcolato «10,49»."
std::string FigureWarning(std::string_view path, const std::vector<Disagreement>& disagreements);

}  // namespace document
