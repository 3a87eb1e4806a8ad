// The recorded screen positions of the chosen point, in recording order.
//
// Positions are kept in blocks that are given back all at once. Beside them the list keeps
// one bit for each pixel of the screen, set while a position lies on it, so that drawing
// the whole path costs as much as the pixels it covers, not as the time it has been
// recording, and how many positions lie on each pixel, so that taking positions back costs
// as many steps as the positions taken: the same picture, at a bounded cost per frame, for
// 4 bytes a position and a fixed 900 KB.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics.h"

namespace rotolamento {

// One recorded position, in screen pixels.
using TrajectoryNode = PixelPoint;

class RecordedPath {
 public:
  // The screen the positions are drawn on.
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 350;
  // About two days of recording at the fastest pace, 64 MiB.
  static constexpr std::size_t kMaxPositions = std::size_t{1} << 24;

  RecordedPath() = default;
  // A path that takes at most `max_positions`.
  explicit RecordedPath(std::size_t max_positions) : max_positions_(max_positions) {}
  RecordedPath(const RecordedPath&) = delete;
  RecordedPath& operator=(const RecordedPath&) = delete;

  // Appends a position; false when no storage could be had for it, in which case nothing
  // changes and the list stays drawable.
  bool Append(TrajectoryNode node);
  // Gives back all storage; the list is empty afterwards.
  void Clear();
  // Takes the path back to its first `size` positions, as if the later ones had not been
  // appended yet; they stay stored, and a later ResizeTo brings them back, until an Append
  // of another position replaces them (appending the one stored next keeps them). A size beyond what is stored stops at
  // it. Either way it costs a pass over the positions taken back or brought back.
  void ResizeTo(std::size_t size);

  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  // Storage is held from the first position of an empty list until it is cleared.
  bool HoldsStorage() const { return !blocks_.empty(); }
  // The mark of the storage the positions live in: their blocks and the pixels' bits, 0 when
  // none (the snapshots show it; the counts beside them are left out of it).
  std::size_t HeapMark() const;
  // Everything held.
  std::size_t StorageBytes() const;
  // The position recorded at `index` (0 is the oldest).
  TrajectoryNode At(std::size_t index) const;
  // Calls `visit` with every distinct recorded position that lies on the screen, each once,
  // row by row.
  template <typename Visit>
  void ForEachVisiblePixel(Visit&& visit) const;
  std::size_t VisibleCount() const { return visible_count_; }

 private:
  static constexpr std::size_t kBlockNodes = 4096;
  static bool OnScreen(TrajectoryNode node);
  void MarkSeen(TrajectoryNode node);
  void Unmark(TrajectoryNode node);
  using Block = std::array<TrajectoryNode, kBlockNodes>;

  std::size_t max_positions_ = kMaxPositions;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t size_ = 0;
  std::size_t stored_ = 0;             // positions held, the ones taken back by ResizeTo included
  std::vector<std::uint64_t> seen_;    // one bit per screen pixel, row by row
  std::vector<std::uint32_t> counts_;  // the positions on each pixel, row by row
  std::size_t visible_count_ = 0;
  // The words of seen_ that hold a bit lie from first_word_ to last_word_, both included.
  std::size_t first_word_ = SIZE_MAX;
  std::size_t last_word_ = 0;
};

template <typename Visit>
void RecordedPath::ForEachVisiblePixel(Visit&& visit) const {
  for (std::size_t word = first_word_; word <= last_word_ && word < seen_.size(); ++word) {
    for (std::uint64_t bits = seen_[word]; bits != 0; bits &= bits - 1) {
      const std::size_t bit = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      visit(
          TrajectoryNode{static_cast<std::int16_t>(bit % kScreenWidth), static_cast<std::int16_t>(bit / kScreenWidth)});
    }
  }
}

}  // namespace rotolamento
