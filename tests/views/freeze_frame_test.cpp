// The freeze frame: its title and legend over the picture on view, and what each key does.
#include <gtest/gtest.h>

#include <string>

#include "input/commands.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::CountColour;
using testing::RunHeadless;
using testing::StateNumber;
using testing::StateString;

TEST(FreezeFrameRun, WritesItsLegendOverTheFrozenPicture) {
  const auto run = RunHeadless("E P*10 Enter x wait:200 shot:running Space shot:frozen");
  const HeadlessShot& running = run.Shot("running");
  const HeadlessShot& frozen = run.Shot("frozen");
  // Between the bars the picture is the frame that was on view, untouched.
  for (int y = 21; y <= 315; ++y) {
    for (int x = 1; x <= 638; ++x) ASSERT_EQ(frozen.PixelAt(x, y), running.PixelAt(x, y)) << x << "," << y;
  }
  EXPECT_EQ(StateNumber(frozen, "DiscX"), StateNumber(running, "DiscX"));
  // The bars are drawn again: the speed legend left of the title and the key legend of the
  // animation are gone; the title and the two-colour legend stand in their place.
  EXPECT_GT(CountColour(running, kBlue, 5, 3, 225, 17), 0);
  EXPECT_EQ(CountColour(frozen, kBlue, 5, 3, 225, 17), 0);
  EXPECT_GT(CountColour(frozen, kBlue, 230, 3, 420, 17), 0);
  EXPECT_EQ(CountColour(frozen, kWhite, 62, 319, 166, 346), 0);
  EXPECT_GT(CountColour(frozen, kWhite, 167, 319, 560, 346), 0);
  EXPECT_GT(CountColour(frozen, kBlue, 167, 319, 560, 346), 0);
}

TEST(FreezeFrameRun, AnyKeyButReturnAndEscResumesTheAnimation) {
  // F3 does not go back to the velocity entry, Space does not freeze again, and a key with
  // no command (Ctrl+A) resumes as well.
  for (const char* key : {"F3", "Space", "x", "code:1", "Home"}) {
    const auto run =
        RunHeadless(std::string("E P*10 Enter x wait:200 Space shot:frozen ") + key + " wait:50 shot:after");
    const HeadlessShot& after = run.Shot("after");
    EXPECT_EQ(StateString(after, "mode"), "animation") << key;
    EXPECT_EQ(StateNumber(after, "Command"), 0) << key;
    EXPECT_GT(StateNumber(after, "DiscX"), StateNumber(run.Shot("frozen"), "DiscX")) << key;
  }
}

TEST(FreezeFrameRun, ReturnStartsThePassageFromTheFrozenPosition) {
  const auto run = RunHeadless("E P*10 Enter x wait:200 Space shot:frozen Enter wait:5000 shot:prompt x shot:after");
  ASSERT_EQ(run.tones.size(), 2u);
  EXPECT_EQ(run.tones[0].hz, 4000);
  EXPECT_EQ(run.tones[1].hz, 3000);
  // The animation goes on from where it was frozen: one frame on.
  const HeadlessShot& after = run.Shot("after");
  EXPECT_EQ(StateNumber(after, "Command"), CmdChar);
  EXPECT_EQ(StateNumber(after, "DiscX"), StateNumber(run.Shot("frozen"), "DiscX") + 3);
}

}  // namespace
}  // namespace rotolamento
