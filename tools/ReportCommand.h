// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fireload/NumberSeparators.h"

// calcolo-report's command line and its two jobs, apart from main so that
// the rules for names and exit statuses read in one place.
namespace reporttool {

struct Command {
    enum class Kind { Export, Check, Summary, Help };
    Kind kind = Kind::Export;
    std::optional<std::string> output;  // -o: a PDF file, or a folder
    std::vector<std::string> files;
};

struct UsageError {
    std::string message;
};

// Exit statuses.
inline constexpr int kAllDone = 0;
inline constexpr int kSomeRefused = 1;  // a file refused or not written; with --check, not ok
inline constexpr int kBadArguments = 2;

extern const std::string_view kHelp;

// What every line on standard error starts with.
inline constexpr std::string_view kProgram = "calcolo-report";

// A wrong argument as it is told: one line, then where to read more.
//   {"opzione sconosciuta: -x"} -> "calcolo-report: opzione sconosciuta: -x\n"
//                                  "vedere calcolo-report --help\n"
std::string UsageMessage(const UsageError& error);

// The arguments after the program's name. "--" ends the options, so that a
// file may begin with '-'.
//   {"a.calcolo"}                      -> Export a.calcolo
//   {"a.calcolo", "b.calcolo", "-o", "out"} -> Export both into out
//   {"--check", "a.calcolo"}           -> Check a.calcolo
//   {"--riepilogo", "-o", "p.pdf", "a.calcolo", "b.calcolo"} -> Summary of both into p.pdf
//   {"--help"}                         -> Help
//   {} or {"-o"} or {"-o", ""} or {"-x", "a"} or {"--check", "-o", "x", "a"} -> UsageError
//   {"a", "b", "-o", "x"} -> UsageError, unless x is a folder (IsFolder)
std::variant<Command, UsageError> ParseCommand(const std::vector<std::string>& arguments);

// Where the PDF of `file` goes: into `output` when it names a folder (an
// existing one, or a path ending in '/'), at `output` when it names a file,
// ".pdf" added unless it ends so (in any letter case), else beside `file`.
// The name beside the file or in the folder is the file's, with ".calcolo"
// replaced by ".pdf"; a name without ".calcolo" gets ".pdf" added, so that
// a PDF never takes the place of the calculation it reports by name (by
// another name, ExportFiles refuses it).
//   "a/b.calcolo", none        -> "a/b.pdf"
//   "a/b.calcolo", "out" (a folder) -> "out/b.pdf"
//   "a/b.calcolo", "nuova/"    -> "nuova/b.pdf"
//   "b.txt", none              -> "b.txt.pdf"
//   "b.calcolo", "x.pdf"       -> "x.pdf"       "b.calcolo", "X.PDF" -> "X.PDF"
//   "b.calcolo", "x"           -> "x.pdf"       "b.calcolo", "b.calcolo" -> "b.calcolo.pdf"
std::string PdfPath(const std::string& file, const std::optional<std::string>& output);

// --riepilogo: one summary sheet of every file, in the order given, written
// to command.output (".pdf" added as for -o). A file refused is told on
// `errors` and left out; the others are summarised. kAllDone when every
// file was read, every figure follows from its data and the PDF is written.
int ExportSummary(const Command& command, fireload::NumberSeparators current, std::ostream& errors);

// Whether `output` names a folder, as PdfPath decides it.
bool IsFolder(const std::string& output);

// --check: one line a file on `out`, "a.calcolo: ok",
// "b.calcolo: cifre non coerenti: Classe del locale «10,50», ricalcolato «10,49»" or
// "c.calcolo: rifiutato: <the message the window shows>". kAllDone when
// every file is ok.
int CheckFiles(const std::vector<std::string>& files, fireload::NumberSeparators current,
               std::ostream& out);

// Writes the PDF of each file, its figures converted to the current
// locale's separators, dated now. An output folder ending in '/' is made
// first when it does not exist (its parent must). A file refused, a PDF not
// written, a PDF that would take the place of any of the files given (by
// device and inode: a link or another name counts), or two files reported
// into the same PDF are told on `errors`, one line each that starts with
// "calcolo-report: FILE: ", FILE the calculation given, and the other files
// are still done. A sheet whose figures do not all follow from the data is
// written, with its warning, and told the same way. kAllDone when every PDF
// was written and every sheet's figures follow from the data.
int ExportFiles(const Command& command, fireload::NumberSeparators current, std::ostream& errors);

}  // namespace reporttool
