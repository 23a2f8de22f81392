// SPDX-License-Identifier: MIT
#include "document/CalcoloMessages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "document/CompartmentLines.h"

namespace document {

namespace {

enum class Doing { Opening, Saving, MakingFolder };

// Appends the pieces in the order given, so a message is built in one expression from literals,
// views and strings alike.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (const std::string_view piece : pieces) joined += piece;
    return joined;
}

// Gives an errno as a lower-case Italian reason without a full stop; the public functions add the
// file's name and the stop. Only ENOENT depends on the action: when opening, the file itself is
// missing; when saving, its folder is; when making a folder, the folder that would contain it is.
// A code not listed falls back to its number and strerror's text, as in "errore di sistema N (…)".
std::string SystemReason(int error, Doing doing) {
    switch (error) {
        case ENOENT:
            if (doing == Doing::MakingFolder) return "la cartella che la deve contenere non esiste";
            return doing == Doing::Opening ? "il file non esiste" : "la cartella non esiste";
        case EEXIST:
            return "esiste già un file con questo nome";
        case ENOTDIR:
            return "una parte del percorso non è una cartella";
        case EACCES:
        case EPERM:
            return "permesso negato";
        case EROFS:
            return "il disco è di sola lettura";
        case ENOSPC:
            return "il disco è pieno";
        case EDQUOT:
            return "lo spazio concesso sul disco è esaurito";
        case EISDIR:
            return "è una cartella";
        case ENAMETOOLONG:
            return "il nome è troppo lungo";
        case ELOOP:
            return "il percorso contiene troppi collegamenti simbolici";
        case EFBIG:
            return "il file supera la dimensione concessa";
        case EIO:
            return "errore di lettura o scrittura sul disco";
        case EMFILE:
        case ENFILE:
            return "troppi file aperti";
        default:
            return "errore di sistema " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

// Reasons for the faults the file check tells by kind. Kind::System breaks out of the switch, so
// the errno in fault.error is explained through SystemReason instead.
std::string FaultReason(const io::FileFault& fault, Doing doing) {
    switch (fault.kind) {
        case io::FileFault::Kind::Folder:
            return "è una cartella, non un file";
        case io::FileFault::Kind::NotRegular:
            return "non è un file regolare (una pipe, un dispositivo o un socket)";
        case io::FileFault::Kind::TooLarge:
            // Decision: never save what opening would refuse (docs/decisions.md)
            if (doing == Doing::Saving)
                return "il file supererebbe " + SizeText(fault.limit) +
                       ", e calcolo non potrebbe riaprirlo";
            // The limit goes through SizeText, so a limit of 1048576 reads "il file supera 1 MiB".
            return "il file supera " + SizeText(fault.limit);
        case io::FileFault::Kind::BrokenLink:
            return "è un collegamento simbolico che non porta a un file";
        case io::FileFault::Kind::ReadOnly:
            return "è un file di sola lettura";
        case io::FileFault::Kind::HardLinked:
            return "il file ha anche altri nomi (collegamenti fisici), che il salvataggio "
                   "separerebbe da questo; salvarlo con un altro nome";
        case io::FileFault::Kind::OtherOwner:
            return "il file appartiene a un altro utente o gruppo, che il salvataggio non può "
                   "mantenere";
        case io::FileFault::Kind::System:
            break;
    }
    return SystemReason(fault.error, doing);
}

// An empty figure text would show as «», which is easy to miss, so it reads "(vuoto)" instead.
std::string Shown(std::string_view text) {
    return text.empty() ? "(vuoto)" : Joined({"«", text, "»"});
}

}  // namespace

std::string CannotOpenMessage(std::string_view path, const io::FileFault& fault) {
    return Joined({"Impossibile aprire «", path, "»: ", FaultReason(fault, Doing::Opening), "."});
}

std::string NotACalcoloMessage(std::string_view path, const Refusal& refusal) {
    const std::string where =
        refusal.line > 0 ? Joined({" (riga ", std::to_string(refusal.line), ")"}) : "";
    return Joined(
        {"Il file «", path, "» non è un calcolo valido", where, ": ", refusal.reason, "."});
}

std::string CannotSaveMessage(std::string_view path, const io::FileFault& fault) {
    return Joined({"Impossibile salvare «", path, "»: ", FaultReason(fault, Doing::Saving), "."});
}

// Any value other than TheOpenOne or TheReported gets the AnotherInput reason.
std::string PdfOverCalculationMessage(std::string_view pdf, Calculation which) {
    const std::string_view reason =
        which == Calculation::TheOpenOne    ? "è il file del calcolo aperto"
        : which == Calculation::TheReported ? "è il calcolo stesso"
                                            : "è un altro dei calcoli indicati";
    return Joined({"Impossibile salvare «", pdf, "»: ", reason, "."});
}

std::string SheetAlreadyWrittenMessage(std::string_view pdf) {
    return Joined({"Impossibile salvare «", pdf, "»: vi è già il foglio di un altro file."});
}

std::string CannotMakeFolderMessage(std::string_view path, int error) {
    return Joined({"Impossibile creare la cartella «", path,
                   "»: ", SystemReason(error, Doing::MakingFolder), "."});
}

// Uses the largest unit that divides the size exactly. For example, 1048576 is 1024·1024 with no
// remainder, giving "1 MiB"; 1536 is neither a whole MiB nor a whole KiB, giving "1536 byte"; 0
// fails both bounds, giving "0 byte".
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0)
        return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " byte";
}

// A disagreement belongs to the compartment when its field name starts with kCompartmentName.
// `compartment` is true when any disagreement does. `window` is true when at least one does not.
// Together they choose one of three sentences: only main-window figures, a mix of both, or
// compartment figures alone. An empty list picks the first sentence and adds no figure lines.
std::string FigureWarning(std::string_view path, const std::vector<Disagreement>& disagreements) {
    // The main window shows a file's figures as they are; the compartment's
    // window always shows its own.
    const auto ofCompartment = [](const Disagreement& d) {
        return d.field.starts_with(kCompartmentName);
    };
    const bool compartment = std::any_of(disagreements.begin(), disagreements.end(), ofCompartment);
    const bool window = !std::all_of(disagreements.begin(), disagreements.end(), ofCompartment);
    const std::string_view shown =
        !compartment ? "sono mostrate come nel file"
        : window     ? "sono mostrate come nel file, quelle del compartimento ricalcolate"
                     : "quelle del compartimento sono mostrate ricalcolate";
    std::string warning = Joined({"Il file «", path,
                                  "» contiene cifre diverse da quelle ricalcolate dagli altri "
                                  "campi; ",
                                  shown, "."});
    // Adds one line per disagreement, after a newline and in the vector's order, each labelled
    // through FigureLabel.
    for (const Disagreement& d : disagreements)
        warning += Joined({"\n", FigureLabel(d.field), ": nel file ", Shown(d.inFile),
                           ", ricalcolato ", Shown(d.recomputed), "."});
    return warning;
}

}  // namespace document
