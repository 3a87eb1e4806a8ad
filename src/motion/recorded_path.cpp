#include "motion/recorded_path.h"

#include <algorithm>
#include <new>

namespace rotolamento {
namespace {

constexpr std::size_t kSeenWords = (RecordedPath::kScreenWidth * RecordedPath::kScreenHeight + 63) / 64;

std::size_t PixelIndex(TrajectoryNode node) {
  return static_cast<std::size_t>(node.y) * RecordedPath::kScreenWidth + static_cast<std::size_t>(node.x);
}

}  // namespace

bool RecordedPath::OnScreen(TrajectoryNode node) {
  return node.x >= 0 && node.x < kScreenWidth && node.y >= 0 && node.y < kScreenHeight;
}

void RecordedPath::MarkSeen(TrajectoryNode node) {
  const std::size_t bit = PixelIndex(node);
  const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
  const std::size_t word = bit / 64;
  if (counts_[bit]++ == 0) {
    seen_[word] |= mask;
    ++visible_count_;
    first_word_ = std::min(first_word_, word);
    last_word_ = std::max(last_word_, word);
  }
}

// The range first_word_..last_word_ only ever widens until the list is cleared: it bounds the
// words to visit, and a word left empty inside it costs a test.
void RecordedPath::Unmark(TrajectoryNode node) {
  const std::size_t bit = PixelIndex(node);
  if (--counts_[bit] == 0) {
    seen_[bit / 64] &= ~(std::uint64_t{1} << (bit % 64));
    --visible_count_;
  }
}

bool RecordedPath::Append(TrajectoryNode node) {
  if (size_ >= max_positions_) return false;
  const bool on_screen = OnScreen(node);
  if (size_ < stored_ && At(size_).x == node.x && At(size_).y == node.y) {
    // The run taken back goes the way it went: what it recorded after stays.
    if (on_screen) MarkSeen(node);
    ++size_;
    return true;
  }
  try {
    if (size_ == blocks_.size() * kBlockNodes) {
      if (blocks_.size() == blocks_.capacity()) blocks_.reserve(blocks_.size() * 2 + 16);
      blocks_.push_back(std::make_unique<Block>());
    }
    if (on_screen && seen_.empty()) {
      counts_.assign(kSeenWords * 64, 0);
      seen_.assign(kSeenWords, 0);
    }
  } catch (const std::bad_alloc&) {
    // Nothing is recorded; a block taken just now stays for the next position.
    return false;
  }
  if (on_screen) MarkSeen(node);
  (*blocks_[size_ / kBlockNodes])[size_ % kBlockNodes] = node;
  ++size_;
  stored_ = size_;
  return true;
}

void RecordedPath::Clear() {
  std::vector<std::unique_ptr<Block>>().swap(blocks_);
  std::vector<std::uint64_t>().swap(seen_);
  std::vector<std::uint32_t>().swap(counts_);
  visible_count_ = 0;
  first_word_ = SIZE_MAX;
  last_word_ = 0;
  size_ = 0;
  stored_ = 0;
}

void RecordedPath::ResizeTo(std::size_t size) {
  size = std::min(size, stored_);
  for (; size_ > size; --size_) {
    const TrajectoryNode node = At(size_ - 1);
    if (OnScreen(node)) Unmark(node);
  }
  for (; size_ < size; ++size_) {
    const TrajectoryNode node = At(size_);
    if (OnScreen(node)) MarkSeen(node);
  }
}

std::size_t RecordedPath::HeapMark() const {
  return blocks_.size() * sizeof(Block) + seen_.size() * sizeof(std::uint64_t);
}

std::size_t RecordedPath::StorageBytes() const { return HeapMark() + counts_.size() * sizeof(std::uint32_t); }

TrajectoryNode RecordedPath::At(std::size_t index) const {
  return (*blocks_[index / kBlockNodes])[index % kBlockNodes];
}

}  // namespace rotolamento
