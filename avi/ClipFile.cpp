// SPDX-License-Identifier: MIT
#include "avi/ClipFile.h"

#include <variant>

#include "avi/CannotOpenAvi.h"
#include "document/FileBytes.h"

namespace avi {

std::vector<std::uint8_t> ReadClipFile(const std::string& path) {
    // The same safe reading as a saved calculation's: opened without
    // blocking, checked before anything is read, never read past the limit.
    auto read = document::ReadRegularFile(path, MaxClipFileBytes);
    if (const auto* bytes = std::get_if<std::string>(&read)) return {bytes->begin(), bytes->end()};
    const document::FileFault fault = std::get<document::FileFault>(read);
    switch (fault.kind) {
        case document::FileFault::Kind::TooLarge:
            throw CannotOpenAvi(AviError::FileTooLarge);
        case document::FileFault::Kind::Folder:
            throw CannotOpenAvi(AviError::NotRegularFile);
        case document::FileFault::Kind::NotRegular:
            // A socket is told by the open call that failed on it.
            throw CannotOpenAvi(fault.error != 0 ? AviError::Unreadable : AviError::NotRegularFile);
        case document::FileFault::Kind::System:
        case document::FileFault::Kind::BrokenLink:  // faults of saving, not of reading
        case document::FileFault::Kind::ReadOnly:
        case document::FileFault::Kind::HardLinked:
        case document::FileFault::Kind::OtherOwner:
            break;
    }
    throw CannotOpenAvi(AviError::Unreadable);
}

}  // namespace avi
