// Esc from every special view ends the execution: the title menu is back, and its "U" ends
// the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "input/commands.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

TEST(ViewExits, EscFromEveryViewReturnsToTheTitle) {
  struct Case {
    const char* view;
    const char* keys;  // from the running animation up to the view's Esc
  };
  const Case cases[] = {
      {"options menu", "F1 Down Esc"},
      {"point chooser", "F5 Right Esc"},
      {"freeze frame", "Space Esc"},
      {"passage prompt", "Enter wait:2000 Esc"},
      {"passage, Esc typed during it", "Enter Esc wait:3000"},
      {"passage from the freeze frame", "Space Enter wait:2000 Esc"},
      {"centrode rolling", "F7 wait:300 Esc"},
      {"rolling paused", "F7 wait:300 Space Esc"},
  };
  for (const Case& c : cases) {
    const auto run = testing::RunHeadless(std::string("E P*10 Enter x wait:100 ") + c.keys + " wait:1 shot:title U");
    const HeadlessShot& title = run.Shot("title");
    EXPECT_EQ(testing::StateString(title, "mode"), "menu") << c.view;
    EXPECT_EQ(testing::StateNumber(title, "Command"), CmdEsc) << c.view;
    EXPECT_EQ(run.exit_code, 0) << c.view;
    EXPECT_NE(std::find(run.console.begin(), run.console.end(), "tesina terminata."), run.console.end())
        << c.view << ": U is read by the title menu";
  }
}

TEST(ViewExits, EscInTheChooserKeepsTheChosenPoint) {
  const auto run = testing::RunHeadless("E P*10 Enter x wait:30 F5 Right*30 Enter wait:30 F5 Up*5 Esc shot:title");
  const HeadlessShot& title = run.Shot("title");
  EXPECT_TRUE(testing::StateBool(title, "PointChosen"));
  EXPECT_EQ(testing::StateNumber(title, "PointRadius"), 60);
  EXPECT_EQ(testing::StateNumber(title, "PointAngle"), 0);
}

}  // namespace
}  // namespace rotolamento
