// The texts of one language: every text the program draws or prints, and the page's own.
//
// A screen takes its texts from the table in its context (`app.text(TextId::kStatusFreeze)`),
// in code page 437, ready to draw or to print. A host gets the table the program runs with
// through `Host::UseTexts`, called before the first screen and whenever the language changes,
// and reads the texts it shows itself in UTF-8 (`texts.Utf8(TextId::kPageFullscreen)`); the
// labels of the on-screen keys come with the keys a screen offers (`Host::OfferKeys`). A table
// is built in (`TextTable::Builtin`) or read from a translation file (`ParseTranslation`).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "text/language.h"
#include "text/text_entries.h"
#include "text/text_id.h"

namespace rotolamento {

class TextTable {
 public:
  static const TextTable& Builtin(Language language);
  static const TextTable& Italian() { return Builtin(Language::kItalian); }

  // A table of UTF-8 texts in the order of TextId (a text the code page lacks draws as '?').
  // `code` names the language: an ISO 639-1 code, or what a translation file calls itself.
  TextTable(std::string code, std::span<const std::string_view> utf8);

  // In code page 437, to draw or to print.
  const std::string& operator()(TextId id) const { return cp437_[static_cast<std::size_t>(id)]; }
  // In UTF-8, for a page or a file.
  const std::string& Utf8(TextId id) const { return utf8_[static_cast<std::size_t>(id)]; }
  // Whether a text reads as the Italian one: screens then keep the Italian layout.
  bool IsItalian(TextId id) const { return Utf8(id) == EntryOf(id).italian; }
  const std::string& Code() const { return code_; }
  // A hash of every text: what a picture drawn from the table's texts may be remembered by.
  std::uint64_t Fingerprint() const { return fingerprint_; }

  // A number with `decimals` digits after the language's decimal mark ("0,5" in Italian). Files
  // (CSV, JSON) keep their own "." whatever the language.
  std::string Decimal(double value, int decimals) const;

 private:
  std::string code_;
  std::array<std::string, kTextCount> utf8_;
  std::array<std::string, kTextCount> cp437_;
  std::uint64_t fingerprint_ = 0;
};

}  // namespace rotolamento
