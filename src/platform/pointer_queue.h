// Pointer input beside the keys: presses, moves and releases of a mouse button, a pen or a
// finger, in picture coordinates of the mode on view.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace rotolamento {

enum class PointerAction { kPress, kMove, kRelease };

struct PointerEvent {
  PointerAction action = PointerAction::kMove;
  int x = 0;
  int y = 0;
  friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

class PointerQueue {
 public:
  static constexpr std::size_t kCapacity = 16;

  // A move right after a move replaces it: only where the pointer is now matters, so a fast
  // drag never crowds out a press or a release. False when the queue is full and it is dropped.
  bool Push(PointerEvent event);
  std::optional<PointerEvent> Pop();
  bool Empty() const { return count_ == 0; }
  void Clear() { head_ = count_ = 0; }

 private:
  std::array<PointerEvent, kCapacity> ring_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace rotolamento
