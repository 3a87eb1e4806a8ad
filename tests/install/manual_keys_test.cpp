// The manual page's KEYS section against the screens' legends: each screen's row names, in
// bold, every key its legend takes, and "any key" where the legend takes any other.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "legends/screen_legends.h"

namespace rotolamento {
namespace {

struct Row {
  std::set<std::string> bold;  // the keys set in bold
  std::string text;            // every word, roff requests taken out
};

// The rows of the KEYS section, by their headings: ".TP", the heading, then the row's lines.
std::map<std::string, Row> KeyRows(const std::string& path) {
  std::ifstream page(path);
  std::map<std::string, Row> rows;
  bool in_keys = false;
  Row* row = nullptr;
  bool heading_next = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SH", 0) == 0) {
      in_keys = line == ".SH KEYS";
      row = nullptr;
      continue;
    }
    if (!in_keys) continue;
    if (line == ".TP") {
      heading_next = true;
      continue;
    }
    if (heading_next) {
      row = &rows[line];
      heading_next = false;
      continue;
    }
    if (row == nullptr) continue;
    std::string words;  // roff's "\-" read as the "-" it prints
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 2, "\\-") == 0) continue;
      words += line[i];
    }
    std::istringstream parts(words);
    std::string request;
    if (words.rfind(".B ", 0) == 0) {
      row->bold.insert(words.substr(3));
    } else if (words.rfind(".BR ", 0) == 0) {
      // Bold and roman by turns: "O / P" sets O and P in bold.
      parts >> request;
      int i = 0;
      for (std::string part; parts >> part; ++i) {
        if (i % 2 == 0) row->bold.insert(part);
      }
    }
    row->text += " " + words;
  }
  return rows;
}

// The key's name as the manual writes it, from what it sends.
std::string ManualName(const KeyStroke& stroke) {
  static const std::map<int, std::string> extended = {{59, "F1"},    {61, "F3"},  {63, "F5"},   {65, "F7"},
                                                      {71, "Home"},  {72, "Up"},  {73, "PgUp"}, {75, "Left"},
                                                      {77, "Right"}, {79, "End"}, {80, "Down"}, {81, "PgDn"}};
  if (stroke.IsExtended()) {
    const auto name = extended.find(stroke.scan_code);
    return name != extended.end() ? name->second : "scan code " + std::to_string(stroke.scan_code);
  }
  switch (stroke.character) {
    case 13: return "RETURN";
    case 27: return "Esc";
    case ' ': return "Space";
    default: return std::string(1, static_cast<char>(stroke.character));
  }
}

TEST(ManualKeys, EveryScreenRowNamesTheKeysOfItsLegends) {
  const auto rows = KeyRows(ROTOLAMENTO_MANUAL_SOURCE);
  struct Screen {
    const char* heading;
    std::vector<const Legend*> legends;
  };
  const Screen screens[] = {
      {"Title menu", {&legends::kTitle}},
      {"Introduction", {&legends::kIntroduction}},
      {"Velocity entry", {&legends::kVelocityEntry}},
      {"Animation", {&legends::kAnimation, &legends::kStartPrompt, &legends::kStillPicture}},
      {"Display options (F1)", {&legends::kOptionsMenu}},
      {"Point chooser (F5)", {&legends::kPointChooser}},
      {"Freeze frame (Space)", {&legends::kFreezeFrame}},
      {"Passage between reference frames (RETURN)", {&legends::kFramePassage}},
      {"Centrodes rolling (F7)", {&legends::kCentrodeRolling, &legends::kCentrodeRollingPaused}},
      {"Stepping pause (Right, Left)", {&legends::kSteppingPause}},
      {"Exercises (Q)",
       {&legends::kExerciseCross, &legends::kExercisePath, &legends::kExerciseAnswer, &legends::kExerciseEnd}},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.heading);
    const auto row = rows.find(screen.heading);
    if (row == rows.end()) {
      ADD_FAILURE() << "no row in the manual's KEYS";
      continue;
    }
    for (const Legend* legend : screen.legends) {
      for (const LegendKey& key : legend->keys) {
        if (key.stroke == legends::kOther) {
          const std::string& text = row->second.text;
          EXPECT_TRUE(text.find("ny key") != std::string::npos || text.find("ny other key") != std::string::npos)
              << "no \"any key\" in: " << text;
        } else {
          EXPECT_EQ(row->second.bold.count(ManualName(key.stroke)), 1u) << ManualName(key.stroke) << " not in bold";
        }
      }
    }
  }
}

}  // namespace
}  // namespace rotolamento
