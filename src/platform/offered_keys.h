// The keys a screen takes, as its legend names them: a host without a keyboard (a touch
// screen) offers them as buttons, each sending exactly its key.
#pragma once

#include <span>
#include <string_view>

#include "platform/keyboard_buffer.h"

namespace rotolamento {

struct OfferedKey {
  std::string_view label;  // UTF-8
  KeyStroke key;
  std::string_view description = {};  // UTF-8: what the key does there, for a help panel
};

using OfferedKeys = std::span<const OfferedKey>;

}  // namespace rotolamento
