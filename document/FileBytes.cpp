// SPDX-License-Identifier: MIT
#include "document/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace document {

namespace {

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

    // Closes now, to see the error a delayed write may report only here.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

FileFault SystemFault(int error = errno) {
    return {FileFault::Kind::System, error};
}

// The file a path names once its links are followed; the path itself when it
// names nothing yet.
std::string Resolved(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

// A new, empty file in the folder, for writing; its name in `name`.
int CreateTemporary(const std::string& folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.calcolo-" + UniqueSuffix() + ".tmp";
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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

// The rename is only durable once the folder's entry is on the disk. Some
// file systems cannot flush a folder; the file is whole either way, so this
// is done where it can be and never fails the save.
void FlushFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

// Writes, flushes and closes the temporary file; the errno of a failure.
std::optional<FileFault> FillTemporary(Descriptor& fd, const std::string& target,
                                       std::string_view bytes) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd.Get(), old.st_mode & 07777);  // best kept; a failure harms no data
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0) return SystemFault();
    if (!fd.Close()) return SystemFault();
    return std::nullopt;
}

}  // namespace

std::variant<std::string, FileFault> ReadRegularFile(const std::string& path, std::size_t limit) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) {
        // A socket cannot be opened at all.
        if (errno == ENXIO) return FileFault{FileFault::Kind::NotRegular, errno};
        return SystemFault();
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) return SystemFault();
    if (S_ISDIR(status.st_mode)) return FileFault{FileFault::Kind::Folder, 0};
    if (!S_ISREG(status.st_mode)) return FileFault{FileFault::Kind::NotRegular, 0};
    // The size is only a hint: the file may grow while it is read.
    const auto claimed = static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 0);
    std::string bytes(std::min(claimed, limit) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > limit) break;
            bytes.resize(std::min(2 * filled, limit + 1));
        }
        const ssize_t got = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return SystemFault();
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit) return FileFault{FileFault::Kind::TooLarge, 0};
    bytes.resize(filled);
    return bytes;
}

std::optional<FileFault> ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = Resolved(path);
    const std::string folder = FolderOf(target);
    std::string temporary;
    Descriptor fd(CreateTemporary(folder, temporary));
    if (!fd.Valid()) return SystemFault();
    std::optional<FileFault> fault = FillTemporary(fd, target, bytes);
    if (!fault && ::rename(temporary.c_str(), target.c_str()) != 0) fault = SystemFault();
    if (fault) {
        ::unlink(temporary.c_str());
        return fault;
    }
    FlushFolder(folder);
    return std::nullopt;
}

}  // namespace document
