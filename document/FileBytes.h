// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Whole small files read and replaced safely (POSIX). Only the operating
// system's error numbers come out; the messages for people are made in
// CalcoloMessages.h.
namespace document {

struct FileFault {
    enum class Kind {
        System,      // a call failed; `error` holds its errno
        Folder,      // the path names a folder
        NotRegular,  // a pipe, a device or a socket
        TooLarge,    // more bytes than the limit
    };
    Kind kind = Kind::System;
    int error = 0;

    friend bool operator==(const FileFault&, const FileFault&) = default;
};

// The bytes of the regular file at `path` (links followed), when it holds at
// most `limit`. It is opened without blocking and checked before anything is
// read, so a pipe or a device is refused at once instead of waiting for a
// writer; and at most limit + 1 bytes are read, whatever size the file claims.
std::variant<std::string, FileFault> ReadRegularFile(const std::string& path, std::size_t limit);

// Replaces the file at `path` by `bytes` so that it is, at any moment and
// after a crash, either the old file whole or the new one whole: the bytes
// go to a new file in the same folder, reach the disk, and are renamed over
// the old one. A link is followed, so the file it names is replaced and the
// link stays. The new file keeps the old one's permissions (a file made
// afresh gets the process's usual ones). On a failure the temporary file is
// removed and the old one is untouched. Nothing when all went well.
std::optional<FileFault> ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace document
