// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// io: whole small files read and replaced safely (POSIX), for the clip
// reader (avi/) and the saved calculation and its sheet (document/, report/).
// Only the operating system's error numbers and the kinds of refusal come
// out; each user words its own messages (document/CalcoloMessages.h).
namespace io {

struct FileFault {
    enum class Kind {
        System,      // a call failed; `error` holds its errno
        Folder,      // the path names a folder
        NotRegular,  // a pipe, a device or a socket
        TooLarge,    // more bytes than `limit`
        BrokenLink,  // a symbolic link that leads to no file: dangling, or a loop
        ReadOnly,    // a file the process may not write
        HardLinked,  // a file with other names, which replacing it would part from it
        OtherOwner,  // a file whose owner or group the process cannot give the new one
    };
    Kind kind = Kind::System;
    int error = 0;
    std::size_t limit = 0;  // TooLarge: the limit that was passed

    friend bool operator==(const FileFault&, const FileFault&) = default;
};

// The bytes of the regular file at `path` (links followed), when it holds at
// most `limit`. It is opened without blocking and checked before anything is
// read, so a pipe or a device is refused at once instead of waiting for a
// writer; and at most limit + 1 bytes are read, whatever size the file claims.
std::variant<std::string, FileFault> ReadRegularFile(const std::string& path, std::size_t limit);

// For tests: called with the temporary file's descriptor just after it is
// made, and again once the bytes are in it but before it is given its final
// mode, so that a test sees what other users could see at those moments.
enum class TemporaryStep { Created, Written };
using TemporaryObserver = void (*)(TemporaryStep step, int fd);

// Replaces the file at `path` by `bytes` so that it is, at any moment and
// after a crash, either the old file whole or the new one whole: the bytes
// go to a new file in the same folder, reach the disk, and are renamed over
// the old one. Nothing is written, and a fault comes back, when `path` is
//   a folder                           -> System, EISDIR
//   a pipe, a device or a socket       -> NotRegular
//   a link to nothing, or a link loop  -> BrokenLink
//   a file the process may not write   -> ReadOnly (even where the folder would let it rename)
//   a file with another hard link      -> HardLinked
// A link is followed: the file it names is replaced and the link stays.
// The temporary file is made with mode 0600, so that nobody else reads it
// while it is written, and given the old file's owner and group at once
// (OtherOwner, and no save, where the process may not give them) and the
// old file's mode without setuid and setgid once written; a file made
// afresh gets 0666 less the umask. Everything is done by name inside the
// folder, through a descriptor of it, so that a path the system accepts is
// never made longer. On any failure the temporary file is removed and the
// old one is untouched. Nothing when all went well.
std::optional<FileFault> ReplaceFile(const std::string& path, std::string_view bytes,
                                     TemporaryObserver observer = nullptr);

// What tells two names of one file from two files: its device and inode.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file `path` names, links followed; nothing when it
// names none (or cannot be looked at).
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace io
