// SPDX-License-Identifier: MIT
#include "avi/ClipFile.h"

#include <variant>

#include "avi/CannotOpenAvi.h"
#include "io/FileBytes.h"

namespace avi {

std::vector<std::uint8_t> ReadClipFile(const std::string& path) {
    // The same safe reading as a saved calculation's: opened without
    // blocking, checked before anything is read, never read past the limit.
    auto read = io::ReadRegularFile(path, MaxClipFileBytes);
    if (const auto* bytes = std::get_if<std::string>(&read)) return {bytes->begin(), bytes->end()};
    const io::FileFault fault = std::get<io::FileFault>(read);
    switch (fault.kind) {
        case io::FileFault::Kind::TooLarge:
            throw CannotOpenAvi(AviError::FileTooLarge);
        case io::FileFault::Kind::Folder:
            throw CannotOpenAvi(AviError::NotRegularFile);
        case io::FileFault::Kind::NotRegular:
            // A socket is told by the open call that failed on it.
            throw CannotOpenAvi(fault.error != 0 ? AviError::Unreadable : AviError::NotRegularFile);
        case io::FileFault::Kind::System:
        case io::FileFault::Kind::BrokenLink:  // faults of saving, not of reading
        case io::FileFault::Kind::ReadOnly:
        case io::FileFault::Kind::HardLinked:
        case io::FileFault::Kind::OtherOwner:
            break;
    }
    throw CannotOpenAvi(AviError::Unreadable);
}

}  // namespace avi
