// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "document/CalcoloFormat.h"
#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"

// Opening and saving a .calcolo file by its path, with the messages the user
// is shown when that fails. The path is used as the caller gives it (as
// typed, relative to the current folder) and named so in every message.
namespace document {

// What went wrong, as one sentence for a message box (CalcoloMessages.h).
struct FileError {
    std::string message;

    friend bool operator==(const FileError&, const FileError&) = default;
};

// The calculation in the file at `path`, as it is written there (separators
// not yet converted, figures not yet checked); or why it cannot be opened:
// not a regular file, unreadable, larger than kMaxCalcoloBytes, or refused
// by ReadCalcolo.
//   a folder  -> "Impossibile aprire «d»: è una cartella, non un file."
//   a FIFO    -> "Impossibile aprire «p»: non è un file regolare (...)." at once
//   "calcolo 2" inside -> "Il file «a.calcolo» non è un calcolo valido (riga 1): ..."
std::variant<CalcoloFile, FileError> OpenCalcoloFile(const std::string& path);

// Writes WriteCalcolo's bytes to `path` atomically (ReplaceFile in
// FileBytes.h: the old file stays whole on any failure, no temporary file is
// left behind, and what is no regular file is refused before anything is
// written). Bytes that opening would refuse, more than kMaxCalcoloBytes, are
// not saved. The path is taken as it is: the caller adds the extension
// (WithCalcoloExtension). Nothing when the file was saved.
//   "/no/such/a.calcolo" -> "Impossibile salvare «/no/such/a.calcolo»: la cartella non esiste."
//   a pipe -> "Impossibile salvare «p»: non è un file regolare (una pipe, un dispositivo o un
//              socket)."
//   a 1.1 MB text in Edit7 -> "Impossibile salvare «a.calcolo»: il file supererebbe 1 MiB, e
//              calcolo non potrebbe riaprirlo."
std::optional<FileError> SaveCalcoloFile(const std::string& path, const Snapshot& snapshot,
                                         fireload::NumberSeparators separators);

// The name a save dialog's answer stands for: ".calcolo" is added when the
// last component of the path has no '.' at all; a name that has one keeps it
// as the user's chosen extension, and a path ending in '/' is left as it is.
//   "progetto"            -> "progetto.calcolo"
//   "/home/a.b/progetto"  -> "/home/a.b/progetto.calcolo"
//   "a.b"                 -> "a.b"     "a.calcolo" -> "a.calcolo"    ".calcolo" -> ".calcolo"
//   "cartella/"           -> "cartella/"
std::string WithCalcoloExtension(std::string_view path);

// The same rule for any extension, such as an exported sheet's ".pdf":
//   WithExtension("stanza", ".pdf") -> "stanza.pdf"     WithExtension("a.b", ".pdf") -> "a.b"
std::string WithExtension(std::string_view path, std::string_view extension);

}  // namespace document
