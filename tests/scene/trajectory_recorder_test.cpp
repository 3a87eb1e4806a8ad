// Recording and drawing the chosen point's path: where the point is, that every frame records
// it whatever the switches, and that the picture is what drawing every position would give.
#include "scene/trajectory_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "motion/arithmetic.h"
#include "motion/kinematics.h"
#include "platform/null_host.h"
#include "shell/graphics_modes.h"
#include "shell/title_menu.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

class RecorderTest : public ::testing::Test {
 protected:
  RecorderTest() {
    SetStartUpConstants(m);
    OpenAnimationGraphics(app);
    m.DisplayOptions.SetAll(true);
    m.PointChosen = true;
  }
  int Pixel(int x, int y) const { return gfx.PixelOf(gfx.ActivePage(), x, y); }

  NullHost host;
  Graphics gfx{host};
  Console con{host, gfx};
  MotionState m;
  App app{m, gfx, con};
};

TEST_F(RecorderTest, PlacesThePointOnTheTurnedDisc) {
  struct Case {
    double radius, point_angle, disc_x, disc_angle;
    int x, y;
  };
  const double pi = 3.1415926536;
  const Case cases[] = {
      {0, 1.0, 121.4, -25.8, 121, 170},   // the centre: a line at y 170
      {60, 0, 94, 0, 154, 170},           // rim point to the right
      {60, 0, 94, -90, 94, 217},          // turned onto the guide: 216.5, halves away from zero
      {60, pi / 2, 200, 0, 200, 124},     // top of the rim: 170 - 46.5 rounds to 124
      {60, pi, 200, 180, 260, 170},       // the disc's turn adds to the point's angle
      {30, -pi / 2, 300.4, 0, 300, 193},  // below the centre: 170 + 23.25
      {61.6, 0.2337, 600, 0, 660, 159},   // beyond the screen edge, stored as it is
  };
  for (const Case& c : cases) {
    m.PointRadius = c.radius;
    m.PointAngle = c.point_angle;
    m.DiscX = c.disc_x;
    m.DiscAngle = c.disc_angle;
    const PixelPoint p = ChosenPointPosition(m);
    EXPECT_EQ(p.x, c.x) << c.radius << " " << c.point_angle << " " << c.disc_x << " " << c.disc_angle;
    EXPECT_EQ(p.y, c.y) << c.radius << " " << c.point_angle << " " << c.disc_x << " " << c.disc_angle;
  }
}

TEST_F(RecorderTest, RecordsEveryCallAndDrawsOnlyWhatTheSwitchesAllow) {
  m.PointRadius = 60;
  m.DiscX = 200;
  m.DisplayOptions[ShowTrajectories] = false;
  m.DisplayOptions[ShowGeneratingPoint] = false;
  for (int i = 0; i < 20; ++i) {
    m.DiscAngle = -9.0 * i;
    gfx.ClearDevice();
    TraceTrajectory(app);
  }
  EXPECT_EQ(m.TrajectoryList.Size(), 20u);
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(Pixel(x, y), kBlack) << x << "," << y;
  }

  // Switched on again, the whole path recorded meanwhile appears at once.
  m.DisplayOptions[ShowTrajectories] = true;
  gfx.ClearDevice();
  TraceTrajectory(app);
  for (std::size_t i = 0; i < m.TrajectoryList.Size(); ++i) {
    const TrajectoryNode n = m.TrajectoryList.At(i);
    EXPECT_EQ(Pixel(n.x, n.y), kWhite) << i;
  }

  // The generating point: a white circle of radius 3 about the newest position.
  m.DisplayOptions[ShowGeneratingPoint] = true;
  m.DisplayOptions[ShowTrajectories] = false;
  gfx.ClearDevice();
  TraceTrajectory(app);
  const PixelPoint here = ChosenPointPosition(m);
  EXPECT_EQ(Pixel(here.x + 3, here.y), kWhite);
  EXPECT_EQ(Pixel(here.x - 3, here.y), kWhite);
  EXPECT_EQ(Pixel(here.x, here.y), kBlack);
}

TEST_F(RecorderTest, DrawsExactlyWhatDrawingEveryRecordedPositionGives) {
  // Three points in turn, one just beyond the rim, each over runs both ways at 1 px a
  // frame: a path of some thousands of pixels that repeats itself and runs off both edges.
  m.DisplayOptions[ShowGeneratingPoint] = false;
  for (const double radius : {61.6, 40.0, 20.0}) {
    m.PointRadius = radius;
    m.PointAngle = 0.2337;
    for (int run = 0; run < 4; ++run) {
      const double sign = run % 2 == 0 ? 1.0 : -1.0;
      const double start = run % 2 == 0 ? 94.0 : 533.0;
      for (int k = 0; k < 660; ++k) {
        m.DiscX = start + sign * k;
        m.DiscAngle = -sign * 0.9549296586 * k;
        TraceTrajectory(app);
      }
    }
  }
  ASSERT_EQ(m.TrajectoryList.Size(), 3u * 4u * 660u);
  ASSERT_GT(m.TrajectoryList.VisibleCount(), 2000u);
  ASSERT_LT(m.TrajectoryList.VisibleCount(), m.TrajectoryList.Size() / 2);

  gfx.SetActivePage(0);
  gfx.ClearDevice();
  TraceTrajectory(app);
  gfx.SetActivePage(1);
  gfx.ClearDevice();
  for (std::size_t i = 0; i < m.TrajectoryList.Size(); ++i) {
    const TrajectoryNode n = m.TrajectoryList.At(i);
    gfx.PutPixel(n.x, n.y, kWhite);
  }
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(gfx.PixelOf(0, x, y), gfx.PixelOf(1, x, y)) << x << "," << y;
  }
}

// The frame drawn before the shot: the state has already moved on by one step.
PixelPoint PointInShownFrame(const HeadlessShot& shot) {
  using testing::StateNumber;
  MotionState m;
  m.DegToRad = StateNumber(shot, "DegToRad");
  m.AspectRatio = StateNumber(shot, "AspectRatio");
  m.DiscX = StateNumber(shot, "DiscX") - StateNumber(shot, "StepX");
  m.DiscAngle = StateNumber(shot, "DiscAngle") - StateNumber(shot, "StepAngle");
  m.PointRadius = StateNumber(shot, "PointRadius");
  m.PointAngle = StateNumber(shot, "PointAngle");
  return ChosenPointPosition(m);
}

TEST(RecorderRun, PathStartsUnderTheGeneratingPointAndSecondPointsAddToIt) {
  const auto run = testing::RunHeadless(
      "E P*10 Enter x wait:50 F5 Right*30 Enter shot:first wait:300 shot:one F5 Enter wait:300 shot:two");
  const HeadlessShot& first = run.Shot("first");
  EXPECT_EQ(testing::StateNumber(first, "TrajectoryList"), 1);
  const PixelPoint p = PointInShownFrame(first);
  EXPECT_EQ(first.PixelAt(p.x, p.y), kWhite) << "the one path pixel";
  EXPECT_EQ(first.PixelAt(p.x + 3, p.y), kWhite) << "the generating circle";
  EXPECT_EQ(first.PixelAt(p.x - 3, p.y), kWhite) << "the generating circle";

  // The second point, the centre itself, goes on in the same list; the first path stays.
  const HeadlessShot& one = run.Shot("one");
  const HeadlessShot& two = run.Shot("two");
  EXPECT_EQ(testing::StateNumber(two, "PointRadius"), 0);
  EXPECT_GT(testing::StateNumber(two, "TrajectoryList"), testing::StateNumber(one, "TrajectoryList"));
  EXPECT_EQ(two.PixelAt(p.x, p.y), kWhite);
  const PixelPoint centre = PointInShownFrame(two);
  EXPECT_EQ(centre.y, 170);
  EXPECT_EQ(two.PixelAt(centre.x, 170), kWhite);
  EXPECT_EQ(two.PixelAt(centre.x - 3, 170), kWhite);  // the previous frame's centre
}

}  // namespace
}  // namespace rotolamento
