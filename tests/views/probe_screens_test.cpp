// The probe over the whole program: in the animation, the still picture, the freeze frame and
// the stepping pause a click on the disc on view marks a point of it, shown where that point
// is in every later frame (and in the frames stepped back to), and a click elsewhere removes it,
// leaving the pictures and the motion exactly as they would have been without it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "motion/motion_readout.h"
#include "scene/values_box.h"
#include "scene/velocity_vectors.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::HeadlessRun;
using testing::RunHeadless;
using testing::StateNumber;

// Where the probe's cross is centred in a shot, by its state: the disc on view and the probe's
// place in the disc's own frame.
std::pair<int, int> ProbeOnScreen(const HeadlessShot& shot) {
  const double theta = StateNumber(shot, "ShownDiscAngle") * std::numbers::pi / 180 + StateNumber(shot, "ProbeAngle");
  const double r = StateNumber(shot, "ProbeRadius");
  return {static_cast<int>(std::lround(StateNumber(shot, "ShownDiscX") + r * std::cos(theta))),
          static_cast<int>(std::lround(kCentreLineY - r * std::sin(theta) * StateNumber(shot, "AspectRatio")))};
}

void ExpectCross(const HeadlessShot& shot) {
  const auto [x, y] = ProbeOnScreen(shot);
  constexpr int kArms[][2] = {{0, 0}, {-3, 0}, {3, 0}, {0, -3}, {0, 3}};
  for (const auto& [dx, dy] : kArms) {
    EXPECT_EQ(shot.PixelAt(x + dx, y + dy), kProbeColour) << shot.name << " at " << x + dx << "," << y + dy;
  }
}

bool HasProbe(const HeadlessShot& shot) { return shot.json.find("\"ProbeRadius\"") != std::string::npos; }

// A point 30 px right of and 15 rows above the centre of the disc on view in the shot.
std::string ClickOnDisc(const HeadlessShot& shot) {
  return "click:" + std::to_string(static_cast<int>(StateNumber(shot, "ShownDiscX")) + 30) + "," +
         std::to_string(static_cast<int>(kCentreLineY) - 15) + " ";
}

constexpr const char* kClickElsewhere = "click:5,100 ";

TEST(ProbeScreens, AClickOnTheDiscMarksItsPointAndAClickElsewhereLeavesThePictureAsWithout) {
  const struct {
    const char* what;
    const char* before;  // up to the click, then a shot "at"
    const char* between;
    const char* after;
  } cases[] = {
      {"the animation, with the values", "E P*10 Enter x wait:300 V ", "wait:100 ", "wait:100 "},
      {"the still picture", "E Enter ", "", ""},
      {"the freeze frame", "E P*10 Enter x wait:300 Space ", "", ""},
      {"the stepping pause", "E P*10 Enter x wait:300 Right ", "", ""},
      // The graph strip stays as the frame left it.
      {"the freeze frame, the graphs on", "E P*10 Enter x G wait:300 Space ", "", ""},
      {"the stepping pause, the graphs on", "E P*10 Enter x G wait:300 Right ", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HeadlessRun first = RunHeadless(std::string(c.before) + "shot:at");
    const std::string on = ClickOnDisc(first.Shot("at"));
    const std::string tail = std::string(c.between) + "shot:on " + kClickElsewhere + c.after + "shot:off";
    const HeadlessRun clicked = RunHeadless(std::string(c.before) + "shot:at " + on + tail);
    const HeadlessRun plain =
        RunHeadless(std::string(c.before) + "shot:at " + c.between + "shot:on " + c.after + "shot:off");
    const HeadlessShot& with = clicked.Shot("on");
    ASSERT_TRUE(HasProbe(with));
    ExpectCross(with);
    EXPECT_NE(with.pixels, plain.Shot("on").pixels);
    EXPECT_FALSE(HasProbe(clicked.Shot("off")));
    EXPECT_EQ(clicked.Shot("off").pixels, plain.Shot("off").pixels);
    // The motion and the traced path as they were; only the drawing page may be the other one.
    for (const char* key : {"DiscX", "DiscAngle", "ShownDiscX", "ShownDiscAngle", "TrajectoryList"}) {
      EXPECT_EQ(StateNumber(clicked.Shot("off"), key), StateNumber(plain.Shot("off"), key)) << key;
    }
  }
}

TEST(ProbeScreens, TheValuesBoxGivesTheProbesSpeed) {
  const HeadlessRun first = RunHeadless("E P*10 Enter x wait:300 shot:at");
  const HeadlessRun run = RunHeadless("E P*10 Enter x wait:300 V " + ClickOnDisc(first.Shot("at")) +
                                      "wait:50 shot:on " + kClickElsewhere + "wait:50 shot:off");
  const auto probe_ink = [](const HeadlessShot& s) {
    return testing::CountColour(s, kProbeColour, kValuesBoxLeft, kValuesBoxTop, kValuesBoxRight, 120);
  };
  EXPECT_GT(probe_ink(run.Shot("on")), 40) << "a line of its own";
  EXPECT_EQ(probe_ink(run.Shot("off")), 0);
}

// The probe is a point of the disc: stepped back, each frame shows it where that point then was,
// and the time bar still takes its drags.
TEST(ProbeScreens, SteppingBackShowsItWhereItsPointWasInThatFrame) {
  const std::string start = "E P*10 Enter x wait:300 Right ";
  const HeadlessRun first = RunHeadless(start + "shot:at");
  const HeadlessRun run =
      RunHeadless(start + ClickOnDisc(first.Shot("at")) + "shot:on Left*5 shot:back drag:631,307,8,307 shot:first");
  for (const char* name : {"on", "back", "first"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(HasProbe(run.Shot(name)));
    ExpectCross(run.Shot(name));
  }
  EXPECT_NE(ProbeOnScreen(run.Shot("on")), ProbeOnScreen(run.Shot("back")));
  EXPECT_LT(StateNumber(run.Shot("first"), "ShownDiscX"), StateNumber(run.Shot("back"), "ShownDiscX"));
}

}  // namespace
}  // namespace rotolamento
