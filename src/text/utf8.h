// UTF-8 to and from code page 437, the character set the fonts and the console hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rotolamento {

// One character of a UTF-8 text, from its first byte at `at` (< text.size()); nothing when the
// bytes there are no well-formed character.
struct Utf8Character {
  char32_t code_point = 0;
  std::size_t length = 0;  // bytes
};
std::optional<Utf8Character> DecodeUtf8At(std::string_view text, std::size_t at);

// The code points of a UTF-8 text, or nothing if it is not well-formed UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view code_points);

// A UTF-8 text in code page 437. `unknown` is the first code point the code page lacks, when
// there is one; it is then written as '?'.
struct Cp437Text {
  std::string bytes;
  std::optional<char32_t> unknown;
};
Cp437Text Utf8ToCp437(std::u32string_view code_points);
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace rotolamento
