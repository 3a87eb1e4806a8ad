#include "platform/keyboard_buffer.h"

namespace rotolamento {

bool KeyboardBuffer::Push(KeyStroke key) {
  if (count_ == kCapacity) return false;
  ring_[(head_ + count_) % kCapacity] = key;
  ++count_;
  return true;
}

std::uint8_t KeyboardBuffer::PopCharacter() {
  if (half_read_scan_) {
    const std::uint8_t scan = *half_read_scan_;
    half_read_scan_.reset();
    return scan;
  }
  if (count_ == 0) return 0;
  const KeyStroke key = ring_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  if (key.IsExtended()) {
    half_read_scan_ = key.scan_code;
    return 0;
  }
  return key.character;
}

void KeyboardBuffer::Clear() {
  head_ = count_ = 0;
  half_read_scan_.reset();
}

}  // namespace rotolamento
