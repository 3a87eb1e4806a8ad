// The keys a screen offers, with the words of the language on view: remembered by the language's
// texts, not by where a table lies, so a list outlives the table it was made from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "legends/screen_legends.h"
#include "text/text_table.h"

namespace rotolamento {
namespace {

// A table as a translation file would give it: the English texts, one of them reworded.
std::unique_ptr<TextTable> EnglishWith(TextId id, std::string_view words) {
  const TextTable& english = TextTable::Builtin(Language::kEnglish);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < kTextCount; ++i) texts.push_back(english.Utf8(static_cast<TextId>(i)));
  texts[static_cast<std::size_t>(id)] = words;
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  return std::make_unique<TextTable>("en", views);
}

TEST(OfferedKeys, OutliveTheTableTheyWereMadeFromAndFollowItsWords) {
  const OfferedKeys builtin = OfferedKeysOf(TextTable::Builtin(Language::kEnglish), legends::kTitle);
  ASSERT_FALSE(builtin.empty());
  const std::string first_label(builtin[0].label);
  const std::string first_help(builtin[0].description);

  // A file with the same texts as the built-in table offers the same list.
  auto same = EnglishWith(TextId::kRollingTitle, TextTable::Builtin(Language::kEnglish).Utf8(TextId::kRollingTitle));
  const OfferedKeys from_file = OfferedKeysOf(*same, legends::kTitle);
  same.reset();
  EXPECT_EQ(from_file.data(), builtin.data());
  EXPECT_EQ(from_file[0].label, first_label);
  EXPECT_EQ(from_file[0].description, first_help);

  // One with other words for the key I offers them, still readable once the table is gone.
  auto reworded = EnglishWith(TextId::kPageKeyTitleIntro, "what the program is for");
  const OfferedKeys other = OfferedKeysOf(*reworded, legends::kTitle);
  reworded.reset();
  ASSERT_EQ(other.size(), builtin.size());
  EXPECT_EQ(other[0].label, "I");
  EXPECT_EQ(other[0].description, "what the program is for");
  EXPECT_EQ(builtin[0].description, first_help);
}

}  // namespace
}  // namespace rotolamento
