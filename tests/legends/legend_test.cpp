// The two-colour legends as the screens draw them, in every language: on a shot of every screen
// that has one, each white key name keeps at least 4 px of bar before the blue word after it,
// white and blue never touch, no letter leaves its bar, and the top bar's key names and numbers
// stand where they read right.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/palette.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::RunHeadless;

constexpr int kMinKeyGap = 4;

// A part of a bar that carries text, inclusive.
struct Strip {
  int x1, y1, x2, y2;
};

// The bars of the animation screen: the top bar, the ESC box and the bottom bar.
constexpr Strip kBars[] = {{2, 2, 637, 18}, {2, 318, 59, 347}, {61, 318, 637, 347}};

// One line of text in a bar: the rows that carry ink between rows that carry none.
std::vector<Strip> TextLines(const HeadlessShot& s, const Strip& bar) {
  std::vector<Strip> lines;
  int top = -1;  // first row of the line being read
  for (int y = bar.y1; y <= bar.y2 + 1; ++y) {
    bool ink = false;
    for (int x = bar.x1; x <= bar.x2 && y <= bar.y2 && !ink; ++x) {
      ink = s.PixelAt(x, y) == kWhite || s.PixelAt(x, y) == kBlue;
    }
    if (ink && top < 0) top = y;
    if (!ink && top >= 0) {
      lines.push_back({bar.x1, top, bar.x2, y - 1});
      top = -1;
    }
  }
  return lines;
}

bool HasColour(const HeadlessShot& s, int x, const Strip& line, int colour) {
  for (int y = line.y1; y <= line.y2; ++y) {
    if (s.PixelAt(x, y) == colour) return true;
  }
  return false;
}

// Where blue follows white along a line of text: the last white column before it and the
// first column of the blue. A blue mark of at most 2 columns with white again within 5
// columns is the comma between two key names ("Pag<up>,Pag<down>", "+,-"): it only has to
// keep clear of them, which the touching test sees to.
struct Gap {
  int white_end;
  int blue_start;
  int Width() const { return blue_start - white_end - 1; }
};

std::vector<Gap> KeyGaps(const HeadlessShot& s, const Strip& line) {
  std::vector<Gap> gaps;
  int last_white = -1;
  for (int x = line.x1; x <= line.x2; ++x) {
    if (HasColour(s, x, line, kWhite)) last_white = x;
    if (!HasColour(s, x, line, kBlue) || last_white < 0) continue;
    int blue_end = x;
    while (blue_end + 1 <= line.x2 && HasColour(s, blue_end + 1, line, kBlue)) ++blue_end;
    bool white_soon = false;
    for (int w = blue_end + 1; w <= std::min(line.x2, blue_end + 5); ++w)
      white_soon = white_soon || HasColour(s, w, line, kWhite);
    const bool separator = blue_end - x + 1 <= 2 && white_soon;
    if (!separator) gaps.push_back({last_white, x});
    last_white = -1;  // the next gap needs white again
  }
  return gaps;
}

// White pixels next to blue ones, side by side or corner to corner.
int TouchingPixels(const HeadlessShot& s, const Strip& bar) {
  int touching = 0;
  for (int y = bar.y1; y <= bar.y2; ++y) {
    for (int x = bar.x1; x <= bar.x2; ++x) {
      if (s.PixelAt(x, y) != kWhite) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) touching += s.PixelAt(x + dx, y + dy) == kBlue ? 1 : 0;
      }
    }
  }
  return touching;
}

// A shot of every screen of the animation mode, each with its own legends.
const testing::HeadlessRun& EveryScreen(Language language = Language::kItalian) {
  static std::map<Language, testing::HeadlessRun> runs;
  auto [at, fresh] = runs.try_emplace(language);
  if (fresh) {
    at->second = testing::RunHeadlessIn(
        TextTable::Builtin(language),
        "E P*10 Enter shot:start x wait:100 shot:animation Space shot:freeze-frame x F1 shot:options-menu Enter "
        "F5 shot:point-chooser Enter wait:100 Enter wait:50 shot:passage wait:3000 shot:passage-prompt x "
        "F7 wait:50 shot:construction wait:1200 shot:centrode-rolling Space shot:rolling-paused x "
        "F3 O*10 Enter shot:still-picture F3 P*10 Enter x PgUp*12 +*12 wait:300 shot:two-digit-speeds");
  }
  return at->second;
}

class EveryLanguage : public ::testing::TestWithParam<Language> {};

INSTANTIATE_TEST_SUITE_P(TwoColourLegends, EveryLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& param_info) { return std::string(CodeOf(param_info.param)); });

// Text ink (white or blue) in the columns x1..x2 of a bar's rows.
int TextInkIn(const HeadlessShot& s, const Strip& bar, int x1, int x2) {
  int ink = 0;
  for (int y = bar.y1; y <= bar.y2; ++y) {
    for (int x = x1; x <= x2; ++x) ink += s.PixelAt(x, y) == kWhite || s.PixelAt(x, y) == kBlue ? 1 : 0;
  }
  return ink;
}

TEST_P(EveryLanguage, NoLetterLeavesItsBar) {
  const auto& run = EveryScreen(GetParam());
  ASSERT_EQ(run.shots.size(), 12u);
  for (const HeadlessShot& s : run.shots) {
    for (const Strip& bar : kBars) {
      // The bar's own first and last columns and the line or gap beside it stay free of letters.
      EXPECT_EQ(TextInkIn(s, bar, bar.x1 - 2, bar.x1), 0)
          << s.name << ": at the left edge of the bar from x " << bar.x1;
      EXPECT_EQ(TextInkIn(s, bar, bar.x2, bar.x2 + 2), 0)
          << s.name << ": at the right edge of the bar from x " << bar.x1;
      // The rows just above and below (the bar's edge and the frame) too.
      EXPECT_EQ(TextInkIn(s, {bar.x1, bar.y1 - 1, bar.x2, bar.y1 - 1}, bar.x1, bar.x2), 0) << s.name << ": above";
      EXPECT_EQ(TextInkIn(s, {bar.x1, bar.y2 + 1, bar.x2, bar.y2 + 1}, bar.x1, bar.x2), 0) << s.name << ": below";
    }
  }
}

TEST_P(EveryLanguage, EveryKeyNameKeepsItsDistanceFromTheWordAfterIt) {
  const auto& run = EveryScreen(GetParam());
  ASSERT_EQ(run.shots.size(), 12u);
  for (const HeadlessShot& s : run.shots) {
    ASSERT_EQ(s.height, 350) << s.name;
    int gaps_seen = 0;
    for (const Strip& bar : kBars) {
      EXPECT_EQ(TouchingPixels(s, bar), 0) << s.name << ": white touches blue in the bar from x " << bar.x1;
      for (const Strip& line : TextLines(s, bar)) {
        for (const Gap& gap : KeyGaps(s, line)) {
          ++gaps_seen;
          EXPECT_GE(gap.Width(), kMinKeyGap)
              << s.name << ": the key name ending at x " << gap.white_end << " (y " << line.y1 << " to " << line.y2
              << ") and the word from x " << gap.blue_start;
        }
      }
    }
    EXPECT_GE(gaps_seen, 1) << s.name << ": ESC and \"new\" at least";
  }
}

// The columns of `colour` inside x1..x2 of the top bar: first and last.
std::pair<int, int> TopBarInk(const HeadlessShot& s, int colour, int x1, int x2) {
  std::pair<int, int> span{-1, -1};
  for (int x = x1; x <= x2; ++x) {
    if (!HasColour(s, x, {x1, 3, x2, 17}, colour)) continue;
    if (span.first < 0) span.first = x;
    span.second = x;
  }
  return span;
}

TEST(TwoColourLegends, TopBarReadsAsPageKeysAndNumbersAfterTheirLabels) {
  for (const char* name : {"animation", "two-digit-speeds"}) {
    const HeadlessShot& s = EveryScreen().Shot(name);
    // "Pag" in white runs up to each arrow glyph, leaving a column or two.
    for (int arrow_x : {315, 345}) {
      const int arrow_ink = TopBarInk(s, kWhite, arrow_x, arrow_x + 7).first;
      const int pag_end = TopBarInk(s, kWhite, arrow_x - 20, arrow_x - 1).second;
      ASSERT_GT(pag_end, 0) << name;
      EXPECT_GE(arrow_ink - pag_end - 1, 1) << name << ": Pag and the arrow at " << arrow_x;
      EXPECT_LE(arrow_ink - pag_end - 1, 3) << name << ": Pag and the arrow at " << arrow_x;
    }
    // Each number, drawn at 440 and 620, follows the colon of its blue label closely.
    for (int number_x : {440, 620}) {
      const auto number = TopBarInk(s, kBlue, number_x, number_x + 16);
      const int colon_end = TopBarInk(s, kBlue, number_x - 10, number_x - 1).second;
      ASSERT_GT(colon_end, 0) << name;
      EXPECT_GE(number.first - colon_end - 1, 1) << name << ": the label before " << number_x;
      EXPECT_LE(number.first - colon_end - 1, 5) << name << ": the label before " << number_x;
      EXPECT_LE(number.second, 637) << name;
    }
  }
}

}  // namespace
}  // namespace rotolamento
