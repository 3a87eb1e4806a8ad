#include "hosts/web/dom_keys.h"

#include <array>

namespace rotolamento {
namespace {

struct CodePlace {
  std::string_view code;
  KeyPlace place;
};

// clang-format off
constexpr std::array<CodePlace, 44> kCodes = {{
    {"Enter", KeyPlace::kEnter},    {"NumpadEnter", KeyPlace::kKeypadEnter}, {"Escape", KeyPlace::kEsc},
    {"Tab", KeyPlace::kTab},        {"Backspace", KeyPlace::kBackspace},     {"Space", KeyPlace::kSpace},
    {"F1", KeyPlace::kF1},   {"F2", KeyPlace::kF2},   {"F3", KeyPlace::kF3},   {"F4", KeyPlace::kF4},
    {"F5", KeyPlace::kF5},   {"F6", KeyPlace::kF6},   {"F7", KeyPlace::kF7},   {"F8", KeyPlace::kF8},
    {"F9", KeyPlace::kF9},   {"F10", KeyPlace::kF10}, {"F11", KeyPlace::kF11}, {"F12", KeyPlace::kF12},
    {"ArrowUp", KeyPlace::kUp},     {"ArrowDown", KeyPlace::kDown},
    {"ArrowLeft", KeyPlace::kLeft}, {"ArrowRight", KeyPlace::kRight},
    {"Home", KeyPlace::kHome},      {"End", KeyPlace::kEnd},
    {"PageUp", KeyPlace::kPgUp},    {"PageDown", KeyPlace::kPgDn},
    {"Insert", KeyPlace::kIns},     {"Delete", KeyPlace::kDel},
    {"Numpad0", KeyPlace::kKeypad0}, {"Numpad1", KeyPlace::kKeypad1}, {"Numpad2", KeyPlace::kKeypad2},
    {"Numpad3", KeyPlace::kKeypad3}, {"Numpad4", KeyPlace::kKeypad4}, {"Numpad5", KeyPlace::kKeypad5},
    {"Numpad6", KeyPlace::kKeypad6}, {"Numpad7", KeyPlace::kKeypad7}, {"Numpad8", KeyPlace::kKeypad8},
    {"Numpad9", KeyPlace::kKeypad9}, {"NumpadDecimal", KeyPlace::kKeypadPeriod},
    {"NumpadDivide", KeyPlace::kKeypadDivide}, {"NumpadMultiply", KeyPlace::kKeypadMultiply},
    {"NumpadSubtract", KeyPlace::kKeypadMinus}, {"NumpadAdd", KeyPlace::kKeypadPlus},
    {"NumpadComma", KeyPlace::kKeypadPeriod}
}};
// clang-format on

// The one character `key` names, or 0 when it names a key ("Enter", "Dead", "Shift").
char32_t SingleCharacter(std::string_view key) {
  if (key.empty()) return 0;
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || key.size() != length) return 0;
  if (length == 1) return lead;
  char32_t cp = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(key[i]) & 0x3Fu);
  return cp;
}

}  // namespace

KeyPlace PlaceOfDomCode(std::string_view code) {
  for (const CodePlace& c : kCodes) {
    if (c.code == code) return c.place;
  }
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') return LetterKey(code[3]);
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') return DigitKey(code[5]);
  return KeyPlace::kOther;
}

DomKeyDown MapDomKeyDown(std::string_view code, std::string_view key, KeyModifiers modifiers) {
  KeyPress press{PlaceOfDomCode(code), SingleCharacter(key), modifiers};
  const auto place = static_cast<int>(press.place);
  if (place >= static_cast<int>(KeyPlace::kKeypad0) && place <= static_cast<int>(KeyPlace::kKeypadPeriod)) {
    // The browser has already applied NumLock and Shift: a keypad key is a digit when it says so.
    press.modifiers.num_lock = (press.label != 0) != press.modifiers.shift;
  }
  const bool makes_text = press.label != 0 && PressMakesText(press);
  const KeyDown down = MapKeyDown(press, makes_text);
  DomKeyDown result{down.host_key, {}};
  if (makes_text) {
    result.strokes = TextToKeyStrokes(key);
  } else if (down.stroke) {
    result.strokes.push_back(*down.stroke);
  }
  return result;
}

}  // namespace rotolamento
