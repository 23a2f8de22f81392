// SPDX-License-Identifier: MIT
// ReplaceFile (FileBytes.h): the one atomic save of a .calcolo file and of
// an exported PDF.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

#include "io/Descriptor.h"
#include "io/FileBytes.h"

namespace io {

namespace {

// Linux follows at most 40 links in a path; more is taken for a loop.
constexpr int kMaxLinks = 40;

FileFault SystemFault(int error = errno) {
    return {FileFault::Kind::System, error};
}

struct PathParts {
    std::string folder;
    std::string name;  // empty when the path ends in '/'
};

//   "a" -> {".", "a"}    "d/a" -> {"d", "a"}    "/a" -> {"/", "a"}    "d/" -> {"d", ""}
PathParts Split(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {".", std::string(path)};
    return {std::string(slash == 0 ? "/" : path.substr(0, slash)),
            std::string(path.substr(slash + 1))};
}

// The folder `path` names, relative to `at`, opened to work in by name.
int OpenFolder(int at, const std::string& path) {
    const int fd = ::openat(at, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
    // A folder one may write and search but not list still takes a save.
    if (fd < 0 && errno == EACCES)
        return ::openat(at, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
    return fd;
}

// The entry a save replaces: the folder it is in, its name there, and its
// status when it exists.
struct Target {
    Descriptor folder;
    std::string name;
    std::optional<struct stat> status;
};

// A link whose text cannot be followed to an entry leads to no file.
bool LeadsNowhere(int error) {
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

// Follows the links from `path` to the entry to replace. Each link's text is
// taken relative to the folder the link is in, never joined to a longer path.
std::variant<Target, FileFault> FindTarget(const std::string& path) {
    if (path.empty()) return SystemFault(ENOENT);
    PathParts parts = Split(path);
    Target target{Descriptor(OpenFolder(AT_FDCWD, parts.folder)), std::move(parts.name), {}};
    int folderError = errno;
    for (int links = 0;; ++links) {
        // Past the first name, what cannot be found means a link to nothing.
        const auto lost = [&](int error) -> FileFault {
            if (links > 0 && LeadsNowhere(error)) return {FileFault::Kind::BrokenLink};
            return SystemFault(error);
        };
        if (!target.folder.Valid()) return lost(folderError);
        if (target.name.empty()) return SystemFault(EISDIR);
        struct stat status {};
        if (::fstatat(target.folder.Get(), target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) !=
            0) {
            if (links == 0 && errno == ENOENT) return target;  // a new file
            return lost(errno);
        }
        if (!S_ISLNK(status.st_mode)) {
            target.status = status;
            return target;
        }
        if (links == kMaxLinks) return lost(ELOOP);
        std::string text(PATH_MAX, '\0');
        const ssize_t length =
            ::readlinkat(target.folder.Get(), target.name.c_str(), text.data(), text.size());
        if (length < 0) return SystemFault();
        if (static_cast<std::size_t>(length) == text.size()) return SystemFault(ENAMETOOLONG);
        text.resize(static_cast<std::size_t>(length));
        parts = Split(text);
        const int next =
            OpenFolder(text.starts_with('/') ? AT_FDCWD : target.folder.Get(), parts.folder);
        folderError = errno;
        target.folder = Descriptor(next);
        target.name = std::move(parts.name);
    }
}

// Why an existing entry may not be replaced, before anything is written.
// Decision: a save replaces a regular file or makes one, and nothing else (docs/decisions.md)
std::optional<FileFault> Refusal(const Target& target) {
    if (!target.status) return std::nullopt;
    const mode_t mode = target.status->st_mode;
    if (S_ISDIR(mode)) return SystemFault(EISDIR);
    if (!S_ISREG(mode)) return FileFault{FileFault::Kind::NotRegular};
    // The folder's permission would let the rename through; the file's own says no.
    if (::faccessat(target.folder.Get(), target.name.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == EACCES ? FileFault{FileFault::Kind::ReadOnly} : SystemFault();
    // Decision: a hard-linked file is not saved (docs/decisions.md)
    if (target.status->st_nlink > 1) return FileFault{FileFault::Kind::HardLinked};
    return std::nullopt;
}

// Eight letters that differ from call to call and from process to process;
// O_EXCL makes the name unique, these only make a clash unlikely.
std::string UniqueSuffix() {
    static unsigned long long counter = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) ^
                             (static_cast<unsigned long long>(now.tv_sec) << 20) ^
                             (static_cast<unsigned long long>(::getpid()) << 40) ^ ++counter;
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int i = 0; i < 8; ++i) {
        mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
        suffix += kLetters[(mix >> 33) % kLetters.size()];
    }
    return suffix;
}

// A new, empty file in the folder that only its owner may read; its name,
// a short one whatever the path's length, in `name`.
int CreateTemporary(int folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".calcolo-" + UniqueSuffix() + ".tmp";
        const int fd = ::openat(folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The old file's owner and group, where the new file's differ: root may give
// any, a user only a group of theirs; a file that would change hands is not
// saved.
// Decision: a save keeps the file its owner's, and asks the file's own permission
// (docs/decisions.md)
std::optional<FileFault> KeepOwner(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return SystemFault();
    const auto owner = made.st_uid == old.st_uid ? static_cast<uid_t>(-1) : old.st_uid;
    const auto group = made.st_gid == old.st_gid ? static_cast<gid_t>(-1) : old.st_gid;
    if (owner == static_cast<uid_t>(-1) && group == static_cast<gid_t>(-1)) return std::nullopt;
    if (::fchown(fd, owner, group) == 0) return std::nullopt;
    return errno == EPERM ? FileFault{FileFault::Kind::OtherOwner} : SystemFault();
}

// The umask, read without changing it where Linux tells it: another thread
// making a file meanwhile would get no umask at all.
mode_t CurrentUmask() {
    const auto status = ReadRegularFile("/proc/self/status", 1 << 16);
    if (const auto* text = std::get_if<std::string>(&status)) {
        const std::size_t at = text->find("\nUmask:");
        if (at != std::string::npos)
            return static_cast<mode_t>(std::strtoul(text->c_str() + at + 7, nullptr, 8));
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

mode_t FinalMode(const Target& target) {
    if (!target.status) return 0666 & ~CurrentUmask();
    return target.status->st_mode & 07777 & ~(S_ISUID | S_ISGID);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Owner, bytes, mode, in this order: the bytes are only ever readable by the
// old file's owner until the mode is given, and giving the owner afterwards
// would clear no bit the mode set.
std::optional<FileFault> FillTemporary(Descriptor& fd, const Target& target, std::string_view bytes,
                                       TemporaryObserver observer) {
    if (observer) observer(TemporaryStep::Created, fd.Get());
    if (target.status)
        if (auto fault = KeepOwner(fd.Get(), *target.status)) return fault;
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0) return SystemFault();
    if (observer) observer(TemporaryStep::Written, fd.Get());
    if (::fchmod(fd.Get(), FinalMode(target)) != 0) return SystemFault();
    if (!fd.Close()) return SystemFault();
    return std::nullopt;
}

}  // namespace

std::optional<FileFault> ReplaceFile(const std::string& path, std::string_view bytes,
                                     TemporaryObserver observer) {
    auto found = FindTarget(path);
    if (const auto* fault = std::get_if<FileFault>(&found)) return *fault;
    const Target& target = std::get<Target>(found);
    if (auto refusal = Refusal(target)) return refusal;
    const int folder = target.folder.Get();
    std::string temporary;
    Descriptor fd(CreateTemporary(folder, temporary));
    if (!fd.Valid()) return SystemFault();
    std::optional<FileFault> fault = FillTemporary(fd, target, bytes, observer);
    if (!fault && ::renameat(folder, temporary.c_str(), folder, target.name.c_str()) != 0)
        fault = SystemFault();
    if (fault) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return fault;
    }
    // The rename is only durable once the folder's entry is on the disk. Some
    // file systems cannot flush a folder; the file is whole either way, so
    // this never fails the save.
    ::fsync(folder);
    return std::nullopt;
}

}  // namespace io
