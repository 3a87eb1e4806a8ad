// The codes the PC keyboard service gives for keys and their Shift, Ctrl and Alt forms.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard_buffer.h"

namespace rotolamento {

// clang-format off
enum class NamedKey {
  kEnter, kEsc, kSpace, kTab, kBackspace,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn, kIns, kDel,
};
// clang-format on

enum class Modifier { kNone, kShift, kCtrl, kAlt };

// The keystroke of a named key, or nothing when the combination gives none.
std::optional<KeyStroke> BiosKey(NamedKey key, Modifier modifier);
// The keystroke of a letter key (either case names the key) or a digit key.
std::optional<KeyStroke> BiosLetterOrDigit(char key, Modifier modifier);
// Case-insensitive lookup of a key name such as "PgUp" or "f10".
std::optional<NamedKey> NamedKeyFromName(std::string_view name);

}  // namespace rotolamento
