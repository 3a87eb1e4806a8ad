#include "hosts/keys/key_map.h"

#include <array>

#include "platform/bios_keys.h"
#include "text/cp437.h"

namespace rotolamento {
namespace {

struct PlaceKey {
  KeyPlace place;
  NamedKey key;
};

// clang-format off
constexpr std::array<PlaceKey, 26> kNamedPlaces = {{
    {KeyPlace::kEnter, NamedKey::kEnter},   {KeyPlace::kKeypadEnter, NamedKey::kEnter},
    {KeyPlace::kEsc, NamedKey::kEsc},       {KeyPlace::kTab, NamedKey::kTab},
    {KeyPlace::kBackspace, NamedKey::kBackspace}, {KeyPlace::kSpace, NamedKey::kSpace},
    {KeyPlace::kF1, NamedKey::kF1},         {KeyPlace::kF2, NamedKey::kF2},
    {KeyPlace::kF3, NamedKey::kF3},         {KeyPlace::kF4, NamedKey::kF4},
    {KeyPlace::kF5, NamedKey::kF5},         {KeyPlace::kF6, NamedKey::kF6},
    {KeyPlace::kF7, NamedKey::kF7},         {KeyPlace::kF8, NamedKey::kF8},
    {KeyPlace::kF9, NamedKey::kF9},         {KeyPlace::kF10, NamedKey::kF10},
    {KeyPlace::kUp, NamedKey::kUp},         {KeyPlace::kDown, NamedKey::kDown},
    {KeyPlace::kLeft, NamedKey::kLeft},     {KeyPlace::kRight, NamedKey::kRight},
    {KeyPlace::kHome, NamedKey::kHome},     {KeyPlace::kEnd, NamedKey::kEnd},
    {KeyPlace::kPgUp, NamedKey::kPgUp},     {KeyPlace::kPgDn, NamedKey::kPgDn},
    {KeyPlace::kIns, NamedKey::kIns},       {KeyPlace::kDel, NamedKey::kDel},
}};
// clang-format on

// The keypad keys that are digits with NumLock on and cursor keys with it off.
struct KeypadKey {
  KeyPlace place;
  char digit;
  std::optional<NamedKey> key;  // the 5 in the middle is no cursor key
};

// clang-format off
const std::array<KeypadKey, 11> kKeypad = {{
    {KeyPlace::kKeypad7, '7', NamedKey::kHome}, {KeyPlace::kKeypad8, '8', NamedKey::kUp},
    {KeyPlace::kKeypad9, '9', NamedKey::kPgUp}, {KeyPlace::kKeypad4, '4', NamedKey::kLeft},
    {KeyPlace::kKeypad5, '5', std::nullopt},    {KeyPlace::kKeypad6, '6', NamedKey::kRight},
    {KeyPlace::kKeypad1, '1', NamedKey::kEnd},  {KeyPlace::kKeypad2, '2', NamedKey::kDown},
    {KeyPlace::kKeypad3, '3', NamedKey::kPgDn}, {KeyPlace::kKeypad0, '0', NamedKey::kIns},
    {KeyPlace::kKeypadPeriod, '.', NamedKey::kDel},
}};
// clang-format on

const KeypadKey* FindKeypad(KeyPlace place) {
  for (const KeypadKey& k : kKeypad) {
    if (k.place == place) return &k;
  }
  return nullptr;
}

bool CtrlOrAlt(const KeyModifiers& m) { return m.ctrl || m.alt; }

// Shift turns the keypad the other way, as on a PC.
bool KeypadDigitsActive(const KeyModifiers& m) { return m.num_lock != m.shift; }

// The BIOS gives Alt precedence over Ctrl, and Ctrl over Shift.
Modifier StrongestModifier(const KeyModifiers& m) {
  if (m.alt) return Modifier::kAlt;
  if (m.ctrl) return Modifier::kCtrl;
  if (m.shift) return Modifier::kShift;
  return Modifier::kNone;
}

std::optional<int> Offset(KeyPlace place, KeyPlace first, int count) {
  const int offset = static_cast<int>(place) - static_cast<int>(first);
  if (offset < 0 || offset >= count) return std::nullopt;
  return offset;
}

std::optional<KeyStroke> PlaceStroke(const KeyPress& press) {
  const Modifier modifier = StrongestModifier(press.modifiers);
  for (const PlaceKey& k : kNamedPlaces) {
    if (k.place == press.place) return BiosKey(k.key, modifier);
  }
  if (const KeypadKey* k = FindKeypad(press.place)) {
    if (!CtrlOrAlt(press.modifiers) && KeypadDigitsActive(press.modifiers)) {
      return KeyStroke::Plain(static_cast<std::uint8_t>(k->digit));
    }
    return k->key ? BiosKey(*k->key, modifier) : std::nullopt;
  }
  // A letter is the one the layout prints on the key, so Ctrl+Q is Q on any layout; a key
  // without a Latin letter on it falls back to its place.
  const char32_t label = press.label;
  if (label >= 'a' && label <= 'z') return BiosLetterOrDigit(static_cast<char>(label), modifier);
  if (label >= 'A' && label <= 'Z') return BiosLetterOrDigit(static_cast<char>(label), modifier);
  if (const auto letter = Offset(press.place, KeyPlace::kLetterA, 26)) {
    return BiosLetterOrDigit(static_cast<char>('a' + *letter), modifier);
  }
  if (const auto digit = Offset(press.place, KeyPlace::kDigit0, 10)) {
    return BiosLetterOrDigit(static_cast<char>('0' + *digit), modifier);
  }
  if (modifier == Modifier::kCtrl) {
    switch (label) {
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

bool PressMakesText(const KeyPress& press) {
  if (CtrlOrAlt(press.modifiers)) return false;
  if (FindKeypad(press.place) != nullptr) return KeypadDigitsActive(press.modifiers);
  switch (press.place) {
    case KeyPlace::kKeypadDivide:
    case KeyPlace::kKeypadMultiply:
    case KeyPlace::kKeypadMinus:
    case KeyPlace::kKeypadPlus: return true;
    case KeyPlace::kKeypadEnter: return false;
    default: break;
  }
  return (press.label >= 32 && press.label < 127) || (press.label >= 128 && press.label <= 0x10FFFF);
}

KeyDown MapKeyDown(const KeyPress& press, bool makes_text) {
  if (press.place == KeyPlace::kF11) {
    return {press.modifiers.shift ? HostKey::kTogglePalette : HostKey::kToggleFullscreen, std::nullopt};
  }
  if (press.place == KeyPlace::kF9 && press.modifiers.shift && !CtrlOrAlt(press.modifiers)) {
    return {HostKey::kPrintSetup, std::nullopt};
  }
  if (press.place == KeyPlace::kF12) {
    return {press.modifiers.shift ? HostKey::kRecord : HostKey::kScreenshot, std::nullopt};
  }
  if ((press.place == KeyPlace::kEnter || press.place == KeyPlace::kKeypadEnter) && press.modifiers.alt) {
    return {HostKey::kToggleFullscreen, std::nullopt};
  }
  if (makes_text) return {};
  return {HostKey::kNone, PlaceStroke(press)};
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

}  // namespace rotolamento
