#include "hosts/sdl/sdl_keymap.h"

#include <array>

#include "platform/bios_keys.h"
#include "platform/cp437.h"

namespace rotolamento {
namespace {

constexpr Uint16 kCtrlOrAlt = KMOD_CTRL | KMOD_ALT;

struct ScancodeKey {
  SDL_Scancode scancode;
  NamedKey key;
};

// clang-format off
constexpr std::array<ScancodeKey, 26> kNamedScancodes = {{
    {SDL_SCANCODE_RETURN, NamedKey::kEnter},   {SDL_SCANCODE_KP_ENTER, NamedKey::kEnter},
    {SDL_SCANCODE_ESCAPE, NamedKey::kEsc},     {SDL_SCANCODE_TAB, NamedKey::kTab},
    {SDL_SCANCODE_BACKSPACE, NamedKey::kBackspace}, {SDL_SCANCODE_SPACE, NamedKey::kSpace},
    {SDL_SCANCODE_F1, NamedKey::kF1},          {SDL_SCANCODE_F2, NamedKey::kF2},
    {SDL_SCANCODE_F3, NamedKey::kF3},          {SDL_SCANCODE_F4, NamedKey::kF4},
    {SDL_SCANCODE_F5, NamedKey::kF5},          {SDL_SCANCODE_F6, NamedKey::kF6},
    {SDL_SCANCODE_F7, NamedKey::kF7},          {SDL_SCANCODE_F8, NamedKey::kF8},
    {SDL_SCANCODE_F9, NamedKey::kF9},          {SDL_SCANCODE_F10, NamedKey::kF10},
    {SDL_SCANCODE_UP, NamedKey::kUp},          {SDL_SCANCODE_DOWN, NamedKey::kDown},
    {SDL_SCANCODE_LEFT, NamedKey::kLeft},      {SDL_SCANCODE_RIGHT, NamedKey::kRight},
    {SDL_SCANCODE_HOME, NamedKey::kHome},      {SDL_SCANCODE_END, NamedKey::kEnd},
    {SDL_SCANCODE_PAGEUP, NamedKey::kPgUp},    {SDL_SCANCODE_PAGEDOWN, NamedKey::kPgDn},
    {SDL_SCANCODE_INSERT, NamedKey::kIns},     {SDL_SCANCODE_DELETE, NamedKey::kDel},
}};
// clang-format on

// The keypad keys that are digits with NumLock on and cursor keys with it off.
struct KeypadKey {
  SDL_Scancode scancode;
  char digit;
  std::optional<NamedKey> key;  // the 5 in the middle is no cursor key
};

// clang-format off
const std::array<KeypadKey, 11> kKeypad = {{
    {SDL_SCANCODE_KP_7, '7', NamedKey::kHome}, {SDL_SCANCODE_KP_8, '8', NamedKey::kUp},
    {SDL_SCANCODE_KP_9, '9', NamedKey::kPgUp}, {SDL_SCANCODE_KP_4, '4', NamedKey::kLeft},
    {SDL_SCANCODE_KP_5, '5', std::nullopt},    {SDL_SCANCODE_KP_6, '6', NamedKey::kRight},
    {SDL_SCANCODE_KP_1, '1', NamedKey::kEnd},  {SDL_SCANCODE_KP_2, '2', NamedKey::kDown},
    {SDL_SCANCODE_KP_3, '3', NamedKey::kPgDn}, {SDL_SCANCODE_KP_0, '0', NamedKey::kIns},
    {SDL_SCANCODE_KP_PERIOD, '.', NamedKey::kDel},
}};
// clang-format on

const KeypadKey* FindKeypad(SDL_Scancode scancode) {
  for (const KeypadKey& k : kKeypad) {
    if (k.scancode == scancode) return &k;
  }
  return nullptr;
}

// Shift turns the keypad the other way, as on a PC.
bool KeypadDigitsActive(Uint16 mod) { return ((mod & KMOD_NUM) != 0) != ((mod & KMOD_SHIFT) != 0); }

// The BIOS gives Alt precedence over Ctrl, and Ctrl over Shift.
Modifier StrongestModifier(Uint16 mod) {
  if ((mod & KMOD_ALT) != 0) return Modifier::kAlt;
  if ((mod & KMOD_CTRL) != 0) return Modifier::kCtrl;
  if ((mod & KMOD_SHIFT) != 0) return Modifier::kShift;
  return Modifier::kNone;
}

std::optional<KeyStroke> ScancodeStroke(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  const Modifier modifier = StrongestModifier(mod);
  for (const ScancodeKey& k : kNamedScancodes) {
    if (k.scancode == scancode) return BiosKey(k.key, modifier);
  }
  if (const KeypadKey* k = FindKeypad(scancode)) {
    if ((mod & kCtrlOrAlt) == 0 && KeypadDigitsActive(mod)) {
      return KeyStroke::Plain(static_cast<std::uint8_t>(k->digit));
    }
    return k->key ? BiosKey(*k->key, modifier) : std::nullopt;
  }
  if (sym >= 'a' && sym <= 'z') return BiosLetterOrDigit(static_cast<char>(sym), modifier);
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return BiosLetterOrDigit(static_cast<char>('a' + (scancode - SDL_SCANCODE_A)), modifier);
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    const char digit = scancode == SDL_SCANCODE_0 ? '0' : static_cast<char>('1' + (scancode - SDL_SCANCODE_1));
    return BiosLetterOrDigit(digit, modifier);
  }
  if (modifier == Modifier::kCtrl) {
    switch (sym) {
      case '[': return KeyStroke::Plain(27);
      case '\\': return KeyStroke::Plain(28);
      case ']': return KeyStroke::Plain(29);
      case '-': return KeyStroke::Plain(31);
      default: break;
    }
  }
  return std::nullopt;
}

// One code point from the front of `text`; a broken sequence gives U+FFFD and is skipped.
char32_t NextCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    text.remove_prefix(1);
    return lead;
  }
  if (lead < 0xC0 || lead >= 0xF8) {
    text.remove_prefix(1);
    return 0xFFFD;
  }
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  char32_t cp = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
      text.remove_prefix(i);
      return 0xFFFD;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  }
  text.remove_prefix(length);
  return cp;
}

}  // namespace

bool PressMakesText(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  if ((mod & kCtrlOrAlt) != 0) return false;
  if (FindKeypad(scancode) != nullptr) return KeypadDigitsActive(mod);
  switch (scancode) {
    case SDL_SCANCODE_KP_DIVIDE:
    case SDL_SCANCODE_KP_MULTIPLY:
    case SDL_SCANCODE_KP_MINUS:
    case SDL_SCANCODE_KP_PLUS: return true;
    case SDL_SCANCODE_KP_ENTER: return false;
    default: break;
  }
  if ((sym & SDLK_SCANCODE_MASK) != 0) return false;
  return (sym >= 32 && sym < 127) || sym >= 128;
}

KeyDown MapKeyDown(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod, bool makes_text) {
  if (scancode == SDL_SCANCODE_F11) {
    return {(mod & KMOD_SHIFT) != 0 ? HostKey::kTogglePalette : HostKey::kToggleFullscreen, std::nullopt};
  }
  if (scancode == SDL_SCANCODE_F12) {
    return {(mod & KMOD_SHIFT) != 0 ? HostKey::kRecord : HostKey::kScreenshot, std::nullopt};
  }
  if ((scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) && (mod & KMOD_ALT) != 0) {
    return {HostKey::kToggleFullscreen, std::nullopt};
  }
  if (makes_text) return {};
  return {HostKey::kNone, ScancodeStroke(sym, scancode, mod)};
}

std::vector<KeyStroke> TextToKeyStrokes(std::string_view utf8) {
  std::vector<KeyStroke> strokes;
  while (!utf8.empty()) {
    const char32_t cp = NextCodePoint(utf8);
    if (cp < 32 || cp == 127) continue;
    if (const auto code = UnicodeToCp437(cp)) strokes.push_back(KeyStroke::Plain(*code));
  }
  return strokes;
}

bool TextAllowed(Uint16 mod) { return (mod & kCtrlOrAlt) == 0; }

}  // namespace rotolamento
