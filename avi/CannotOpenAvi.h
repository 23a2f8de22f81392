// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string_view>

namespace avi {

// Why a file was refused. The user only ever sees "Cannot open AVI"; the
// reason is there so that tests and logs can tell one refusal from another.
enum class AviError {
    NotRiffAvi,         // the file does not start with "RIFF" ... "AVI "
    BrokenChunk,        // a chunk (or the RIFF itself) runs past its parent or the file
    MissingHeader,      // no hdrl, avih, strl, strh, strf or movi, or one too short for its fields
    AudioStream,        // the clip has sound: only silent clips play
    ExtraStream,        // a second stream of any kind
    NoVideoStream,      // the clip's one stream is not video ('vids')
    UnsupportedFormat,  // a compression or bit depth not listed in AviClip.h, or a bad palette
    BadDimensions,      // a side of 0, or a frame beyond the size limits in AviClip.h
    PaletteChange,      // a palette-change chunk ('00pc')
    TooFewFrames,       // fewer frame chunks than the main header counts, or a count of 0
    BadIndex,           // idx1 names no frame chunk, or is not made of 16-byte entries
    OverlappingChunks,  // idx1 names one frame chunk twice
    ShortFrame,         // an uncompressed frame shorter than its rows
    BadRle,             // an RLE frame writing outside the frame or not ending with end of bitmap
    Unreadable,         // the file cannot be opened or read
    NotRegularFile,     // a pipe, a device, a socket or a folder: never read
    FileTooLarge,       // a file past ClipFile.h's limit: never read whole
    LargerThanWindow,   // frames larger than the window the player stands in could show
};

// The refusal of a clip. what() is always "Cannot open AVI", the text the
// error box shows; Reason() tells why.
class CannotOpenAvi : public std::runtime_error {
public:
    explicit CannotOpenAvi(AviError reason);
    AviError Reason() const noexcept { return reason_; }

private:
    AviError reason_;
};

}  // namespace avi
