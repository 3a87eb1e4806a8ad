#include "text/translation_file.h"

#include <array>
#include <cstdio>

#include "text/message.h"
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

bool IsKey(std::string_view key) {
  bool ok = !key.empty();
  for (const char c : key) ok = ok && IsKeyCharacter(c);
  return ok;
}

// Whether a line that is not UTF-8 holds no UTF-8 character of two bytes or more either: its
// letters past ASCII are then single bytes, as Latin-1 and Windows-1252 write them.
bool ReadsAsLatin1(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > line.size()) continue;
    if (DecodeUtf8(line.substr(i, length))) return false;
  }
  return true;
}

// The faults of one file, worded in the language it is loaded over.
class Faults {
 public:
  Faults(const TextTable& base, std::string_view name, std::vector<TranslationFault>& out)
      : base_(base), name_(name), out_(out) {}

  void Add(int line, TextId id, MessageFields fields = {}) {
    fields.emplace_back("file", name_);
    fields.emplace_back("line", std::to_string(line));
    out_.push_back({line, Worded(base_, {id, std::move(fields)})});
  }

 private:
  const TextTable& base_;
  std::string name_;
  std::vector<TranslationFault>& out_;
};

}  // namespace

Translation ParseTranslation(std::string_view file, const TextWidth& width, const TextTable& base, std::string name) {
  Translation out;
  Faults faults(base, name, out.faults);
  if (file.size() > kMaxTranslationBytes) {
    faults.Add(0, TextId::kLangFileTooLarge);
    return out;
  }
  // Editors that write a byte order mark mean UTF-8 by it.
  if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
  std::vector<std::string_view> texts;
  std::vector<int> given_on(kTextCount, 0);
  for (const TextEntry& e : TextEntries()) texts.push_back(base.Utf8(e.id));
  std::vector<std::string> owned(kTextCount);

  int number = 0;
  bool latin1_told = false;
  for (std::size_t start = 0; start < file.size();) {
    std::size_t end = file.find('\n', start);
    if (end == std::string_view::npos) end = file.size();
    const std::string_view line = WithoutLineEnd(file.substr(start, end - start));
    start = end + 1;
    ++number;
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    if (equals == std::string_view::npos || !IsKey(key)) {
      const std::string_view bare = key.substr(0, key.find_last_not_of(" \t") + 1);
      if (equals != std::string_view::npos && bare.size() < key.size() && IsKey(bare)) {
        faults.Add(number, TextId::kLangFileBlankBeforeEquals, {{"key", std::string(bare)}});
      } else {
        faults.Add(number, TextId::kLangFileUnreadableLine);
      }
      continue;
    }
    const std::optional<TextId> id = TextIdNamed(key);
    if (!id) {
      faults.Add(number, TextId::kLangFileUnknownKey, {{"key", ShownToken(key)}});
      continue;
    }
    const auto index = static_cast<std::size_t>(*id);
    if (given_on[index] != 0) {
      faults.Add(number, TextId::kLangFileDuplicateKey,
                 {{"key", std::string(key)}, {"first", std::to_string(given_on[index])}});
      continue;
    }
    given_on[index] = number;
    const std::string_view text = line.substr(equals + 1);
    const std::optional<std::u32string> code_points = DecodeUtf8(text);
    if (!code_points) {
      // One line on the file's encoding says it all; the lines after it would only repeat it.
      if (!ReadsAsLatin1(text)) {
        faults.Add(number, TextId::kLangFileNotUtf8, {{"key", std::string(key)}});
      } else if (!latin1_told) {
        faults.Add(number, TextId::kLangFileLatin1);
        latin1_told = true;
      }
      continue;
    }
    const TextEntry& entry = EntryOf(*id);
    if (entry.Drawn()) {
      const Cp437Text cp437 = Utf8ToCp437(*code_points);
      if (cp437.unknown) {
        const std::string shown =
            ShownToken(EncodeUtf8(std::u32string(1, *cp437.unknown))) + " (" + CodePointName(*cp437.unknown) + ")";
        faults.Add(number, TextId::kLangFileBadCharacter, {{"char", shown}, {"key", std::string(key)}});
        continue;
      }
      const int wide = width(entry, cp437.bytes);
      if (entry.room > 0 && wide > entry.room) {
        faults.Add(number, TextId::kLangFileTooWide,
                   {{"key", std::string(key)}, {"width", std::to_string(wide)}, {"room", std::to_string(entry.room)}});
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
  if (out.faults.empty()) out.table.emplace(std::move(name), texts);
  return out;
}

std::string MissingKeysWarning(const TextTable& base, std::string_view name, const std::vector<std::string>& missing) {
  if (missing.empty()) return {};
  std::string keys;
  for (const std::string& key : missing) keys += (keys.empty() ? "" : " ") + key;
  return Worded(base, {TextId::kLangFileMissingKeys, {{"file", std::string(name)}, {"keys", keys}}});
}

std::string TranslationTemplate(const TextTable& texts) {
  std::string out;
  for (const TextId line :
       {TextId::kLangFileTemplateHead1, TextId::kLangFileTemplateHead2, TextId::kLangFileTemplateHead3})
    out.append(texts.Utf8(line)).append("\n");
  for (const TextEntry& e : TextEntries()) {
    out.append("\n");
    if (e.room > 0) {
      out.append(Worded(texts, {TextId::kLangFileTemplateRoom,
                                {{"screen", std::string(e.screen)}, {"room", std::to_string(e.room)}}}));
    } else {
      out.append("# ").append(e.screen);
    }
    out.append("\n").append(e.key).append("=").append(texts.Utf8(e.id)).append("\n");
  }
  return out;
}

}  // namespace rotolamento
