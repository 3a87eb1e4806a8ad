// The recorded screen positions of the chosen point, in recording order.
//
// Positions are kept in blocks that are given back all at once. Beside them the list keeps
// each distinct on-screen pixel once, so that drawing the whole path costs as much as the
// pixels it covers, not as the time it has been recording: the same picture, at a bounded
// cost per frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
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
  RecordedPath(const RecordedPath&) = delete;
  RecordedPath& operator=(const RecordedPath&) = delete;

  // Appends a position; false when no storage could be had for it, in which case nothing
  // changes and the list stays drawable.
  bool Append(TrajectoryNode node);
  // Gives back all storage; the list is empty afterwards.
  void Clear();

  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  // Storage is held from the first position of an empty list until it is cleared.
  bool HoldsStorage() const { return !blocks_.empty(); }
  // The mark of the storage the positions live in: how much is held, 0 when none.
  std::size_t HeapMark() const { return StorageBytes(); }
  std::size_t StorageBytes() const;
  // The position recorded at `index` (0 is the oldest).
  TrajectoryNode At(std::size_t index) const;
  // Every distinct recorded position that lies on the screen, each once.
  std::span<const TrajectoryNode> VisiblePixels() const { return visible_; }

 private:
  static constexpr std::size_t kBlockNodes = 4096;
  using Block = std::array<TrajectoryNode, kBlockNodes>;

  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t size_ = 0;
  std::vector<std::uint64_t> seen_;  // one bit per screen pixel
  std::vector<TrajectoryNode> visible_;
};

}  // namespace rotolamento
