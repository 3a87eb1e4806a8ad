// Pictures written as PNG files: headless snapshots and window screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"

namespace rotolamento {

// RGB pixels of a frame through its palette, `out_height` rows: each output row shows the
// source row that falls on it, so 350 rows can be shown as 480 the way a monitor stretches them.
std::vector<std::uint8_t> FrameToRgb(const FrameView& frame, int out_height);

enum class Overwrite { kAllowed, kRefused };
// False when the file cannot be written (or exists and overwriting is refused).
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              Overwrite overwrite);

}  // namespace rotolamento
