#include "trajectory/recorded_path.h"

#include <new>

namespace rotolamento {

bool RecordedPath::Append(TrajectoryNode node) {
  if (size_ >= kMaxPositions) return false;
  try {
    if (size_ == blocks_.size() * kBlockNodes) {
      if (blocks_.size() == blocks_.capacity()) blocks_.reserve(blocks_.size() * 2 + 16);
      blocks_.push_back(std::make_unique<Block>());
    }
    const bool on_screen = node.x >= 0 && node.x < kScreenWidth && node.y >= 0 && node.y < kScreenHeight;
    if (on_screen) {
      if (seen_.empty()) seen_.assign((kScreenWidth * kScreenHeight + 63) / 64, 0);
      const auto bit = static_cast<std::size_t>(node.y) * kScreenWidth + static_cast<std::size_t>(node.x);
      const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
      if ((seen_[bit / 64] & mask) == 0) {
        visible_.push_back(node);  // may throw: nothing has changed yet
        seen_[bit / 64] |= mask;
      }
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  (*blocks_[size_ / kBlockNodes])[size_ % kBlockNodes] = node;
  ++size_;
  return true;
}

void RecordedPath::Clear() {
  std::vector<std::unique_ptr<Block>>().swap(blocks_);
  std::vector<std::uint64_t>().swap(seen_);
  std::vector<TrajectoryNode>().swap(visible_);
  size_ = 0;
}

std::size_t RecordedPath::StorageBytes() const {
  return blocks_.size() * sizeof(Block) + seen_.size() * sizeof(std::uint64_t) +
         visible_.capacity() * sizeof(TrajectoryNode);
}

TrajectoryNode RecordedPath::At(std::size_t index) const {
  return (*blocks_[index / kBlockNodes])[index % kBlockNodes];
}

}  // namespace rotolamento
