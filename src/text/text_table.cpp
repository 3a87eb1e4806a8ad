#include "text/text_table.h"

#include <cstdio>
#include <vector>

#include "text/builtin_texts.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

std::vector<std::string_view> ItalianTexts() {
  std::vector<std::string_view> texts;
  for (const TextEntry& e : TextEntries()) texts.push_back(e.italian);
  return texts;
}

}  // namespace

TextTable::TextTable(std::string code, std::span<const std::string_view> utf8) : code_(std::move(code)) {
  for (std::size_t i = 0; i < kTextCount && i < utf8.size(); ++i) {
    utf8_[i] = std::string(utf8[i]);
    const std::optional<std::u32string> code_points = DecodeUtf8(utf8[i]);
    cp437_[i] = code_points ? Utf8ToCp437(*code_points).bytes : std::string(utf8[i].size(), '?');
  }
  // FNV-1a over the drawn texts, each ended by a byte no text holds.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const std::string& text : cp437_) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    hash = (hash ^ 0x100U) * 1099511628211ULL;
  }
  fingerprint_ = hash;
}

const TextTable& TextTable::Builtin(Language language) {
  static const std::array<TextTable, kLanguages.size()> tables = {
      TextTable("it", ItalianTexts()), TextTable("en", kEnglishTexts), TextTable("es", kSpanishTexts),
      TextTable("fr", kFrenchTexts), TextTable("de", kGermanTexts)};
  return tables[static_cast<std::size_t>(language)];
}

std::string TextTable::Decimal(double value, int decimals) const {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  std::string out(buffer.data());
  // What rounds to nothing has no sign: a standing point is 0, never -0.
  if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  const std::string& mark = (*this)(TextId::kDecimalMark);
  if (const std::size_t dot = out.find('.'); dot != std::string::npos) out.replace(dot, 1, mark);
  return out;
}

}  // namespace rotolamento
