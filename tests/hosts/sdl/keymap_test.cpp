// The window's keyboard: which presses bring text, what the others give as PC keystrokes,
// the keys the window keeps for itself, and text input in code page 437.
#include <gtest/gtest.h>

#include <string>

#include "hosts/sdl/sdl_keymap.h"

namespace rotolamento {
namespace {

constexpr KeyStroke P(int c) { return KeyStroke::Plain(static_cast<std::uint8_t>(c)); }
constexpr KeyStroke X(int scan) { return KeyStroke::Extended(static_cast<std::uint8_t>(scan)); }

struct PressCase {
  const char* name;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  Uint16 mod;
  bool text;  // the character comes as text input instead
  KeyDown expected;
};

KeyDown Stroke(KeyStroke k) { return {HostKey::kNone, k}; }
const KeyDown kNothing{};
const KeyDown kFullscreen{HostKey::kToggleFullscreen, std::nullopt};
const KeyDown kScreenshot{HostKey::kScreenshot, std::nullopt};
const KeyDown kPalette{HostKey::kTogglePalette, std::nullopt};
const KeyDown kRecord{HostKey::kRecord, std::nullopt};
const KeyDown kPrintSetup{HostKey::kPrintSetup, std::nullopt};

TEST(MapKeyDown, GivesTheKeystrokesOfAPcKeyboard) {
  const PressCase cases[] = {
      // Printable keys bring their character as text, unless Ctrl or Alt is down.
      {"a", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, true, kNothing},
      {"Shift+a", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, true, kNothing},
      {"7", SDLK_7, SDL_SCANCODE_7, KMOD_NONE, true, kNothing},
      {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, true, kNothing},
      {"e grave (Italian)", 0xE8, SDL_SCANCODE_LEFTBRACKET, KMOD_NONE, true, kNothing},
      {"+", SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, KMOD_NONE, true, kNothing},
      {"Ctrl+a", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, false, Stroke(P(1))},
      {"Ctrl+h is Backspace", SDLK_h, SDL_SCANCODE_H, KMOD_RCTRL, false, Stroke(P(8))},
      {"Ctrl+q on AZERTY", SDLK_q, SDL_SCANCODE_A, KMOD_LCTRL, false, Stroke(P(17))},
      {"Alt+a", SDLK_a, SDL_SCANCODE_A, KMOD_LALT, false, Stroke(X(30))},
      {"Ctrl+Alt+o: Alt wins", SDLK_o, SDL_SCANCODE_O, KMOD_LALT | KMOD_LCTRL, false, Stroke(X(24))},
      {"Alt+1", SDLK_1, SDL_SCANCODE_1, KMOD_LALT, false, Stroke(X(120))},
      {"Alt+0", SDLK_0, SDL_SCANCODE_0, KMOD_LALT, false, Stroke(X(129))},
      {"Ctrl+[ is Esc", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL, false, Stroke(P(27))},
      {"Ctrl+e grave", 0xE8, SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL, false, kNothing},
      {"Ctrl+space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_LCTRL, false, Stroke(P(32))},
      // Named keys, with their Shift, Ctrl and Alt forms.
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, false, Stroke(P(13))},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, false, Stroke(P(13))},
      {"Ctrl+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL, false, Stroke(P(10))},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, false, Stroke(P(27))},
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, false, Stroke(P(9))},
      {"Shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_RSHIFT, false, Stroke(X(15))},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, false, Stroke(P(8))},
      {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, false, Stroke(X(59))},
      {"Shift+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT, false, Stroke(X(84))},
      {"Ctrl+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LCTRL, false, Stroke(X(94))},
      {"Alt+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LALT, false, Stroke(X(104))},
      {"Shift+F2 has the code of U", SDLK_F2, SDL_SCANCODE_F2, KMOD_LSHIFT, false, Stroke(X(85))},
      {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, false, Stroke(X(68))},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, false, Stroke(X(71))},
      {"Ctrl+Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_LCTRL, false, Stroke(X(119))},
      {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, false, Stroke(X(79))},
      {"Ctrl+End", SDLK_END, SDL_SCANCODE_END, KMOD_LCTRL, false, Stroke(X(117))},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, false, Stroke(X(72))},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, false, Stroke(X(80))},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, false, Stroke(X(75))},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, false, Stroke(X(77))},
      {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, false, Stroke(X(73))},
      {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, false, Stroke(X(81))},
      {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, false, Stroke(X(82))},
      {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, false, Stroke(X(83))},
      // The keypad: digits with NumLock on (Shift turns it round), cursor keys with it off.
      {"keypad 7, NumLock off", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, false, Stroke(X(71))},
      {"keypad 8, NumLock off", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, false, Stroke(X(72))},
      {"keypad 3, NumLock off", SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NONE, false, Stroke(X(81))},
      {"keypad 0, NumLock off", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NONE, false, Stroke(X(82))},
      {"keypad ., NumLock off", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, false, Stroke(X(83))},
      {"keypad 5, NumLock off", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE, false, kNothing},
      {"keypad 7, NumLock on", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM, true, kNothing},
      {"Shift+keypad 7, NumLock on", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM | KMOD_LSHIFT, false, Stroke(X(71))},
      {"Ctrl+keypad 1", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NUM | KMOD_LCTRL, false, Stroke(X(117))},
      {"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, true, kNothing},
      {"keypad -", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, KMOD_NUM, true, kNothing},
      // Keys the window keeps.
      {"F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, false, kFullscreen},
      {"Shift+F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_LSHIFT, false, kPalette},
      {"right Shift+F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_RSHIFT, false, kPalette},
      {"Shift+F9", SDLK_F9, SDL_SCANCODE_F9, KMOD_LSHIFT, false, kPrintSetup},
      {"F9 is the program's", SDLK_F9, SDL_SCANCODE_F9, KMOD_NONE, false, Stroke(X(67))},
      {"Ctrl+Shift+F9 is the program's", SDLK_F9, SDL_SCANCODE_F9, KMOD_LSHIFT | KMOD_LCTRL, false, Stroke(X(102))},
      {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, false, kFullscreen},
      {"Alt+keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT, false, kFullscreen},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, false, kScreenshot},
      {"Ctrl+F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_LCTRL, false, kScreenshot},
      {"Shift+F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_LSHIFT, false, kRecord},
      {"right Shift+F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_RSHIFT, false, kRecord},
      // Keys that give nothing.
      {"Shift alone", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, false, kNothing},
      {"CapsLock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KMOD_NONE, false, kNothing},
  };
  for (const PressCase& c : cases) {
    const bool text = PressMakesText(c.sym, c.scancode, c.mod);
    EXPECT_EQ(text, c.text) << c.name;
    const KeyDown got = MapKeyDown(c.sym, c.scancode, c.mod, text);
    EXPECT_EQ(got.host_key, c.expected.host_key) << c.name;
    EXPECT_EQ(got.stroke, c.expected.stroke) << c.name;
  }
}

TEST(TextToKeyStrokes, KeepsWhatCodePage437Has) {
  struct Case {
    std::string utf8;
    std::vector<KeyStroke> expected;
  };
  const Case cases[] = {
      {"a", {P('a')}},
      {"E", {P('E')}},
      {"+", {P('+')}},
      {"\xC3\xA8", {P(138)}},           // è
      {"\xC3\xBC", {P(129)}},           // ü
      {"\xC2\xA3", {P(156)}},           // £
      {"a\xC3\xA9", {P('a'), P(130)}},  // a, é: one text event may carry several
      {"\xE2\x82\xAC", {}},             // € is not in the code page
      {"\x7F", {}},                     // no control characters from text
      {"\xFF"
       "b",
       {P('b')}},    // a broken byte is skipped
      {"\xC3", {}},  // and so is a cut sequence
  };
  for (const Case& c : cases) EXPECT_EQ(TextToKeyStrokes(c.utf8), c.expected) << c.utf8;
}

TEST(TextAllowed, OnlyWithCtrlAndAltUp) {
  EXPECT_TRUE(TextAllowed(KMOD_NONE));
  EXPECT_TRUE(TextAllowed(KMOD_LSHIFT | KMOD_NUM | KMOD_CAPS));
  EXPECT_FALSE(TextAllowed(KMOD_RCTRL));
  EXPECT_FALSE(TextAllowed(KMOD_LALT));
}

}  // namespace
}  // namespace rotolamento
