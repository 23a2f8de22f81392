// SPDX-License-Identifier: MIT
#include "document/CalcoloFile.h"

#include "document/CalcoloMessages.h"
#include "io/FileBytes.h"

namespace document {

std::variant<CalcoloFile, FileError> OpenCalcoloFile(const std::string& path) {
    // Reading is capped at kMaxCalcoloBytes, so an oversized file comes back as a FileFault before
    // any parsing.
    std::variant<std::string, io::FileFault> bytes = io::ReadRegularFile(path, kMaxCalcoloBytes);
    if (const auto* fault = std::get_if<io::FileFault>(&bytes))
        return FileError{CannotOpenMessage(path, *fault)};
    // ReadCalcolo's refusal carries the line it concerns, and NotACalcoloMessage puts that line
    // into the sentence.
    CalcoloReading reading = ReadCalcolo(std::get<std::string>(bytes));
    if (const auto* refusal = std::get_if<Refusal>(&reading))
        return FileError{NotACalcoloMessage(path, *refusal)};
    return std::get<CalcoloFile>(std::move(reading));
}

std::optional<FileError> SaveCalcoloFile(const std::string& path, const Snapshot& snapshot,
                                         fireload::NumberSeparators separators) {
    const std::string bytes = WriteCalcolo(snapshot, separators);
    // Decision: never save what opening would refuse (docs/decisions.md)
    if (bytes.size() > kMaxCalcoloBytes)
        return FileError{
            CannotSaveMessage(path, {io::FileFault::Kind::TooLarge, 0, kMaxCalcoloBytes})};
    if (std::optional<io::FileFault> fault = io::ReplaceFile(path, bytes))
        return FileError{CannotSaveMessage(path, *fault)};
    return std::nullopt;
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    // Only '/' separates components; the name is whatever follows the last one.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // An empty name, as with a path that is empty or ends in '/', or a name holding any dot, even
    // a leading one, keeps the path unchanged.
    if (name.empty() || name.find('.') != std::string_view::npos) return std::string(path);
    return std::string(path) + std::string(extension);
}

std::string WithCalcoloExtension(std::string_view path) {
    return WithExtension(path, ".calcolo");
}

}  // namespace document
