#include "text/shown_token.h"

#include <cstdint>
#include <utility>

#include "text/utf8.h"

namespace rotolamento {
namespace {

constexpr std::string_view kHex = "0123456789abcdef";

// Characters a terminal acts on or that change how the rest of the line reads, without a glyph.
bool Hidden(char32_t cp) {
  return (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || (cp >= 0x200B && cp <= 0x200F) ||
         (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2069) || cp == 0xFEFF ||
         (cp >= 0xFFF9 && cp <= 0xFFFB);
}

// The shown form of the character at `at`, and how many bytes it took.
std::pair<std::string, std::size_t> ShownCharacter(std::string_view text, std::size_t at) {
  const auto byte = static_cast<std::uint8_t>(text[at]);
  if (byte == '\\') return {"\\\\", 1};
  if (byte >= 0x20 && byte < 0x7f) return {std::string(1, static_cast<char>(byte)), 1};
  const auto character = DecodeUtf8At(text, at);
  if (!character || character->code_point < 0x80) return {{'\\', 'x', kHex[byte >> 4], kHex[byte & 15]}, 1};
  const char32_t cp = character->code_point;
  if (Hidden(cp)) {
    return {{'\\', 'u', kHex[(cp >> 12) & 15], kHex[(cp >> 8) & 15], kHex[(cp >> 4) & 15], kHex[cp & 15]},
            character->length};
  }
  return {std::string(text.substr(at, character->length)), character->length};
}

std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<std::uint8_t>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

std::string ShownToken(std::string_view text, std::size_t max_chars) {
  constexpr std::string_view kCut = "...";
  std::string shown;
  std::size_t shown_chars = 0;
  std::size_t fits = 0;  // the bytes of the shown form that leave room for the cut's mark
  for (std::size_t at = 0; at < text.size();) {
    const auto [piece, length] = ShownCharacter(text, at);
    at += length;
    shown += piece;
    shown_chars += Characters(piece);
    if (shown_chars + kCut.size() <= max_chars) fits = shown.size();
    if (shown_chars > max_chars) break;  // a long text is not escaped to its end
  }
  if (shown_chars <= max_chars) return shown;
  shown.resize(fits);
  return shown.append(kCut);
}

}  // namespace rotolamento
