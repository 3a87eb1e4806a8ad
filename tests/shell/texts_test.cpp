// The text tables of every language and the translation files a teacher writes: every text
// translated, in code page 437 and inside its room; a file checked whole, each fault named by
// its line.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "shell/translation_check.h"
#include "text/text_table.h"
#include "text/translation_file.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

// Texts that read as the Italian one in a language by choice: the key names its keyboards
// print alike, the name of the passage, a word both languages share, a language's own name
// (the same in every table), units and symbols.
bool SameByChoice(Language language, std::string_view key) {
  static const std::set<std::pair<std::string_view, std::string_view>> same = {
      {"en", "TITLE_RELEASE"}, {"en", "KEY_HOME"},     {"en", "KEY_END"},           {"en", "STATUS_ESC_NEW"},
      {"en", "OPTIONS_NO"},    {"es", "OPTIONS_NO"},   {"es", "OPTIONS_ITEM_DISC"}, {"es", "DECIMAL_MARK"},
      {"fr", "DECIMAL_MARK"},  {"de", "DECIMAL_MARK"}, {"es", "PAGE_TIME_PAUSE"}};
  if (key == "KEY_ESC" || key.starts_with("LANGUAGE_NAME_")) return true;
  // Units and symbols read alike everywhere.
  if (key.starts_with("VALUES_UNIT_") || key == "GRAPH_TIME_AXIS" ||
      (key == "VALUES_OMEGA" && language != Language::kFrench)) {
    return true;
  }
  // Spanish shares the values box's and the graphs' Italian words.
  if (language == Language::kSpanish &&
      (key == "VALUES_CENTRE_SPEED" || key.starts_with("VALUES_POINT_") || key == "VALUES_PROBE_SPEED" ||
       key == "GRAPH_POINT_SPEED" || key == "GRAPH_CENTRE_X")) {
    return true;
  }
  if ((key == "STATUS_PASSAGE" || key == "FREEZE_LEGEND_PASSAGE" || key == "STEP_LEGEND_PASSAGE") &&
      language != Language::kGerman) {
    return true;
  }
  return same.contains({CodeOf(language), key});
}

TEST(TextTables, EveryTextOfEveryLanguageIsTranslated) {
  for (const Language language : kLanguages) {
    if (language == Language::kItalian) continue;
    const TextTable& table = TextTable::Builtin(language);
    for (const TextEntry& e : TextEntries()) {
      EXPECT_FALSE(table.Utf8(e.id).empty()) << CodeOf(language) << " " << e.key;
      if (!SameByChoice(language, e.key)) {
        EXPECT_NE(table.Utf8(e.id), e.italian) << CodeOf(language) << " " << e.key << " is left in Italian";
      }
    }
  }
}

TEST(TextTables, EveryDrawnTextIsInCodePage437AndInsideItsRoom) {
  for (const Language language : kLanguages) {
    const TextTable& table = TextTable::Builtin(language);
    for (const TextEntry& e : TextEntries()) {
      const auto code_points = DecodeUtf8(table.Utf8(e.id));
      ASSERT_TRUE(code_points) << CodeOf(language) << " " << e.key << " is not UTF-8";
      if (!e.Drawn()) continue;
      EXPECT_FALSE(Utf8ToCp437(*code_points).unknown) << CodeOf(language) << " " << e.key;
      if (e.room > 0) {
        EXPECT_LE(TextWidthOnScreen(e, table(e.id)), e.room) << CodeOf(language) << " " << e.key;
      }
    }
  }
}

TEST(TextTables, NumbersWithAFractionTakeTheLanguagesMark) {
  EXPECT_EQ(TextTable::Builtin(Language::kItalian).Decimal(0.775, 3), "0,775");
  EXPECT_EQ(TextTable::Builtin(Language::kEnglish).Decimal(0.775, 3), "0.775");
  EXPECT_EQ(TextTable::Builtin(Language::kGerman).Decimal(-2.5, 1), "-2,5");
  EXPECT_EQ(TextTable::Builtin(Language::kFrench).Decimal(12, 0), "12");
}

// Each built-in language written as a file passes the checks a teacher's file goes through.
TEST(TranslationFiles, EveryBuiltInLanguagePassesTheChecksOfAFile) {
  for (const Language language : kLanguages) {
    std::string file;
    for (const TextEntry& e : TextEntries()) {
      file.append(e.key).append("=").append(TextTable::Builtin(language).Utf8(e.id)).append("\n");
    }
    const Translation t = CheckTranslation(file);
    for (const TranslationFault& fault : t.faults)
      ADD_FAILURE() << CodeOf(language) << " " << fault.line << ": " << fault.message;
    EXPECT_TRUE(t.missing.empty());
  }
}

TEST(TranslationFiles, TheTemplateReadsBackAsTheItalianTable) {
  const std::string file = TranslationTemplate();
  const Translation t = CheckTranslation(file);
  ASSERT_TRUE(t.faults.empty()) << t.faults.front().line << ": " << t.faults.front().message;
  ASSERT_TRUE(t.table);
  EXPECT_TRUE(t.missing.empty());
  for (const TextEntry& e : TextEntries()) {
    EXPECT_EQ((*t.table)(e.id), TextTable::Italian()(e.id)) << e.key;
    // Each entry stands under a comment naming its screen and its room.
    std::string line = "\n";
    line.append(e.key).append("=").append(e.italian).append("\n");
    const auto at = file.find(line);
    ASSERT_NE(at, std::string::npos) << e.key;
    const auto comment = file.rfind("\n# ", at);
    ASSERT_NE(comment, std::string::npos);
    EXPECT_NE(file.substr(comment, at - comment).find(e.screen), std::string::npos) << e.key;
    if (e.room > 0) {
      const std::string room = "room " + std::to_string(e.room);
      EXPECT_NE(file.substr(comment, at - comment).find(room), std::string::npos) << e.key;
    }
  }
}

TEST(TranslationFiles, EachKindOfFaultIsNamedByItsLine) {
  struct Case {
    const char* fault;
    std::string file;
    int line;
    const char* says;
  };
  const std::string good = "# a comment\n\nCONSOLE_END=program ended.\n";
  const Case cases[] = {
      {"unknown key", good + "TITLE_HEAD_9=MOTION\n", 4, "unknown key TITLE_HEAD_9"},
      {"outside code page 437", good + "STATUS_FREEZE=freeze \xE2\x82\xAC frame\n", 4, "U+20AC"},
      {"wider than its room", good + "OPTIONS_YES=" + std::string(40, 'W') + "\n", 4, "px wide, its room 280 px"},
      {"not KEY=TEXT", good + "CONSOLE_END program ended\n", 4, "not a KEY=TEXT line"},
      {"a lower-case key", "status_freeze=freeze frame\n", 1, "not a KEY=TEXT line"},
      {"not UTF-8", "STATUS_FREEZE=fr\xE9ie\n", 1, "not UTF-8"},
      {"a key twice", good + "CONSOLE_END=the end.\n", 4, "given already on line 3"},
      {"a byte order mark", "\xEF\xBB\xBF" + good, 1, "byte order mark"},
      // Each inside its room, the three together longer than their line of the bar.
      {"a legend line out of its bar",
       good + "STATUS_OPTIONS=" + std::string(23, 'a') + "\nSTATUS_VELOCITIES=" + std::string(24, 'a') +
           "\nSTATUS_POINTS=" + std::string(36, 'a') + "\n",
       6, "px out of its bar"},
      {"over 1 MB", good + "# " + std::string(kMaxTranslationBytes, 'x') + "\n", 0, "larger than 1 MB"},
  };
  for (const Case& c : cases) {
    const Translation t = CheckTranslation(c.file);
    EXPECT_FALSE(t.table) << c.fault;
    ASSERT_EQ(t.faults.size(), 1u) << c.fault;
    EXPECT_EQ(t.faults[0].line, c.line) << c.fault;
    EXPECT_NE(t.faults[0].message.find(c.says), std::string::npos) << c.fault << ": " << t.faults[0].message;
  }
  // A page's own text may hold what the fonts lack: it is never drawn in them.
  EXPECT_TRUE(CheckTranslation("PAGE_LANGUAGE_OTHER=Other language\xE2\x80\xA6\n").table);
  // Every fault of a file is named, not only the first.
  EXPECT_EQ(CheckTranslation("A=1\nB 2\nCONSOLE_END=x\n").faults.size(), 2u);
}

TEST(TranslationFiles, MissingKeysKeepTheItalianWithOneWarning) {
  const Translation t = CheckTranslation("STATUS_FREEZE=freeze frame\r\nKEY_SPACE=  SPACE \n");
  ASSERT_TRUE(t.table);
  EXPECT_EQ((*t.table)(TextId::kStatusFreeze), "freeze frame");  // a Windows line end is no part of it
  EXPECT_EQ((*t.table)(TextId::kKeySpace), "  SPACE ");          // blanks count
  EXPECT_EQ((*t.table)(TextId::kStatusRepeat), "ripeti");
  EXPECT_EQ(t.missing.size(), kTextCount - 2);
  const std::string warning = MissingKeysWarning(t.missing);
  EXPECT_EQ(warning.find('\n'), std::string::npos);
  EXPECT_NE(warning.find(" STATUS_REPEAT"), std::string::npos);
  EXPECT_EQ(warning.find(" STATUS_FREEZE"), std::string::npos);
  EXPECT_TRUE(MissingKeysWarning({}).empty());
}

}  // namespace
}  // namespace rotolamento
