// SPDX-License-Identifier: MIT
#include "io/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "io/Descriptor.h"

namespace io {

namespace {

// The default reads errno at the call, so it must come right after the failing call, before
// anything else can change errno.
FileFault SystemFault(int error = errno) {
    return {FileFault::Kind::System, error};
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
    // One byte more than the limit tells a file over the limit from one of exactly the limit; a
    // claimed size of 0 still gives a one-byte buffer to start.
    std::string bytes(std::min(claimed, limit) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        // A full buffer doubles, capped at limit + 1. For example, limit 10 and claimed 0: 1, 2,
        // 4, 8, 11; with 11 filled the loop stops and TooLarge follows.
        if (filled == bytes.size()) {
            if (filled > limit) break;
            bytes.resize(std::min(2 * filled, limit + 1));
        }
        const ssize_t got = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            // A read interrupted by a signal is retried, not reported.
            if (errno == EINTR) continue;
            return SystemFault();
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit) return FileFault{FileFault::Kind::TooLarge, 0, limit};
    // Drops the spare byte and any unused tail.
    bytes.resize(filled);
    return bytes;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat status {};
    // stat follows links, so a dangling link gives nothing.
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace io
