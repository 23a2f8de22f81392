// SPDX-License-Identifier: MIT
#include "document/CalcoloMessages.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace document {

namespace {

enum class Doing { Opening, Saving };

std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (const std::string_view piece : pieces) joined += piece;
    return joined;
}

std::string SystemReason(int error, Doing doing) {
    switch (error) {
        case ENOENT:
            return doing == Doing::Opening ? "il file non esiste" : "la cartella non esiste";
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
        case EIO:
            return "errore di lettura o scrittura sul disco";
        case EMFILE:
        case ENFILE:
            return "troppi file aperti";
        default:
            return "errore di sistema " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

std::string FaultReason(const FileFault& fault, Doing doing) {
    switch (fault.kind) {
        case FileFault::Kind::Folder:
            return "è una cartella, non un file";
        case FileFault::Kind::NotRegular:
            return "non è un file regolare (una pipe, un dispositivo o un socket)";
        case FileFault::Kind::TooLarge:
            return "il file supera 1 MiB";
        case FileFault::Kind::System:
            break;
    }
    return SystemReason(fault.error, doing);
}

std::string Shown(std::string_view text) {
    return text.empty() ? "(vuoto)" : Joined({"«", text, "»"});
}

}  // namespace

std::string CannotOpenMessage(std::string_view path, const FileFault& fault) {
    return Joined({"Impossibile aprire «", path, "»: ", FaultReason(fault, Doing::Opening), "."});
}

std::string NotACalcoloMessage(std::string_view path, const Refusal& refusal) {
    const std::string where =
        refusal.line > 0 ? Joined({" (riga ", std::to_string(refusal.line), ")"}) : "";
    return Joined(
        {"Il file «", path, "» non è un calcolo valido", where, ": ", refusal.reason, "."});
}

std::string CannotSaveMessage(std::string_view path, const FileFault& fault) {
    return Joined({"Impossibile salvare «", path, "»: ", FaultReason(fault, Doing::Saving), "."});
}

std::string FigureWarning(std::string_view path, const std::vector<Disagreement>& disagreements) {
    std::string warning = Joined({"Il file «", path,
                                  "» contiene cifre diverse da quelle ricalcolate dagli altri "
                                  "campi; sono mostrate come nel file."});
    for (const Disagreement& d : disagreements)
        warning += Joined({"\n", FigureLabel(d.field), ": nel file ", Shown(d.inFile),
                           ", ricalcolato ", Shown(d.recomputed), "."});
    return warning;
}

}  // namespace document
