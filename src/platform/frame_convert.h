// The page on view as 32-bit pixels, for hosts that show it through a true-colour surface.
// Hot: a window converts every new frame, so the x86 builds carry vector paths chosen at
// run time; every path gives exactly the same pixels as the plain one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host.h"
#include "platform/palette.h"

namespace rotolamento {

// ARGB8888 words: alpha in the top byte, blue in the bottom one (B, G, R, A in memory on a
// little-endian machine).
using ArgbPalette = std::array<std::uint32_t, 16>;

ArgbPalette ToArgb(const Palette& palette);

// The page row a picture `shown_height` rows high shows in its row `row`: every host and file
// stretches the 640x350 mode to 4:3 this way, as a monitor does.
inline int SourceRowShownAt(int row, int source_height, int shown_height) { return row * source_height / shown_height; }

enum class ConvertPath { kScalar, kSsse3, kAvx2 };

// The paths this machine can run, the plain one first.
std::vector<ConvertPath> AvailableConvertPaths();
// The fastest of them.
ConvertPath BestConvertPath();
const char* ConvertPathName(ConvertPath path);

// out[i] = palette[indices[i] & 15] for `count` pixels, through the given path, which must be
// available. Neither pointer needs any alignment.
void IndicesToArgb(const std::uint8_t* indices, std::size_t count, const ArgbPalette& palette, std::uint32_t* out,
                   ConvertPath path);
void IndicesToArgb(const std::uint8_t* indices, std::size_t count, const ArgbPalette& palette, std::uint32_t* out);

// The whole frame, row by row, into a surface whose rows are `pitch_bytes` apart (at least
// width * 4, a multiple of 4). Nothing is written for a text-mode frame.
void FrameToArgb(const FrameView& frame, void* out, std::size_t pitch_bytes);

}  // namespace rotolamento
