// Browser keyboard events in the terms of the keyboard mapping every host shares: the key's
// place from KeyboardEvent.code, its character from KeyboardEvent.key, which follows the
// layout (and dead keys), so a press that prints a character types that character.
#pragma once

#include <string_view>
#include <vector>

#include "hosts/keys/key_map.h"

namespace rotolamento {

// KeyboardEvent.code to a place on the keyboard; kOther for keys the program has no use for.
KeyPlace PlaceOfDomCode(std::string_view code);

struct DomKeyDown {
  HostKey host_key = HostKey::kNone;
  std::vector<KeyStroke> strokes;  // what the program receives; empty: the press is not its
};

// What a keydown does. `modifiers.num_lock` is not read: on the keypad, `key` tells whether
// the key acts as a digit. AltGr must come as neither Ctrl nor Alt.
DomKeyDown MapDomKeyDown(std::string_view code, std::string_view key, KeyModifiers modifiers);

}  // namespace rotolamento
