// The page's keyboard: KeyboardEvent.code and .key give the keystrokes the window gives for
// the same press, on any layout.
#include "hosts/web/dom_keys.h"

#include <gtest/gtest.h>

namespace rotolamento {
namespace {

constexpr KeyStroke P(int c) { return KeyStroke::Plain(static_cast<std::uint8_t>(c)); }
constexpr KeyStroke X(int scan) { return KeyStroke::Extended(static_cast<std::uint8_t>(scan)); }

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false, false};
constexpr KeyModifiers kCtrl{false, true, false, false};
constexpr KeyModifiers kAlt{false, false, true, false};

TEST(MapDomKeyDown, GivesTheKeystrokesOfAPcKeyboard) {
  struct Case {
    const char* code;
    const char* key;
    KeyModifiers modifiers;
    HostKey host_key;
    std::vector<KeyStroke> strokes;
  };
  const Case cases[] = {
      // Printable keys type what the layout prints on them.
      {"KeyA", "a", kNone, HostKey::kNone, {P('a')}},
      {"KeyA", "A", kShift, HostKey::kNone, {P('A')}},
      {"Digit7", "7", kNone, HostKey::kNone, {P('7')}},
      {"Space", " ", kNone, HostKey::kNone, {P(' ')}},
      {"BracketLeft", "\xC3\xA8", kNone, HostKey::kNone, {P(138)}},  // è, Italian layout
      {"BracketRight", "+", kNone, HostKey::kNone, {P('+')}},        // +, Italian layout
      {"KeyE", "\xE2\x82\xAC", kNone, HostKey::kNone, {}},           // € is not in the code page
      // Ctrl and Alt go by the key: the layout's letter, else its place.
      {"KeyA", "a", kCtrl, HostKey::kNone, {P(1)}},
      {"KeyA", "q", kCtrl, HostKey::kNone, {P(17)}},  // Ctrl+Q on AZERTY
      {"KeyR", "r", kCtrl, HostKey::kNone, {P(18)}},
      {"KeyA", "a", kAlt, HostKey::kNone, {X(30)}},
      {"Digit1", "&", kAlt, HostKey::kNone, {X(120)}},  // Alt+1 on AZERTY
      {"Space", " ", kCtrl, HostKey::kNone, {P(32)}},
      {"BracketLeft", "[", kCtrl, HostKey::kNone, {P(27)}},
      // Named keys by their place, whatever the layout calls them.
      {"Enter", "Enter", kNone, HostKey::kNone, {P(13)}},
      {"NumpadEnter", "Enter", kNone, HostKey::kNone, {P(13)}},
      {"Escape", "Escape", kNone, HostKey::kNone, {P(27)}},
      {"Backspace", "Backspace", kNone, HostKey::kNone, {P(8)}},
      {"Tab", "Tab", kShift, HostKey::kNone, {X(15)}},
      {"F1", "F1", kNone, HostKey::kNone, {X(59)}},
      {"F3", "F3", kNone, HostKey::kNone, {X(61)}},
      {"F5", "F5", kNone, HostKey::kNone, {X(63)}},
      {"F7", "F7", kNone, HostKey::kNone, {X(65)}},
      {"F2", "F2", kShift, HostKey::kNone, {X(85)}},
      {"PageDown", "PageDown", kNone, HostKey::kNone, {X(81)}},
      {"Home", "Home", kCtrl, HostKey::kNone, {X(119)}},
      {"ArrowUp", "ArrowUp", kNone, HostKey::kNone, {X(72)}},
      // The keypad is a digit when the browser says so, a cursor key otherwise.
      {"Numpad7", "7", kNone, HostKey::kNone, {P('7')}},
      {"Numpad7", "Home", kNone, HostKey::kNone, {X(71)}},
      {"Numpad7", "Home", kShift, HostKey::kNone, {X(71)}},
      {"NumpadDecimal", "Delete", kNone, HostKey::kNone, {X(83)}},
      {"Numpad5", "Clear", kNone, HostKey::kNone, {}},
      {"NumpadAdd", "+", kNone, HostKey::kNone, {P('+')}},
      // Keys the page keeps, and keys that give nothing.
      {"F11", "F11", kNone, HostKey::kToggleFullscreen, {}},
      {"Enter", "Enter", kAlt, HostKey::kToggleFullscreen, {}},
      {"F12", "F12", kNone, HostKey::kScreenshot, {}},
      {"F12", "F12", kShift, HostKey::kRecord, {}},
      {"BracketLeft", "Dead", kNone, HostKey::kNone, {}},
      {"ShiftLeft", "Shift", kShift, HostKey::kNone, {}},
      {"CapsLock", "CapsLock", kNone, HostKey::kNone, {}},
      {"", "Unidentified", kNone, HostKey::kNone, {}},
  };
  for (const Case& c : cases) {
    const DomKeyDown got = MapDomKeyDown(c.code, c.key, c.modifiers);
    EXPECT_EQ(got.host_key, c.host_key) << c.code << " " << c.key;
    EXPECT_EQ(got.strokes, c.strokes) << c.code << " " << c.key;
  }
}

}  // namespace
}  // namespace rotolamento
