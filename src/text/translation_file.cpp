#include "text/translation_file.h"

#include <array>
#include <cstdio>

#include "text/shown_token.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

std::string CodePointName(char32_t cp) {
  std::array<char, 16> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "U+%04X", static_cast<unsigned>(cp));
  return buffer.data();
}

std::string_view WithoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool IsKeyCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

Translation ParseTranslation(std::string_view file, const TextWidth& width, std::string code) {
  Translation out;
  if (file.size() > kMaxTranslationBytes) {
    out.faults.push_back({0, "the file is larger than 1 MB"});
    return out;
  }
  std::vector<std::string_view> texts;
  std::vector<int> given_on(kTextCount, 0);
  for (const TextEntry& e : TextEntries()) texts.push_back(e.italian);
  std::vector<std::string> owned(kTextCount);

  int number = 0;
  for (std::size_t start = 0; start < file.size();) {
    std::size_t end = file.find('\n', start);
    if (end == std::string_view::npos) end = file.size();
    const std::string_view line = WithoutLineEnd(file.substr(start, end - start));
    start = end + 1;
    ++number;
    if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") {
      out.faults.push_back({number, "a byte order mark: save the file as UTF-8 without one"});
      continue;
    }
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    bool key_ok = equals != std::string_view::npos && !key.empty();
    for (const char c : key) key_ok = key_ok && IsKeyCharacter(c);
    if (!key_ok) {
      out.faults.push_back({number, "not a KEY=TEXT line, a comment (#) or a blank line"});
      continue;
    }
    const std::optional<TextId> id = TextIdNamed(key);
    if (!id) {
      out.faults.push_back({number, "unknown key " + ShownToken(key)});
      continue;
    }
    const auto index = static_cast<std::size_t>(*id);
    if (given_on[index] != 0) {
      out.faults.push_back(
          {number, "the key " + std::string(key) + " is given already on line " + std::to_string(given_on[index])});
      continue;
    }
    given_on[index] = number;
    const std::string_view text = line.substr(equals + 1);
    const std::optional<std::u32string> code_points = DecodeUtf8(text);
    if (!code_points) {
      out.faults.push_back({number, "the text of " + std::string(key) + " is not UTF-8"});
      continue;
    }
    const TextEntry& entry = EntryOf(*id);
    if (entry.Drawn()) {
      const Cp437Text cp437 = Utf8ToCp437(*code_points);
      if (cp437.unknown) {
        out.faults.push_back({number, "the character " + ShownToken(EncodeUtf8(std::u32string(1, *cp437.unknown))) +
                                          " (" + CodePointName(*cp437.unknown) + ") of " + std::string(key) +
                                          " is not in code page 437"});
        continue;
      }
      const int wide = width(entry, cp437.bytes);
      if (entry.room > 0 && wide > entry.room) {
        out.faults.push_back({number, "the text of " + std::string(key) + " is " + std::to_string(wide) +
                                          " px wide, its room " + std::to_string(entry.room) + " px"});
        continue;
      }
    }
    owned[index] = std::string(text);
    texts[index] = owned[index];
  }
  for (const TextEntry& e : TextEntries()) {
    if (given_on[static_cast<std::size_t>(e.id)] == 0) out.missing.emplace_back(e.key);
  }
  out.line_of = std::move(given_on);
  if (out.faults.empty()) out.table.emplace(std::move(code), texts);
  return out;
}

std::string MissingKeysWarning(const std::vector<std::string>& missing) {
  if (missing.empty()) return {};
  std::string line = "the translation leaves out " + std::to_string(missing.size()) +
                     (missing.size() == 1 ? " key" : " keys") + ", shown in Italian:";
  for (const std::string& key : missing) line += " " + key;
  return line;
}

std::string TranslationTemplate() {
  std::string out =
      "# Rotolamento, the texts of one language. Translate the text after each '=' (UTF-8; the\n"
      "# letters of code page 437); a room is the width in pixels the text may take on screen.\n"
      "# Blanks at the start or the end of a text count. A key left out keeps the Italian text.\n";
  for (const TextEntry& e : TextEntries()) {
    out.append("\n# ").append(e.screen);
    if (e.room > 0) out.append("; room ").append(std::to_string(e.room)).append(" px");
    out.append("\n").append(e.key).append("=").append(e.italian).append("\n");
  }
  return out;
}

}  // namespace rotolamento
