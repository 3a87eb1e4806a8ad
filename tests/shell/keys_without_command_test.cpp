// Keys that give no command code, on every screen: where a screen acts on any other key
// they are one, elsewhere they do nothing, and never the command read before them again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/commands.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::HeadlessRun;
using testing::RunHeadless;
using testing::StateNumber;
using testing::StateString;

// Reaches each screen with a command whose repetition would show, then a key without one.
struct Screen {
  const char* name;
  const char* to_screen;  // keys up to the screen, ending with the command that must not repeat
  const char* after_key;  // keys and waits after the key, before the shot "after"
  std::function<void(const HeadlessRun&, const std::string& why)> expect;
};

double Number(const HeadlessRun& run, const char* shot, const char* key) { return StateNumber(run.Shot(shot), key); }

int DifferentPixels(const HeadlessShot& a, const HeadlessShot& b) {
  if (a.pixels.size() != b.pixels.size()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i] ? 1 : 0;
  return n;
}

void NothingChanged(const HeadlessRun& run, const std::string& why) {
  EXPECT_EQ(DifferentPixels(run.Shot("after"), run.Shot("before")), 0) << why;
  EXPECT_EQ(StateString(run.Shot("after"), "mode"), StateString(run.Shot("before"), "mode")) << why;
}

void AnimationResumesWith(const HeadlessRun& run, const std::string& why, int command) {
  EXPECT_EQ(StateString(run.Shot("after"), "mode"), "animation") << why;
  EXPECT_EQ(Number(run, "after", "Command"), command) << why;
  EXPECT_GT(Number(run, "after", "DiscX"), Number(run, "before", "DiscX")) << why;
}

// The rolling view left with CmdChar: the animation one frame on from where F7 found it.
void BackFromTheRolling(const HeadlessRun& run, const std::string& why) {
  EXPECT_EQ(Number(run, "after", "Command"), CmdChar) << why;
  EXPECT_EQ(Number(run, "after", "DiscX"), Number(run, "animation", "DiscX") + 3) << why;
}

TEST(KeysWithoutCommand, AreAnyOtherKeyWhereAScreenTakesOneAndNothingElsewhere) {
  const Screen screens[] = {
      {"title menu", "", "wait:1", NothingChanged},
      {"introduction", "shot:title I", "wait:1",
       [](const HeadlessRun& run, const std::string& why) {
         EXPECT_EQ(DifferentPixels(run.Shot("after"), run.Shot("title")), 0) << why << ": any key is back to the title";
       }},
      {"velocity entry after P", "E P", "wait:1",
       [](const HeadlessRun& run, const std::string& why) {
         EXPECT_EQ(Number(run, "after", "VelocityTipCentre"), 322) << why;
         EXPECT_EQ(Number(run, "after", "VelocityTipContact"), 320) << why;
       }},
      {"animation after +", "E P*10 Enter x wait:100 + wait:100", "wait:100",
       [](const HeadlessRun& run, const std::string& why) {
         EXPECT_EQ(Number(run, "after", "PixelsPerFrame"), 4) << why;
       }},
      {"animation after the velocity entry's RETURN", "E P*10 Enter x wait:100", "wait:100",
       [](const HeadlessRun& run, const std::string& why) {
         EXPECT_TRUE(run.tones.empty()) << why << ": no passage";
         AnimationResumesWith(run, why, CmdNone);
       }},
      {"still picture", "E Enter", "wait:100", NothingChanged},
      {"options menu after Space", "E P*10 Enter x wait:100 F1 Space", "wait:1", NothingChanged},
      {"point chooser after Right", "E P*10 Enter x wait:100 F5 Right", "wait:1", NothingChanged},
      {"freeze frame", "E P*10 Enter x wait:100 Space", "wait:100",
       [](const HeadlessRun& run, const std::string& why) { AnimationResumesWith(run, why, CmdNone); }},
      {"passage prompt", "E P*10 Enter x wait:100 Enter wait:3000", "wait:100",
       [](const HeadlessRun& run, const std::string& why) { AnimationResumesWith(run, why, CmdNone); }},
      {"centrode rolling after Home", "E P*10 Enter x wait:100 shot:animation F7 wait:1300 Home wait:200", "wait:1",
       BackFromTheRolling},
      {"rolling paused", "E P*10 Enter x wait:100 shot:animation F7 wait:1300 Space", "wait:1", BackFromTheRolling},
  };
  for (const Screen& screen : screens) {
    for (const char* key : {"Alt+X", "Ctrl+A", "Shift+F1", "F11", "code:255"}) {
      const auto run =
          RunHeadless(std::string(screen.to_screen) + " shot:before " + key + " " + screen.after_key + " shot:after");
      screen.expect(run, std::string(screen.name) + ", " + key);
    }
  }
}

}  // namespace
}  // namespace rotolamento
