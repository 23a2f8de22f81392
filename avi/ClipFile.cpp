// SPDX-License-Identifier: MIT
#include "avi/ClipFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "avi/CannotOpenAvi.h"

namespace avi {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::vector<std::uint8_t> ReadClipFile(const std::string& path) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a
    // writer. The type is checked on the open file itself, so nothing can be
    // swapped in between a check and the open.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) throw CannotOpenAvi(AviError::Unreadable);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw CannotOpenAvi(AviError::Unreadable);
    // Decision: clips that are no regular file are refused (docs/decisions.md)
    if (!S_ISREG(status.st_mode)) throw CannotOpenAvi(AviError::NotRegularFile);
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > MaxClipFileBytes)
        throw CannotOpenAvi(AviError::FileTooLarge);

    // One byte past the limit tells a file that grew, or claimed less than
    // it holds, from one that fits.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > MaxClipFileBytes) throw CannotOpenAvi(AviError::FileTooLarge);
            bytes.resize(std::min(MaxClipFileBytes + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw CannotOpenAvi(AviError::Unreadable);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace avi
