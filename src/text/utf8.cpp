#include "text/utf8.h"

#include <cstdint>

#include "text/cp437.h"

namespace rotolamento {

std::optional<Utf8Character> DecodeUtf8At(std::string_view text, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    return Utf8Character{lead, 1};
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(text[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Utf8Character{cp, length};
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto character = DecodeUtf8At(text, i);
    if (!character) return std::nullopt;
    out.push_back(character->code_point);
    i += character->length;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view code_points) {
  std::string out;
  for (const char32_t cp : code_points) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

Cp437Text Utf8ToCp437(std::u32string_view code_points) {
  Cp437Text out;
  out.bytes.reserve(code_points.size());
  for (const char32_t cp : code_points) {
    const std::optional<std::uint8_t> code = UnicodeToCp437(cp);
    if (!code && !out.unknown) out.unknown = cp;
    out.bytes.push_back(code ? static_cast<char>(*code) : '?');
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::u32string code_points;
  for (const char c : cp437) code_points.push_back(Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return EncodeUtf8(code_points);
}

}  // namespace rotolamento
