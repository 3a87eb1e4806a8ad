// The PC keyboard buffer: keystrokes waiting to be read, at most 15 of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace rotolamento {

// A plain key is its character; an extended key is character 0 with a scan code.
struct KeyStroke {
  std::uint8_t character = 0;
  std::uint8_t scan_code = 0;

  static constexpr KeyStroke Plain(std::uint8_t c) { return {c, 0}; }
  static constexpr KeyStroke Extended(std::uint8_t scan) { return {0, scan}; }
  constexpr bool IsExtended() const { return character == 0; }
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

class KeyboardBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  // False when the buffer is full and the key is dropped.
  bool Push(KeyStroke key);
  // True when a character is waiting, including the scan code of a half-read extended key.
  bool CharacterWaiting() const { return half_read_scan_.has_value() || count_ > 0; }
  // Nothing waiting at all.
  bool Empty() const { return !CharacterWaiting(); }
  // The next character: an extended key gives 0 and then, on the next call, its scan code.
  // Only valid while CharacterWaiting().
  std::uint8_t PopCharacter();
  void Clear();

 private:
  std::array<KeyStroke, kCapacity> ring_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  std::optional<std::uint8_t> half_read_scan_;
};

}  // namespace rotolamento
