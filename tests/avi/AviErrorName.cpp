// SPDX-License-Identifier: MIT
#include "tests/avi/AviErrorName.h"

namespace avi {

// Gives each AviError enumerator's own name, spelled as in the enum. The returned views refer to
// string literals, which last for the whole program, so callers may keep them.
std::string_view AviErrorName(AviError reason) {
    // Every case returns, so control leaves the switch only for a value outside the listed
    // enumerators, such as one cast from an integer.
    switch (reason) {
        case AviError::NotRiffAvi:
            return "NotRiffAvi";
        case AviError::BrokenChunk:
            return "BrokenChunk";
        case AviError::MissingHeader:
            return "MissingHeader";
        case AviError::AudioStream:
            return "AudioStream";
        case AviError::ExtraStream:
            return "ExtraStream";
        case AviError::NoVideoStream:
            return "NoVideoStream";
        case AviError::UnsupportedFormat:
            return "UnsupportedFormat";
        case AviError::BadDimensions:
            return "BadDimensions";
        case AviError::PaletteChange:
            return "PaletteChange";
        case AviError::TooFewFrames:
            return "TooFewFrames";
        case AviError::BadIndex:
            return "BadIndex";
        case AviError::OverlappingChunks:
            return "OverlappingChunks";
        case AviError::ShortFrame:
            return "ShortFrame";
        case AviError::BadRle:
            return "BadRle";
        case AviError::Unreadable:
            return "Unreadable";
        case AviError::NotRegularFile:
            return "NotRegularFile";
        case AviError::FileTooLarge:
            return "FileTooLarge";
        case AviError::LargerThanWindow:
            return "LargerThanWindow";
    }
    // Fallback for any value that no case matched.
    return "Unknown";
}

}  // namespace avi
