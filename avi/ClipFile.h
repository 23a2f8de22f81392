// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace avi {

// A flame clip is a few kilobytes; a file far beyond any clip is refused
// rather than read whole into memory.
inline constexpr std::size_t MaxClipFileBytes = std::size_t{64} * 1024 * 1024;

// The bytes of the clip file at `path` (links followed), for ReadAviClip.
// Only a regular file is read: a pipe, a device, a socket or a folder is
// refused at once, without waiting for a writer or reading an endless stream,
// and no more than MaxClipFileBytes + 1 bytes are ever read, whatever size
// the file claims (files under /proc claim 0). Throws CannotOpenAvi:
//   a regular file of 1,000 bytes         -> its 1,000 bytes
//   a named pipe, /dev/zero, a folder     -> throws (NotRegularFile)
//   a file of MaxClipFileBytes + 1 bytes  -> throws (FileTooLarge)
//   a missing or unreadable file, a socket -> throws (Unreadable)
std::vector<std::uint8_t> ReadClipFile(const std::string& path);

}  // namespace avi
