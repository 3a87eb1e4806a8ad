// From SDL keyboard events to the keystrokes a PC keyboard service would give.
// A printable character comes from SDL text input, which knows the layout, dead keys and
// compose; every other key, and every key with Ctrl or Alt, from its scancode. The two
// never both deliver one press.
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard_buffer.h"

namespace rotolamento {

// Keys the window keeps for itself.
enum class HostKey { kNone, kToggleFullscreen, kTogglePalette, kScreenshot, kRecord };

struct KeyDown {
  HostKey host_key = HostKey::kNone;
  std::optional<KeyStroke> stroke;  // only when host_key is kNone
  friend bool operator==(const KeyDown&, const KeyDown&) = default;
};

// True when SDL will follow this press with text input carrying its character: a printable
// key with Ctrl and Alt up (keypad digits only while they act as digits).
bool PressMakesText(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod);

// What a key press does. `makes_text` is PressMakesText for the press: such a press gives no
// keystroke here, its character arrives as text.
KeyDown MapKeyDown(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod, bool makes_text);

// The keystrokes of SDL text input (UTF-8): each character that code page 437 has.
std::vector<KeyStroke> TextToKeyStrokes(std::string_view utf8);

// Whether text input is taken while these modifiers are down.
bool TextAllowed(Uint16 mod);

}  // namespace rotolamento
