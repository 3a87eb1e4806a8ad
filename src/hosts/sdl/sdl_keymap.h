// SDL keyboard events in the terms of the keyboard mapping every host shares: the key's
// place from its scancode, its label from its keycode; a printable character comes from SDL
// text input.
#pragma once

#include <SDL.h>

#include "hosts/keys/key_map.h"

namespace rotolamento {

KeyPress SdlKeyPress(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod);

// True when SDL will follow this press with text input carrying its character.
inline bool PressMakesText(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  return PressMakesText(SdlKeyPress(sym, scancode, mod));
}

inline KeyDown MapKeyDown(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod, bool makes_text) {
  return MapKeyDown(SdlKeyPress(sym, scancode, mod), makes_text);
}

// Whether text input is taken while these modifiers are down.
inline bool TextAllowed(Uint16 mod) { return (mod & (KMOD_CTRL | KMOD_ALT)) == 0; }

}  // namespace rotolamento
