// The program's main line on the headless host: the title menu keys, the introduction, the
// end line, the graphics error stop, and the title screen's drawing.
#include <gtest/gtest.h>

#include "platform/palette.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::RunHeadless;
using testing::StateNumber;
using testing::StateString;

const std::vector<std::string> kEndLine = {"tesina terminata."};

bool ShowsTitle(const HeadlessShot& shot) {
  return shot.height == 480 && shot.palette[0] == kDefaultPalette[kWhite] && shot.PixelAt(4, 4) == kDarkGrey;
}
bool ShowsIntroduction(const HeadlessShot& shot) {
  return shot.height == 480 && shot.palette[0] == kDefaultPalette[kLightGrey];
}
bool ShowsVelocityEntry(const HeadlessShot& shot) { return shot.height == 480 && shot.PixelAt(5, 5) == kCyan; }

TEST(TitleMenu, KeysAreReadByTheirCharacterInEitherCase) {
  for (const char* quit : {"u", "U", "Shift+F2", "Ctrl+End"}) {
    const auto run = RunHeadless(quit);
    EXPECT_EQ(run.exit_code, 0) << quit;
    EXPECT_EQ(run.console, kEndLine) << quit;
  }
  for (const char* intro : {"i", "I", "PgUp"}) {
    const auto run = RunHeadless(std::string(intro) + " shot:s");
    EXPECT_TRUE(ShowsIntroduction(run.Shot("s"))) << intro;
  }
  for (const char* entry : {"e", "E"}) {
    const auto run = RunHeadless(std::string(entry) + " shot:s");
    EXPECT_TRUE(ShowsVelocityEntry(run.Shot("s"))) << entry;
    EXPECT_TRUE(run.console.empty());
  }
  const auto ignored = RunHeadless("x F1 Esc 7 shot:s");
  EXPECT_TRUE(ShowsTitle(ignored.Shot("s")));
}

TEST(TitleMenu, TheIntroductionEndsTheProgramOnlyWithCapitalU) {
  const auto ended = RunHeadless("I U shot:after");
  EXPECT_EQ(ended.console, kEndLine);
  EXPECT_TRUE(ended.shots.empty());  // nothing waited after the end
  for (const char* back : {"u", "E", "I", "F1"}) {
    const auto run = RunHeadless(std::string("I ") + back + " shot:after");
    EXPECT_TRUE(ShowsTitle(run.Shot("after"))) << back;
    EXPECT_TRUE(run.console.empty()) << back;
  }
  const auto by_scan_code = RunHeadless("I Shift+F2");  // its scan code is the code of 'U'
  EXPECT_EQ(by_scan_code.console, kEndLine);
}

TEST(TitleMenu, AnExecutionReturnsToTheTitle) {
  const auto run = RunHeadless("E Enter Esc shot:back u");
  EXPECT_TRUE(ShowsTitle(run.Shot("back")));
  EXPECT_EQ(run.console, kEndLine);
}

TEST(TitleMenu, NoDisplayGivesTheGraphicsErrorLine) {
  const auto run = testing::RunHeadlessWithoutDisplay("E");
  EXPECT_EQ(run.exit_code, 1) << "a failure, not a normal end";
  ASSERT_EQ(run.console.size(), 1u);
  EXPECT_EQ(run.console[0].rfind(" errore grafico: ", 0), 0u);
  EXPECT_GT(run.console[0].size(), std::string(" errore grafico: ").size());
}

TEST(HeadlessTyping, KeysComeOneAtATimeWhileTheDiscMoves) {
  // Each key is typed only after the one before has been read and the program waits again,
  // so the reader's flush of typed-ahead keys never swallows the next key of the script.
  const auto run = RunHeadless("E P Enter Space x PgUp F3 shot:entry");
  const HeadlessShot& s = run.Shot("entry");
  EXPECT_TRUE(ShowsVelocityEntry(s));
  EXPECT_EQ(StateNumber(s, "FrameDelay"), 1);
  // Typed ahead as a group, the keys after the first are dropped by the flush.
  const auto ahead = RunHeadless("E P Enter Space [ PgUp F3 ] wait:100 shot:still");
  EXPECT_EQ(StateString(ahead.Shot("still"), "mode"), "animation");
}

TEST(TitleScreen, IsDrawnAsItsStepsSay) {
  const auto run = RunHeadless("shot:title");
  const HeadlessShot& s = run.Shot("title");
  ASSERT_TRUE(ShowsTitle(s));
  struct Spot {
    int x, y, colour;
  };
  // clang-format off
  const Spot spots[] = {
      {0, 0, 0},          {2, 240, 0},          {637, 477, 0},          // the white margin (colour 0 shows white)
      {3, 3, kDarkGrey},  {636, 476, kDarkGrey}, {5, 140, kDarkGrey},    // the field between the panels
      {7, 7, kLightGrey}, {632, 132, kLightGrey}, {20, 200, kLightGrey}, {20, 470, kLightGrey},
      {1, 138, kWhite},   {639, 378, kWhite},    {159, 192, kDarkGrey}, {162, 195, kWhite},
  };
  // clang-format on
  for (const Spot& p : spots) EXPECT_EQ(s.PixelAt(p.x, p.y), p.colour) << p.x << "," << p.y;
  // The title: light cyan letters over a blue relief, in the title panel only.
  EXPECT_GT(testing::CountColour(s, kLightCyan, 7, 7, 632, 115), 1000);
  EXPECT_GT(testing::CountColour(s, kBlue, 7, 7, 632, 115), 1000);
  EXPECT_EQ(testing::CountColour(s, kLightCyan, 0, 133, 639, 479), 0);
  // Light red key letters at the left of the menu box, dark grey words after them.
  EXPECT_GT(testing::CountColour(s, kLightRed, 184, 212, 194, 285), 30);
  EXPECT_EQ(testing::CountColour(s, kLightRed, 195, 195, 462, 313), 0);
  EXPECT_GT(testing::CountColour(s, kDarkGrey, 195, 215, 462, 290), 300);
}

TEST(Introduction, IsGreyWithDarkGreyText) {
  const auto run = RunHeadless("I shot:intro");
  const HeadlessShot& s = run.Shot("intro");
  ASSERT_TRUE(ShowsIntroduction(s));
  EXPECT_GT(testing::CountColour(s, kDarkGrey, 0, 0, 639, 479), 5000);
  EXPECT_EQ(testing::CountColour(s, kDarkGrey, 0, 0, 639, 479) + testing::CountColour(s, 0, 0, 0, 639, 479), 640 * 480);
  EXPECT_GT(testing::CountColour(s, kDarkGrey, 0, 460, 300, 470), 50);  // the last line, at y 460
}

}  // namespace
}  // namespace rotolamento
