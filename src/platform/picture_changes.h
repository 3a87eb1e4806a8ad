// What changed between the picture on the screen and the next one, in bands of picture rows:
// a window or a page redraws, converts and sends to the display only those, and nothing at all
// for the same picture drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host.h"
#include "platform/palette.h"

namespace rotolamento {

// Picture rows [first, end), changed only in columns [left, right).
struct RowBand {
  int first = 0;
  int end = 0;
  int left = 0;
  int right = 0;
};

struct PictureChange {
  bool whole = false;          // another size, palette or mode: everything is new
  std::vector<RowBand> bands;  // otherwise where the rows differ, top to bottom
  bool Any() const { return whole || !bands.empty(); }
};

class PictureChanges {
 public:
  // Unchanged rows fewer than this between two changed ones join them in one band: one
  // rectangle for the display costs more than a few rows drawn again.
  static constexpr int kJoinedGap = 8;

  // How `frame` differs from the picture taken last, which it then becomes.
  PictureChange Take(const FrameView& frame);
  // The next picture counts as wholly new.
  void Forget() { valid_ = false; }

 private:
  bool valid_ = false;
  bool text_ = false;
  int width_ = 0;
  int height_ = 0;
  Palette palette_{};
  std::vector<std::uint8_t> pixels_;
};

}  // namespace rotolamento
