// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "avi/RiffChunk.h"

namespace avi {

// Finds the clip's frames in play order, the first `totalFrames` of them.
//
// The 'movi' list is always walked in full, into its 'rec ' lists too: every
// chunk must lie inside its parent, and a palette change ('00pc') anywhere
// refuses the clip. Frame chunks are '00db' and '00dc'; other chunks are
// skipped. With an 'idx1' chunk the frames are the index's frame entries in
// index order, each of which must name a frame chunk found by the walk, with
// its code and size, at most once (offsets are taken from the 'movi' code,
// or from the start of the file when the first frame entry only fits that
// way). Without one, they are the walk's frame chunks in file order.
// Throws CannotOpenAvi: BrokenChunk, PaletteChange, BadIndex,
// OverlappingChunks, TooFewFrames (fewer than totalFrames, or none asked).
std::vector<RiffChunk> FindFrameChunks(std::span<const std::uint8_t> bytes, const RiffChunk& movi,
                                       const std::optional<RiffChunk>& idx1,
                                       std::uint32_t totalFrames);

}  // namespace avi
