// From a key press on some keyboard to the keystroke a PC keyboard service would give, for
// every host with a real keyboard. A host names the key by its place on the keyboard and by
// what its layout prints on it; a printable character comes as text (the layout knows it,
// dead keys and compose included), every other key, and every key with Ctrl or Alt, by its
// place. A press never gives both.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard_buffer.h"

namespace rotolamento {

// The places on a PC keyboard the mapping knows; letters and digits are ranges, made by
// LetterKey and DigitKey.
// clang-format off
enum class KeyPlace : std::uint8_t {
  kOther,
  kEnter, kKeypadEnter, kEsc, kTab, kBackspace, kSpace,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn, kIns, kDel,
  kKeypad0, kKeypad1, kKeypad2, kKeypad3, kKeypad4, kKeypad5, kKeypad6, kKeypad7, kKeypad8, kKeypad9,
  kKeypadPeriod, kKeypadDivide, kKeypadMultiply, kKeypadMinus, kKeypadPlus,
  kLetterA = 100,  // ... through Z
  kDigit0 = 130,   // ... through 9 (the row above the letters)
};
// clang-format on

// The letter key for 'a'..'z' (either case), the digit key for '0'..'9'.
constexpr KeyPlace LetterKey(char letter) {
  const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  return static_cast<KeyPlace>(static_cast<int>(KeyPlace::kLetterA) + (lower - 'a'));
}
constexpr KeyPlace DigitKey(char digit) {
  return static_cast<KeyPlace>(static_cast<int>(KeyPlace::kDigit0) + (digit - '0'));
}

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool num_lock = false;
};

struct KeyPress {
  KeyPlace place = KeyPlace::kOther;
  // What the layout prints on the key (Unicode; either case), 0 when it prints nothing.
  char32_t label = 0;
  KeyModifiers modifiers;
};

// Keys the host keeps for itself.
enum class HostKey { kNone, kToggleFullscreen, kTogglePalette, kScreenshot, kRecord, kPrintSetup };

struct KeyDown {
  HostKey host_key = HostKey::kNone;
  std::optional<KeyStroke> stroke;  // only when host_key is kNone
  friend bool operator==(const KeyDown&, const KeyDown&) = default;
};

// True when the press types its character as text: a printable key with Ctrl and Alt up
// (keypad digits only while they act as digits).
bool PressMakesText(const KeyPress& press);

// What a press does. `makes_text` is PressMakesText for the press: such a press gives no
// keystroke here, its character arrives as text.
KeyDown MapKeyDown(const KeyPress& press, bool makes_text);

// The keystrokes of typed text (UTF-8): each character that code page 437 has.
std::vector<KeyStroke> TextToKeyStrokes(std::string_view utf8);

// Whether text is taken while these modifiers are down.
inline bool TextAllowed(const KeyModifiers& modifiers) { return !modifiers.ctrl && !modifiers.alt; }

}  // namespace rotolamento
