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
      {"en", "TITLE_RELEASE"}, {"en", "KEY_HOME"},          {"en", "KEY_END"},      {"en", "OPTIONS_NO"},
      {"es", "OPTIONS_NO"},    {"es", "OPTIONS_ITEM_DISC"}, {"es", "DECIMAL_MARK"}, {"fr", "DECIMAL_MARK"},
      {"de", "DECIMAL_MARK"},  {"es", "PAGE_TIME_PAUSE"}};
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
    const Translation t = CheckTranslation(file, TextTable::Italian());
    for (const TranslationFault& fault : t.faults) ADD_FAILURE() << CodeOf(language) << ": " << fault.message;
    EXPECT_TRUE(t.missing.empty());
  }
}

// The template of a language, in that language from its header on, is that language's table
// again whatever it is read over.
TEST(TranslationFiles, TheTemplateOfEachLanguageReadsBackAsItsTable) {
  const struct {
    Language language;
    const char* header;  // how the template begins
    const char* room;    // how it names a room
  } cases[] = {
      {Language::kItalian, "# Rotolamento, i testi di una lingua.", "; spazio 280 pixel"},
      {Language::kEnglish, "# Rotolamento, the texts of one language.", "; room 280 pixels"},
      {Language::kSpanish, "# Rotolamento, los textos de un idioma.", "; espacio 280 píxeles"},
      {Language::kFrench, "# Rotolamento, les textes d'une langue.", " ; place 280 pixels"},
      {Language::kGerman, "# Rotolamento, die Texte einer Sprache.", "; Platz 280 Pixel"},
  };
  for (const auto& c : cases) {
    const TextTable& texts = TextTable::Builtin(c.language);
    const std::string file = TranslationTemplate(texts);
    EXPECT_EQ(file.rfind(c.header, 0), 0u) << CodeOf(c.language);
    const Translation t = CheckTranslation(file, TextTable::Builtin(Language::kGerman));
    ASSERT_TRUE(t.faults.empty()) << t.faults.front().message;
    ASSERT_TRUE(t.table);
    EXPECT_TRUE(t.missing.empty());
    for (const TextEntry& e : TextEntries()) {
      EXPECT_EQ(t.table->Utf8(e.id), texts.Utf8(e.id)) << CodeOf(c.language) << " " << e.key;
      // Each entry stands under a comment naming its screen and, when it is drawn, its room.
      std::string line = "\n";
      line.append(e.key).append("=").append(texts.Utf8(e.id)).append("\n");
      const auto at = file.find(line);
      ASSERT_NE(at, std::string::npos) << e.key;
      const auto comment = file.rfind("\n# ", at);
      ASSERT_NE(comment, std::string::npos);
      const std::string note = file.substr(comment, at - comment);
      EXPECT_NE(note.find(e.screen), std::string::npos) << e.key;
      if (e.room == 280) {
        EXPECT_NE(note.find(c.room), std::string::npos) << CodeOf(c.language) << " " << e.key;
      }
    }
  }
}

TEST(TranslationFiles, EachKindOfFaultIsNamedByItsLine) {
  struct Case {
    const char* fault;
    std::string file;
    int line;
    const char* says;  // the whole message, in English
  };
  const std::string good = "# a comment\n\nCONSOLE_END=program ended.\n";
  const Case cases[] = {
      {"unknown key", good + "TITLE_HEAD_9=MOTION\n", 4, "f, line 4: unknown key TITLE_HEAD_9"},
      {"outside code page 437", good + "STATUS_FREEZE=freeze \xE2\x82\xAC frame\n", 4,
       "f, line 4: the character \xE2\x82\xAC (U+20AC) of STATUS_FREEZE is not in code page 437"},
      {"wider than its room", good + "OPTIONS_YES=" + std::string(40, 'W') + "\n", 4,
       "f, line 4: the text of OPTIONS_YES is 319 pixels wide, its room is 280"},
      {"not KEY=TEXT", good + "CONSOLE_END program ended\n", 4,
       "f, line 4: unreadable line (expected KEY=TEXT or a # comment)"},
      {"a lower-case key", "status_freeze=freeze frame\n", 1,
       "f, line 1: unreadable line (expected KEY=TEXT or a # comment)"},
      {"a blank before '='", good + "STATUS_FREEZE =freeze frame\n", 4,
       "f, line 4: a blank between STATUS_FREEZE and '=': write STATUS_FREEZE=TEXT (blanks after '=' are part of the "
       "text)"},
      {"blanks around '='", "STATUS_FREEZE\t = freeze frame\n", 1, "f, line 1: a blank between STATUS_FREEZE and '='"},
      {"not UTF-8", "STATUS_FREEZE=fr\xC3\xA9\xA9ie\n", 1, "f, line 1: the text of STATUS_FREEZE is not UTF-8"},
      {"Latin-1, told once", "STATUS_FREEZE=arr\xEAt\nSTATUS_REPEAT=r\xE9p\xE9ter\n", 1,
       "f, line 1: the file looks like Latin-1 (ISO 8859-1, Windows-1252), not UTF-8: in the editor choose Save As and "
       "the encoding UTF-8"},
      {"a key twice", good + "CONSOLE_END=the end.\n", 4, "f, line 4: the key CONSOLE_END is already given on line 3"},
      // Each inside its room, the three together longer than their line of the bar.
      {"a legend line out of its bar",
       good + "STATUS_OPTIONS=" + std::string(23, 'a') + "\nSTATUS_VELOCITIES=" + std::string(24, 'a') +
           "\nSTATUS_POINTS=" + std::string(36, 'a') + "\n",
       6, "pixels out of its bar: shorten its texts"},
      {"over 1 MB", good + "# " + std::string(kMaxTranslationBytes, 'x') + "\n", 0, "f: the file is over 1 MB"},
  };
  for (const Case& c : cases) {
    const Translation t = CheckTranslation(c.file, TextTable::Builtin(Language::kEnglish), "f");
    EXPECT_FALSE(t.table) << c.fault;
    ASSERT_EQ(t.faults.size(), 1u) << c.fault;
    EXPECT_EQ(t.faults[0].line, c.line) << c.fault;
    EXPECT_NE(t.faults[0].message.find(c.says), std::string::npos) << c.fault << ": " << t.faults[0].message;
  }
  // A page's own text may hold what the fonts lack: it is never drawn in them.
  EXPECT_TRUE(CheckTranslation("PAGE_LANGUAGE_OTHER=Other language\xE2\x80\xA6\n", TextTable::Italian()).table);
  // Every fault of a file is named, not only the first.
  EXPECT_EQ(CheckTranslation("A=1\nB 2\nCONSOLE_END=x\n", TextTable::Italian()).faults.size(), 2u);
}

// What editors do to a file that is right: a byte order mark (older Notepad), Windows line ends.
TEST(TranslationFiles, AByteOrderMarkAndWindowsLineEndsAreTaken) {
  const Translation t =
      CheckTranslation("\xEF\xBB\xBFSTATUS_FREEZE=gel\r\nSTATUS_REPEAT=encore\r\n", TextTable::Italian());
  ASSERT_TRUE(t.table) << t.faults.front().message;
  EXPECT_EQ(t.table->Utf8(TextId::kStatusFreeze), "gel");
  EXPECT_EQ(t.table->Utf8(TextId::kStatusRepeat), "encore");
  EXPECT_EQ(t.line_of[static_cast<std::size_t>(TextId::kStatusFreeze)], 1);
}

// A file read over a language keeps that language's texts where it is silent and words its faults in
// that language, the warning naming it.
TEST(TranslationFiles, WhatAFileLeavesOutKeepsTheLanguageItIsReadOver) {
  const Translation t = CheckTranslation("STATUS_FREEZE=freeze frame\r\nKEY_SPACE=  SPACE \n",
                                         TextTable::Builtin(Language::kFrench), "m.txt");
  ASSERT_TRUE(t.table);
  EXPECT_EQ((*t.table)(TextId::kStatusFreeze), "freeze frame");  // a Windows line end is no part of it
  EXPECT_EQ((*t.table)(TextId::kKeySpace), "  SPACE ");          // blanks count
  EXPECT_EQ(t.table->Utf8(TextId::kStatusRepeat), "répéter");
  EXPECT_EQ(t.missing.size(), kTextCount - 2);
  const std::string warning = MissingKeysWarning(TextTable::Builtin(Language::kFrench), "m.txt", t.missing);
  EXPECT_EQ(warning.rfind("m.txt : clés manquantes, affichées en français : TITLE_HEAD_1 ", 0), 0u) << warning;
  EXPECT_EQ(warning.find('\n'), std::string::npos);
  EXPECT_EQ(warning.find(" STATUS_FREEZE"), std::string::npos);
  EXPECT_TRUE(MissingKeysWarning(TextTable::Italian(), "m.txt", {}).empty());
  const struct {
    Language language;
    const char* says;
  } faults[] = {
      {Language::kItalian, "m.txt, riga 1: chiave sconosciuta NO_KEY"},
      {Language::kEnglish, "m.txt, line 1: unknown key NO_KEY"},
      {Language::kSpanish, "m.txt, línea 1: clave desconocida NO_KEY"},
      {Language::kFrench, "m.txt, ligne 1 : clé inconnue NO_KEY"},
      {Language::kGerman, "m.txt, Zeile 1: unbekannter Schlüssel NO_KEY"},
  };
  for (const auto& f : faults) {
    const Translation bad = CheckTranslation("NO_KEY=x\n", TextTable::Builtin(f.language), "m.txt");
    ASSERT_EQ(bad.faults.size(), 1u);
    EXPECT_EQ(bad.faults[0].message, f.says);
  }
}

}  // namespace
}  // namespace rotolamento
