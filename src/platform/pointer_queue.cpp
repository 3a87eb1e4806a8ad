#include "platform/pointer_queue.h"

namespace rotolamento {

bool PointerQueue::Push(PointerEvent event) {
  if (event.action == PointerAction::kMove && count_ > 0) {
    PointerEvent& last = ring_[(head_ + count_ - 1) % kCapacity];
    if (last.action == PointerAction::kMove) {
      last = event;
      return true;
    }
  }
  if (count_ == kCapacity) return false;
  ring_[(head_ + count_) % kCapacity] = event;
  ++count_;
  return true;
}

std::optional<PointerEvent> PointerQueue::Pop() {
  if (count_ == 0) return std::nullopt;
  const PointerEvent event = ring_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return event;
}

}  // namespace rotolamento
