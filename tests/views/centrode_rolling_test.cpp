// The centrode rolling view: the fast construction, the two circles by their radii, the keys
// of the rolling and of its pause, and what is put back on leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "input/commands.h"
#include "platform/null_host.h"
#include "scene/disc.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::CountColour;
using testing::RunHeadless;
using testing::StateBool;
using testing::StateNumber;
using testing::StateString;

// F7, then `ms` of the rolling: the construction before it shows ten frames for 100 ms each.
std::string RollFor(int ms) { return "F7 wait:" + std::to_string(1000 + ms) + " "; }

// The construction draws ten scene frames with the chosen point recorded but not drawn; once
// the view is left the path shows those ten positions of the rim point (chosen at angle 0).
TEST(CentrodeRollingRun, RecordsTheTenConstructionFrames) {
  struct Case {
    const char* velocity_keys;
    double start_x;
    int centre_sign;
    int spin_sign;
  };
  const Case cases[] = {{"P*10", 94, 1, -1}, {"O*10", 533, -1, 1}};
  for (const Case& c : cases) {
    const auto run =
        RunHeadless(std::string("E ") + c.velocity_keys + " Enter x wait:30 F5 Right*30 Enter wait:30 shot:before " +
                    RollFor(1) + "shot:rolling x wait:1 shot:back");
    const double recorded_before = StateNumber(run.Shot("before"), "TrajectoryList");
    EXPECT_EQ(StateNumber(run.Shot("rolling"), "TrajectoryList"), recorded_before + 10) << c.velocity_keys;
    EXPECT_EQ(StateNumber(run.Shot("back"), "TrajectoryList"), recorded_before + 11) << c.velocity_keys;

    const HeadlessShot& back = run.Shot("back");
    const double arc40 = 3.1415926536 * 40 / 180 * 60;
    for (int k = 0; k <= 9; ++k) {
      double x = c.start_x + c.centre_sign * k * arc40;
      double angle = 40.0 * k * c.spin_sign;
      if (k == 9) {  // the last step is 39 degrees
        x = c.start_x + c.centre_sign * (9 * arc40 - 0.6981317008 * 60 + 0.6806784083 * 60);
        angle = 359.0 * c.spin_sign;
      }
      const double theta = angle * (3.141592653589793 / 180);
      const int px = static_cast<int>(std::lround(60 * std::cos(theta) + x));
      const int py = static_cast<int>(std::lround(170 - 60 * std::sin(theta) * 0.775));
      EXPECT_EQ(back.PixelAt(px, py), kWhite) << c.velocity_keys << " frame " << k << " at " << px << "," << py;
    }
  }
}

// Each construction frame stays on view for the wait of a rolling frame, 100 ms more per
// tenth of FrameDelay, with the waiting line; then the rolling takes over.
TEST(CentrodeRollingRun, HoldsEachConstructionFrameOnView) {
  struct Case {
    const char* speed_keys;
    int hold_ms;
  };
  const Case cases[] = {{"", 100}, {"PgUp", 200}};
  for (const Case& c : cases) {
    // A shot in the middle of each of the ten frames, and one in the first rolling frame.
    std::string script =
        std::string("E P*10 Enter x ") + c.speed_keys + " wait:30 F7 wait:" + std::to_string(c.hold_ms / 2);
    for (int k = 0; k <= 10; ++k) {
      script += " shot:frame" + std::to_string(k) + " wait:" + std::to_string(c.hold_ms);
    }
    const auto run = RunHeadless(script);
    const double arc40 = 3.1415926536 * 40 / 180 * 60;
    for (int k = 0; k <= 9; ++k) {
      const HeadlessShot& s = run.Shot("frame" + std::to_string(k));
      // The state has already taken the step to the next frame.
      const double next_x = k < 9 ? 94 + (k + 1) * arc40 : 94 + 9 * arc40 - 0.6981317008 * 60 + 0.6806784083 * 60;
      EXPECT_NEAR(StateNumber(s, "DiscX"), next_x, 1e-6) << c.hold_ms << " frame " << k;
      EXPECT_GT(CountColour(s, kBlue, 150, 320, 520, 340), 100) << c.hold_ms << " frame " << k << ": the waiting line";
      EXPECT_EQ(CountColour(s, kWhite, 61, 319, 637, 346), 0) << c.hold_ms << " frame " << k << ": no key legend";
      if (k > 0) {
        EXPECT_NE(s.pixels, run.Shot("frame" + std::to_string(k - 1)).pixels) << c.hold_ms << " frame " << k;
      }
    }
    const HeadlessShot& rolling = run.Shot("frame10");
    EXPECT_EQ(StateNumber(rolling, "DiscX"), 94 + 3) << c.hold_ms << ": the first rolling frame";
    EXPECT_GT(CountColour(rolling, kWhite, 61, 319, 637, 346), 0) << c.hold_ms << ": the rolling's legend";
  }
}

// A key typed during the construction waits for the rolling, which reads it after its first
// frame: here Space, so the rolling stands paused on that frame.
TEST(CentrodeRollingRun, AKeyTypedDuringTheConstructionActsOnceTheRollingRuns) {
  const auto run = RunHeadless("E P*10 Enter x wait:30 F7 wait:300 Space wait:2000 shot:paused");
  const HeadlessShot& paused = run.Shot("paused");
  EXPECT_EQ(StateNumber(paused, "Command"), CmdSpace);
  EXPECT_EQ(StateNumber(paused, "DiscX"), 94 + 3);
}

TEST(CentrodeRollingRun, DrawsTheSmallerCircleFilledAndTheLargerAsOutline) {
  struct Case {
    const char* velocity_keys;
    int r;
  };
  // Centre 20 with contact -20, 0 and +6: the centre of rotation 30, 60 and 86 px below.
  const Case cases[] = {{"P*10 K*10", 30}, {"P*10", 60}, {"P*10 L*3", 86}};
  for (const Case& c : cases) {
    const auto run =
        RunHeadless(std::string("E ") + c.velocity_keys + " Enter x wait:30 " + RollFor(300) + "shot:rolling");
    const HeadlessShot& s = run.Shot("rolling");
    ASSERT_EQ(StateNumber(s, "IcrOffset"), c.r) << c.velocity_keys;
    EXPECT_NEAR(StateNumber(s, "TrackDash"), 3.1415926536 * c.r / 6, 1e-9);
    EXPECT_EQ(StateString(s, "mode"), "animation");
    const int x = static_cast<int>(std::lround(StateNumber(s, "DiscX") - StateNumber(s, "StepX")));
    const int inner = std::min(c.r, 60);
    const int outer = std::max(c.r, 60);
    // Along the centre line: filled up to the smaller radius, dark up to the larger one,
    // where the outline is (nothing beyond 60 when the two are the same circle).
    EXPECT_NE(s.PixelAt(x + inner - 3, 170), kBlack) << c.r;
    EXPECT_NE(s.PixelAt(x - inner + 3, 170), kBlack) << c.r;
    if (inner != outer) {
      EXPECT_EQ(s.PixelAt(x + (inner + outer) / 2, 170), kBlack) << c.r;
      EXPECT_NE(s.PixelAt(x + outer, 170), kBlack) << c.r;
      EXPECT_NE(s.PixelAt(x - outer, 170), kBlack) << c.r;
    }
    EXPECT_EQ(CountColour(s, kLightGrey, x + outer + 2, 100, 639, 200) +
                  CountColour(s, kYellow, x + outer + 2, 100, 639, 200),
              c.r < 60 ? 639 - (x + outer + 2) + 1 : 0)
        << c.r << ": beyond the circles only the track (at y 193 for r 30) is drawn";
    // Title in the top bar, no speed legend, and the rolling's own two-colour legend.
    EXPECT_EQ(CountColour(s, kBlue, 5, 3, 195, 17), 0);
    EXPECT_GT(CountColour(s, kBlue, 200, 3, 420, 17), 0);
    EXPECT_GT(CountColour(s, kWhite, 67, 319, 400, 346), 0);
  }
}

TEST(CentrodeRollingRun, PausesRestartsAndPutsBackWhatItChanged) {
  // Switch 7 off and 8 left on before F7; the view turns both off while it runs.
  const auto run = RunHeadless(
      "E P*10 Enter x wait:30 F5 Right*30 Enter wait:30 F1 Down*6 Space Enter wait:200 shot:before " + RollFor(500) +
      "shot:rolling Space wait:1 shot:paused Space wait:300 shot:resumed Home wait:1 shot:home "
      "wait:300 Space F3 wait:1 shot:back");
  const HeadlessShot& before = run.Shot("before");
  EXPECT_FALSE(StateBool(before, "ShowTrajectories"));

  const HeadlessShot& rolling = run.Shot("rolling");
  EXPECT_FALSE(StateBool(rolling, "ShowTrajectories"));
  EXPECT_FALSE(StateBool(rolling, "ShowGeneratingPoint"));
  const HeadlessShot& paused = run.Shot("paused");
  EXPECT_EQ(StateNumber(paused, "DiscX"), StateNumber(rolling, "DiscX")) << "the pause keeps the picture";
  EXPECT_NE(paused.pixels, rolling.pixels) << "with its own legend";
  // Between the bars the paused picture is the rolling frame (the border, drawn again,
  // covers the track's last pixel).
  for (int y = 21; y <= 315; ++y) {
    for (int x = 1; x <= 638; ++x) ASSERT_EQ(paused.PixelAt(x, y), rolling.PixelAt(x, y)) << x << "," << y;
  }
  const HeadlessShot& resumed = run.Shot("resumed");
  EXPECT_EQ(StateNumber(resumed, "DiscX"), StateNumber(paused, "DiscX") + 3 * 3) << "Space rolls on, 100 ms a frame";
  EXPECT_EQ(StateNumber(run.Shot("home"), "DiscX"), 94 + 3) << "Home: one frame from the start";
  EXPECT_EQ(StateNumber(run.Shot("home"), "Command"), CmdHome);

  // F3 on the pause screen only leaves the view; the animation goes on one frame further.
  const HeadlessShot& back = run.Shot("back");
  EXPECT_EQ(StateString(back, "mode"), "animation");
  EXPECT_EQ(StateNumber(back, "Command"), CmdChar);
  EXPECT_FALSE(StateBool(back, "ShowTrajectories"));
  EXPECT_TRUE(StateBool(back, "ShowGeneratingPoint"));
  EXPECT_EQ(StateNumber(back, "DiscX"), StateNumber(before, "DiscX") + 3);
  EXPECT_NEAR(StateNumber(back, "DiscAngle"), StateNumber(before, "DiscAngle") + StateNumber(before, "StepAngle"),
              1e-9);
}

TEST(CentrodeRollingRun, TheSameCircleTwiceIsDrawnOnceFilled) {
  const auto run = RunHeadless("E P*10 Enter x wait:30 " + RollFor(300) + "shot:rolling");
  const HeadlessShot& s = run.Shot("rolling");
  const int x = static_cast<int>(std::lround(StateNumber(s, "DiscX") - StateNumber(s, "StepX")));
  const int angle = static_cast<int>(std::lround(StateNumber(s, "DiscAngle") - StateNumber(s, "StepAngle")));
  NullHost host;
  Graphics expected(host);
  expected.InitGraph(kVgaDriver, kVgaMedMode, "");
  DrawDiscFilled(expected, x, 170, 60, angle);
  // Above the track and the guide, the circle is exactly the filled disc: no outline over it.
  for (int y = 100; y <= 216; ++y) {
    for (int px = x - 62; px <= x + 62; ++px) {
      ASSERT_EQ(s.PixelAt(px, y), expected.PixelOf(0, px, y)) << px << "," << y;
    }
  }
}

TEST(CentrodeRollingRun, RollsOnToX640BeforeRestarting) {
  // Frame 183 of the rolling is drawn at 640; its successor would be 643, out of range.
  const auto run = RunHeadless("E P*10 Enter x wait:30 " + RollFor(18250) + "shot:edge wait:100 shot:restarted");
  EXPECT_EQ(StateNumber(run.Shot("edge"), "DiscX"), 643);
  EXPECT_EQ(StateNumber(run.Shot("restarted"), "DiscX"), 97);
}

TEST(CentrodeRollingRun, AnyOtherKeyLeavesWithCmdChar) {
  for (const char* key : {"x", "F3", "+", "Enter", "PgUp"}) {
    const auto run =
        RunHeadless(std::string("E P*10 Enter x wait:30 shot:before ") + RollFor(300) + key + " wait:1 shot:back");
    const HeadlessShot& back = run.Shot("back");
    EXPECT_EQ(StateNumber(back, "Command"), CmdChar) << key;
    EXPECT_EQ(StateNumber(back, "PixelsPerFrame"), 3) << key;
    EXPECT_EQ(StateNumber(back, "FrameDelay"), 0) << key;
    EXPECT_EQ(StateNumber(back, "DiscX"), StateNumber(run.Shot("before"), "DiscX") + 3) << key;
  }
}

}  // namespace
}  // namespace rotolamento
