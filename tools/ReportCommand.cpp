// SPDX-License-Identifier: MIT
#include "tools/ReportCommand.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "document/CalcoloFile.h"
#include "document/CalcoloMessages.h"
#include "document/FigureCheck.h"
#include "document/OpenedCalculation.h"
#include "io/FileBytes.h"
#include "report/BuildSheet.h"
#include "report/CurrentSheetContext.h"
#include "report/PdfExport.h"
#include "report/SummarySheet.h"

namespace reporttool {

namespace fs = std::filesystem;

// The text --help prints. It restates the exit statuses kAllDone, kSomeRefused and kBadArguments
// as 0, 1 and 2, so changing those constants means changing this text as well.
const std::string_view kHelp =
    "Uso: calcolo-report FILE.calcolo... [-o FILE.pdf | -o CARTELLA]\n"
    "     calcolo-report --check FILE.calcolo...\n"
    "     calcolo-report --riepilogo -o FILE.pdf FILE.calcolo...\n"
    "\n"
    "Scrive il foglio di calcolo di ogni file .calcolo in un PDF: accanto al\n"
    "file, con lo stesso nome e l'estensione .pdf, oppure nel FILE.pdf indicato\n"
    "(con un solo file) o nella CARTELLA indicata. Le cifre sono scritte con i\n"
    "separatori della lingua corrente (LC_ALL, LC_NUMERIC, LANG).\n"
    "\n"
    "  -o FILE.pdf   il PDF da scrivere, con un solo file (.pdf è aggiunto a\n"
    "                un nome che non lo ha)\n"
    "  -o CARTELLA   la cartella in cui scrivere i PDF; se il nome finisce con\n"
    "                «/» ed essa non esiste, è creata\n"
    "  --check       non scrive nulla: dice per ogni file se le sue cifre\n"
    "                seguono dai dati (ok), quali no, o perché è rifiutato\n"
    "  --riepilogo   scrive in FILE.pdf un solo foglio con una riga per\n"
    "                calcolo, nell'ordine dato, e i dati del progetto\n"
    "  --help        mostra questo aiuto\n"
    "\n"
    "Esce con 0 quando ogni PDF è scritto (con --check: ogni file è ok), con 1\n"
    "quando un file è rifiutato o un PDF non è scritto (con --check: un file\n"
    "non è ok), con 2 per argomenti sbagliati. Un PDF non prende mai il posto\n"
    "di uno dei file .calcolo indicati.\n";

// Two lines, each starting with kProgram: the error itself, then where to read the help.
std::string UsageMessage(const UsageError& error) {
    return std::string(kProgram) + ": " + error.message + "\nvedere " + std::string(kProgram) +
           " --help\n";
}

// One pass over the arguments. Options and files may be mixed in any order, and a later --check or
// --riepilogo replaces an earlier kind, so "--check --riepilogo" gives Summary. Checks that need
// every argument come after the loop.
std::variant<Command, UsageError> ParseCommand(const std::vector<std::string>& arguments) {
    Command command;
    // Once "--" is seen, every later argument is a file, even "--help" or "-o".
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == "--help") {
            // Returns at once and ignores the arguments that follow, so "--help -x" gives Help. An
            // unknown option placed before --help, as in "-x --help", has already returned its
            // UsageError.
            return Command{Command::Kind::Help, {}, {}};
        } else if (options && argument == "--check") {
            command.kind = Command::Kind::Check;
        } else if (options && argument == "--riepilogo") {
            command.kind = Command::Kind::Summary;
        } else if (options && argument == "-o") {
            if (i + 1 == arguments.size()) return UsageError{"-o vuole un file o una cartella"};
            if (command.output) return UsageError{"-o compare due volte"};
            // The pre-increment consumes the value, so the value may itself begin with '-': "-o
            // -x" takes "-x" as the output.
            command.output = arguments[++i];
            if (command.output->empty())
                return UsageError{"-o vuole un file o una cartella, non un nome vuoto"};
        } else if (options && argument.size() > 1 && argument.starts_with('-')) {
            return UsageError{"opzione sconosciuta: " + argument};
        } else {
            command.files.push_back(argument);
        }
    }
    if (command.files.empty()) return UsageError{"nessun file .calcolo indicato"};
    if (command.kind == Command::Kind::Check && command.output)
        return UsageError{"--check non scrive file: -o non serve"};
    if (command.kind == Command::Kind::Summary) {
        // A summary is a single PDF, so the output must name a file. A trailing '/' or an existing
        // directory is refused.
        if (!command.output || IsFolder(*command.output))
            return UsageError{"--riepilogo vuole -o FILE.pdf, il foglio da scrivere"};
        // Returns before the several-files check below, because one summary PDF takes any number
        // of files.
        return command;
    }
    // With several files and a file as output, every PDF would go to the same path.
    if (command.output && command.files.size() > 1 && !IsFolder(*command.output))
        return UsageError{
            "con più file, -o deve indicare una cartella: una che esiste, o un nome che finisce "
            "con «/»"};
    return command;
}

// A trailing '/' counts as a folder even when nothing exists there. Passing the error_code makes a
// missing or unreadable path give false instead of throwing.
bool IsFolder(const std::string& output) {
    std::error_code ignored;
    return output.ends_with('/') || fs::is_directory(output, ignored);
}

namespace {

// Case-insensitive, because kPdf is lowercase and only the name is lowered. The cast to unsigned
// char keeps bytes above 127 valid for std::tolower. "X.PDF" gives true; ".pd" is too short and
// gives false.
bool EndsWithPdf(std::string_view name) {
    constexpr std::string_view kPdf = ".pdf";
    if (name.size() < kPdf.size()) return false;
    name.remove_prefix(name.size() - kPdf.size());
    for (std::size_t i = 0; i < kPdf.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != kPdf[i]) return false;
    return true;
}

}  // namespace

std::string PdfPath(const std::string& file, const std::optional<std::string>& output) {
    // The output names a file: it is used as given, or with ".pdf" added.
    if (output && !IsFolder(*output)) return EndsWithPdf(*output) ? *output : *output + ".pdf";
    // Into a folder only the base name goes. Without -o the whole path is kept, so the PDF lands
    // beside its file.
    std::string name = output ? fs::path(file).filename().string() : file;
    constexpr std::string_view kCalcolo = ".calcolo";
    // The size test keeps a name that is only ".calcolo" whole: it becomes ".calcolo.pdf", not
    // ".pdf".
    if (name.ends_with(kCalcolo) && name.size() > kCalcolo.size())
        name.resize(name.size() - kCalcolo.size());
    name += ".pdf";
    // Joins the folder and the name with fs::path, which adds the '/' that "out" lacks: "out" and
    // "b.pdf" give "out/b.pdf".
    return output ? (fs::path(*output) / name).string() : name;
}

namespace {

// The calculation in `file` as the window shows it after opening it, its
// figures in the current separators and checked; or the window's message.
std::variant<document::OpenedCalculation, std::string> Opened(const std::string& file,
                                                              fireload::NumberSeparators current) {
    // A read failure gives the file error's message; otherwise the calculation is checked under
    // the current separators.
    auto read = document::OpenCalcoloFile(file);
    if (const auto* error = std::get_if<document::FileError>(&read)) return error->message;
    return document::OpenedUnder(std::get<document::CalcoloFile>(read), current);
}

// A line on standard error about the calculation `file`.
void Tell(std::ostream& errors, const std::string& file, const std::string& message) {
    // Format: "calcolo-report: FILE: message".
    errors << kProgram << ": " << file << ": " << message << '\n';
}

// Makes the output folder that a name ending in '/' asks for; false, with the
// error told, when it cannot be made.
bool MakeOutputFolder(const std::string& output, std::ostream& errors) {
    std::error_code ignored;
    // Nothing is to be made when the name has no trailing '/', or when the folder already exists.
    if (!output.ends_with('/') || fs::is_directory(output, ignored)) return true;
    // ::mkdir makes a single level, so the parent must exist; the umask narrows 0777. errno is
    // read as an argument of the same call, before Tell writes anything.
    if (::mkdir(output.c_str(), 0777) == 0) return true;
    Tell(errors, output, document::CannotMakeFolderMessage(output, errno));
    return false;
}

// The name by which two PDFs are told to be one before either exists.
std::string Normal(const std::string& path) {
    // absolute plus lexically_normal makes "out/./a.pdf" and "out/a.pdf" compare equal. Links are
    // not resolved, so those are left to the identity check. If making the path absolute fails,
    // the path is compared as given.
    std::error_code failed;
    const fs::path absolute = fs::absolute(path, failed);
    return failed ? path : absolute.lexically_normal().string();
}

// "Classe del locale «10,50», ricalcolato «10,49»; ...", each figure named
// as the window labels it.
std::string DisagreementList(const std::vector<document::Disagreement>& disagreements) {
    // Entries are joined with "; ", and an empty input gives an empty string.
    std::string list;
    for (const document::Disagreement& d : disagreements)
        list += (list.empty() ? "" : "; ") + document::FigureLabel(d.field) + " «" + d.inFile +
                "», ricalcolato «" + d.recomputed + "»";
    return list;
}

}  // namespace

// Writes one line per file, each starting with the file's name. A refused file and a file with
// disagreeing figures both set kSomeRefused, and nothing resets it, so one bad file decides the
// exit status.
int CheckFiles(const std::vector<std::string>& files, fireload::NumberSeparators current,
               std::ostream& out) {
    int status = kAllDone;
    for (const std::string& file : files) {
        auto opened = Opened(file, current);
        out << file << ": ";
        if (const auto* message = std::get_if<std::string>(&opened)) {
            out << "rifiutato: " << *message << '\n';
            status = kSomeRefused;
            continue;
        }
        const auto& disagreements = std::get<document::OpenedCalculation>(opened).disagreements;
        if (disagreements.empty()) {
            out << "ok\n";
            continue;
        }
        out << "cifre non coerenti: " << DisagreementList(disagreements) << '\n';
        status = kSomeRefused;
    }
    return status;
}

int ExportFiles(const Command& command, fireload::NumberSeparators current, std::ostream& errors) {
    // The output folder is made before any file is read. If it cannot be made, nothing is
    // exported.
    if (command.output && !MakeOutputFolder(*command.output, errors)) return kSomeRefused;
    // Decision: a sheet never takes the place of a calculation (docs/decisions.md)
    std::map<io::FileIdentity, std::size_t> inputs;
    for (std::size_t i = 0; i < command.files.size(); ++i)
        if (const auto identity = io::IdentityOf(command.files[i])) inputs.emplace(*identity, i);
    int status = kAllDone;
    // There are two guards. Normalised names catch two files headed for the same PDF that does not
    // exist yet; identities catch a PDF already written in this run and reached again under
    // another name or through a link.
    std::set<std::string> writtenNames;
    std::set<io::FileIdentity> written;
    for (std::size_t i = 0; i < command.files.size(); ++i) {
        const std::string& file = command.files[i];
        const auto refuse = [&](const std::string& message) {
            Tell(errors, file, message);
            status = kSomeRefused;
        };
        // A file that cannot be opened is refused before its PDF path is even worked out.
        auto opened = Opened(file, current);
        if (const auto* message = std::get_if<std::string>(&opened)) {
            refuse(*message);
            continue;
        }
        const std::string pdf = PdfPath(file, command.output);
        const auto identity = io::IdentityOf(pdf);
        // The name is reserved by the insert even when the file is refused further down, so a
        // later file aiming at the same PDF is told it is already written.
        if (!writtenNames.insert(Normal(pdf)).second || (identity && written.contains(*identity))) {
            refuse(document::SheetAlreadyWrittenMessage(pdf));
            continue;
        }
        // The PDF already exists and is one of the inputs. Index i means it is the very
        // calculation being reported; any other index means it is another input given on the line.
        if (const auto input = identity ? inputs.find(*identity) : inputs.end();
            input != inputs.end()) {
            refuse(document::PdfOverCalculationMessage(
                pdf, input->second == i ? document::Calculation::TheReported
                                        : document::Calculation::AnotherInput));
            continue;
        }
        const document::Snapshot& snapshot = std::get<document::OpenedCalculation>(opened).snapshot;
        // Figures the file had otherwise but the sheet prints recomputed, the
        // compartment's, are no fault of the sheet: it is checked as printed.
        const auto disagreements = document::CheckFigures(snapshot, current);
        const report::Sheet sheet =
            report::BuildSheet(snapshot, current, report::CurrentSheetContext(file), disagreements);
        // WritePdf gives an error only when writing failed.
        if (const auto error = report::WritePdf(sheet, pdf)) {
            refuse(error->message);
            continue;
        }
        // The identity is taken after writing, because the PDF may not have existed before. A
        // later file reaching it by another name is then refused.
        if (const auto made = io::IdentityOf(pdf)) written.insert(*made);
        // Written, but not a sheet to sign as it is: said, and the status tells.
        if (!disagreements.empty())
            refuse("il foglio " + pdf + " è scritto, ma riporta cifre non coerenti con i dati: " +
                   DisagreementList(disagreements) + ".");
    }
    return status;
}

// Every file is opened first. A refused file is left out of the summary; one with disagreeing
// figures is kept and flagged, and still sets kSomeRefused.
int ExportSummary(const Command& command, fireload::NumberSeparators current,
                  std::ostream& errors) {
    int status = kAllDone;
    std::vector<report::SummaryEntry> entries;
    std::set<io::FileIdentity> inputs;
    for (const std::string& file : command.files) {
        // The identity is collected before opening, so even a refused input is protected from
        // being overwritten.
        if (const auto identity = io::IdentityOf(file)) inputs.insert(*identity);
        auto opened = Opened(file, current);
        if (const auto* message = std::get_if<std::string>(&opened)) {
            Tell(errors, file, *message);
            status = kSomeRefused;
            continue;
        }
        auto& calculation = std::get<document::OpenedCalculation>(opened);
        const auto disagreements = document::CheckFigures(calculation.snapshot, current);
        // The snapshot is moved out, because calculation is not used after this point.
        entries.push_back({fs::path(file).filename().string(), std::move(calculation.snapshot),
                           !disagreements.empty()});
        if (!disagreements.empty()) {
            Tell(errors, file,
                 "riporta cifre non coerenti con i dati: " + DisagreementList(disagreements) + ".");
            status = kSomeRefused;
        }
    }
    // ParseCommand guarantees at least one file and a file-type output, so front() is valid. The
    // path then comes from the output alone.
    const std::string pdf = PdfPath(command.files.front(), command.output);
    // Decision: a sheet never takes the place of a calculation (docs/decisions.md)
    if (const auto identity = io::IdentityOf(pdf); identity && inputs.contains(*identity)) {
        Tell(errors, pdf,
             document::PdfOverCalculationMessage(pdf, document::Calculation::AnotherInput));
        return kSomeRefused;
    }
    // The context is given no file, unlike the per-file sheets. If every file was refused, entries
    // is empty and the sheet is still built and written.
    const report::Sheet sheet = report::BuildSummarySheet(entries, report::CurrentSheetContext({}));
    if (const auto error = report::WritePdf(sheet, pdf)) {
        Tell(errors, pdf, error->message);
        return kSomeRefused;
    }
    // Even after the PDF is written, the status carries any refused or disagreeing file.
    return status;
}

}  // namespace reporttool
