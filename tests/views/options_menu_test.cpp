// The display options menu: the highlight's wrap, the toggle, and a fresh highlight on every
// entry, as the running program shows them.
#include "views/options_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "input/commands.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::CountColour;
using testing::RunHeadless;
using testing::StateBool;
using testing::StateNumber;

// The menu line drawn in white over its grey text, or 0 unless exactly one line is white.
int HighlightedLine(const HeadlessShot& s) {
  int found = 0;
  for (int k = 1; k <= 10; ++k) {
    const int y = 20 * k + 20;
    if (CountColour(s, kWhite, 10, y, 370, y + 7) == 0) continue;
    if (found != 0 || CountColour(s, kLightGrey, 10, y, 370, y + 7) != 0) return 0;
    found = k;
  }
  return found;
}

TEST(MoveHighlight, WrapsBetweenTheFirstAndTheLastLine) {
  struct Case {
    int line, command, expected;
  };
  const Case cases[] = {
      {1, CmdUp, 10},   {10, CmdDown, 1}, {5, CmdUp, 4},  {5, CmdDown, 6},
      {2, CmdSpace, 2}, {7, CmdRight, 7}, {10, CmdUp, 9}, {1, CmdDown, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveHighlight(c.line, c.command), c.expected) << c.line << " " << c.command;
}

TEST(OptionsMenuRun, MovesTheHighlightAndTogglesTheLineUnderIt) {
  const auto run = RunHeadless(
      "E P*10 Enter x wait:50 F1 shot:entry Up shot:wrapped Down shot:back "
      "Space Space shot:twice Down Space shot:toggled Enter wait:20 shot:animation");
  EXPECT_EQ(HighlightedLine(run.Shot("entry")), 1);
  EXPECT_EQ(HighlightedLine(run.Shot("wrapped")), 10);
  EXPECT_EQ(HighlightedLine(run.Shot("back")), 1);

  const HeadlessShot& twice = run.Shot("twice");
  EXPECT_TRUE(StateBool(twice, "ShowGuide")) << "Space twice leaves the switch as it was";
  // A redraw costs a flip each time, yet the picture shows the same.
  EXPECT_EQ(twice.pixels, run.Shot("back").pixels);

  const HeadlessShot& toggled = run.Shot("toggled");
  EXPECT_EQ(HighlightedLine(toggled), 2);
  EXPECT_FALSE(StateBool(toggled, "ShowDisc"));
  EXPECT_TRUE(StateBool(toggled, "ShowGuide"));
  EXPECT_NE(toggled.pixels, twice.pixels);  // line 2 now reads "No"

  // RETURN goes back to the animation, which now draws no disc: no yellow rim arcs above
  // the guide strip.
  const HeadlessShot& animation = run.Shot("animation");
  EXPECT_EQ(StateNumber(animation, "Command"), CmdEnter);
  EXPECT_EQ(testing::StateString(animation, "mode"), "animation");
  EXPECT_EQ(CountColour(animation, kYellow, 1, 21, 638, 217), 0);
  EXPECT_GT(CountColour(animation, kYellow, 1, 218, 638, 220), 0) << "the guide is still on";
}

TEST(OptionsMenuRun, StartsOnTheFirstLineOnEveryEntry) {
  const auto run = RunHeadless("E P*10 Enter x wait:50 F1 Down Down shot:third Enter wait:20 F1 shot:again");
  EXPECT_EQ(HighlightedLine(run.Shot("third")), 3);
  EXPECT_EQ(HighlightedLine(run.Shot("again")), 1);
}

TEST(OptionsMenuRun, LabelsEndAtOneColumnAndTheStatesStartAt350) {
  const auto run = RunHeadless("E P*10 Enter x wait:50 F1 shot:menu");
  const HeadlessShot& s = run.Shot("menu");
  for (int k = 1; k <= 10; ++k) {
    const int y = 20 * k + 20;
    EXPECT_GT(CountColour(s, kLightGrey, 330, y, 337, y + 7) + CountColour(s, kWhite, 330, y, 337, y + 7), 0) << k;
    EXPECT_EQ(CountColour(s, kLightGrey, 338, y, 349, y + 7) + CountColour(s, kWhite, 338, y, 349, y + 7), 0) << k;
    EXPECT_GT(CountColour(s, kLightGrey, 350, y, 365, y + 7) + CountColour(s, kWhite, 350, y, 365, y + 7), 0) << k;
  }
}

}  // namespace
}  // namespace rotolamento
