#include "platform/picture_changes.h"

#include <algorithm>
#include <cstring>

namespace rotolamento {
namespace {

// Eight pixels at a time from either end, then one at a time: rows differ in a few places.
std::uint64_t Word(const std::uint8_t* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

int FirstDifference(const std::uint8_t* a, const std::uint8_t* b, int count) {
  int i = 0;
  while (i + 8 <= count && Word(a + i) == Word(b + i)) i += 8;
  while (i < count && a[i] == b[i]) ++i;
  return i;
}

int LastDifference(const std::uint8_t* a, const std::uint8_t* b, int count) {
  int i = count;
  while (i >= 8 && Word(a + i - 8) == Word(b + i - 8)) i -= 8;
  while (i > 0 && a[i - 1] == b[i - 1]) --i;
  return i - 1;
}

}  // namespace

PictureChange PictureChanges::Take(const FrameView& frame) {
  PictureChange change;
  const bool text = frame.pixels == nullptr;
  const int width = std::max(frame.width, 0);
  const int height = std::max(frame.height, 0);
  const auto row = static_cast<std::size_t>(width);
  if (!valid_ || text != text_ || width != width_ || height != height_ || (!text && frame.palette != palette_)) {
    valid_ = true;
    text_ = text;
    width_ = width;
    height_ = height;
    palette_ = frame.palette;
    if (text) {
      pixels_.clear();
    } else {
      pixels_.assign(frame.pixels, frame.pixels + row * static_cast<std::size_t>(height));
    }
    change.whole = true;
    return change;
  }
  if (text) return change;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = frame.pixels + static_cast<std::size_t>(y) * row;
    std::uint8_t* kept = pixels_.data() + static_cast<std::size_t>(y) * row;
    if (std::memcmp(in, kept, row) == 0) continue;
    // The row's first and last differing pixels: memcmp found there is one.
    const int left = FirstDifference(in, kept, width);
    const int right = LastDifference(in, kept, width);
    std::memcpy(kept + left, in + left, static_cast<std::size_t>(right + 1 - left));
    if (!change.bands.empty() && y - change.bands.back().end < kJoinedGap) {
      RowBand& band = change.bands.back();
      band.end = y + 1;
      band.left = std::min(band.left, left);
      band.right = std::max(band.right, right + 1);
    } else {
      change.bands.push_back({y, y + 1, left, right + 1});
    }
  }
  return change;
}

}  // namespace rotolamento
