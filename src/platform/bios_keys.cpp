#include "platform/bios_keys.h"

#include <array>
#include <cctype>
#include <string>

namespace rotolamento {
namespace {

struct KeyCodes {
  NamedKey key;
  std::string_view name;
  KeyStroke plain, shift;
  std::optional<KeyStroke> ctrl, alt;
};

constexpr KeyStroke P(int c) { return KeyStroke::Plain(static_cast<std::uint8_t>(c)); }
constexpr KeyStroke X(int scan) { return KeyStroke::Extended(static_cast<std::uint8_t>(scan)); }

const std::array<KeyCodes, 27> kKeys = {{
    {NamedKey::kEnter, "Enter", P(13), P(13), P(10), X(28)},
    {NamedKey::kEsc, "Esc", P(27), P(27), P(27), X(1)},
    {NamedKey::kSpace, "Space", P(32), P(32), P(32), P(32)},
    {NamedKey::kTab, "Tab", P(9), X(15), X(148), X(165)},
    {NamedKey::kBackspace, "Backspace", P(8), P(8), P(127), X(14)},
    {NamedKey::kF1, "F1", X(59), X(84), X(94), X(104)},
    {NamedKey::kF2, "F2", X(60), X(85), X(95), X(105)},
    {NamedKey::kF3, "F3", X(61), X(86), X(96), X(106)},
    {NamedKey::kF4, "F4", X(62), X(87), X(97), X(107)},
    {NamedKey::kF5, "F5", X(63), X(88), X(98), X(108)},
    {NamedKey::kF6, "F6", X(64), X(89), X(99), X(109)},
    {NamedKey::kF7, "F7", X(65), X(90), X(100), X(110)},
    {NamedKey::kF8, "F8", X(66), X(91), X(101), X(111)},
    {NamedKey::kF9, "F9", X(67), X(92), X(102), X(112)},
    {NamedKey::kF10, "F10", X(68), X(93), X(103), X(113)},
    {NamedKey::kF11, "F11", X(133), X(135), X(137), X(139)},
    {NamedKey::kF12, "F12", X(134), X(136), X(138), X(140)},
    {NamedKey::kUp, "Up", X(72), X(72), X(141), X(152)},
    {NamedKey::kDown, "Down", X(80), X(80), X(145), X(160)},
    {NamedKey::kLeft, "Left", X(75), X(75), X(115), X(155)},
    {NamedKey::kRight, "Right", X(77), X(77), X(116), X(157)},
    {NamedKey::kHome, "Home", X(71), X(71), X(119), X(151)},
    {NamedKey::kEnd, "End", X(79), X(79), X(117), X(159)},
    {NamedKey::kPgUp, "PgUp", X(73), X(73), X(132), X(153)},
    {NamedKey::kPgDn, "PgDn", X(81), X(81), X(118), X(161)},
    {NamedKey::kIns, "Ins", X(82), X(82), X(146), X(162)},
    {NamedKey::kDel, "Del", X(83), X(83), X(147), X(163)},
}};

// Scan codes of the letter keys a to z, as the Alt combinations give them.
constexpr std::array<int, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                             49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<KeyStroke> BiosKey(NamedKey key, Modifier modifier) {
  for (const KeyCodes& k : kKeys) {
    if (k.key != key) continue;
    switch (modifier) {
      case Modifier::kNone: return k.plain;
      case Modifier::kShift: return k.shift;
      case Modifier::kCtrl: return k.ctrl;
      case Modifier::kAlt: return k.alt;
    }
  }
  return std::nullopt;
}

std::optional<KeyStroke> BiosLetterOrDigit(char key, Modifier modifier) {
  const auto c = static_cast<unsigned char>(key);
  if (std::isdigit(c)) {
    switch (modifier) {
      case Modifier::kNone: return P(c);
      case Modifier::kShift: return std::nullopt;  // shifted digits depend on the layout
      case Modifier::kCtrl: return key == '2' ? std::optional(X(3)) : key == '6' ? std::optional(P(30)) : std::nullopt;
      case Modifier::kAlt: return X(key == '0' ? 129 : 120 + (key - '1'));
    }
  }
  if (!std::isalpha(c)) return std::nullopt;
  const int index = std::tolower(c) - 'a';
  switch (modifier) {
    case Modifier::kNone: return P(c);
    case Modifier::kShift: return P(std::toupper(c));
    case Modifier::kCtrl: return P(index + 1);
    case Modifier::kAlt: return X(kLetterScan[static_cast<std::size_t>(index)]);
  }
  return std::nullopt;
}

std::optional<NamedKey> NamedKeyFromName(std::string_view name) {
  for (const KeyCodes& k : kKeys) {
    if (EqualsIgnoringCase(k.name, name)) return k.key;
  }
  if (EqualsIgnoringCase(name, "Return")) return NamedKey::kEnter;
  if (EqualsIgnoringCase(name, "Escape")) return NamedKey::kEsc;
  return std::nullopt;
}

}  // namespace rotolamento
