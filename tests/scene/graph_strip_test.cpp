// The graph strip: where it is drawn, what it plots, and that a frame put back from the history
// shows the strip exactly as that frame first showed it, the oldest frames read afresh included.
#include "scene/graph_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input/commands.h"
#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "scene/animation_page.h"
#include "scene/frame_composition.h"
#include "scene/guide.h"

namespace rotolamento {
namespace {

constexpr double kBottom = -1.5707963268;  // the point straight below the centre at the start

struct Motion {
  const char* name;
  double centre, contact, icr_offset;
  double point_radius;  // 0: no point traced
};

class GraphStrip : public testing::AnimationPage {
 protected:
  void SetUp(const Motion& motion) {
    m.DisplayOptions.SetAll(true);
    m.CentreVelocity = motion.centre;
    m.ContactVelocity = motion.contact;
    m.IcrOffset = motion.icr_offset;
    DeriveMotion(m);
    BuildGuideImage(app);
    m.Started = true;
    m.PointChosen = motion.point_radius > 0;
    m.PointRadius = motion.point_radius;
    m.PointAngle = kBottom;
  }
  std::vector<std::uint8_t> Page() const {
    std::vector<std::uint8_t> page;
    page.reserve(640 * 350);
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) page.push_back(static_cast<std::uint8_t>(Pixel(x, y)));
    }
    return page;
  }
  // A frame of the loop: recorded, drawn, the disc moved on (and back to its start at the edge).
  std::vector<std::uint8_t> Frame() {
    m.History.Record(m);
    DrawAnimationFrame(app);
    auto picture = Page();
    m.DiscAngle += m.StepAngle;
    m.DiscX += m.StepX;
    if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
    return picture;
  }
  int InkIn(int x1, int y1, int x2, int y2) const {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - Count(kBlack, x1, y1, x2, y2);
  }
};

// Rows outside the strip are the picture without it; inside, without it, nothing of the disc
// or a path: a rim point, a point at the chooser's farthest reach, slow and fast, either way.
TEST_F(GraphStrip, StaysInTheRowsTheDiscAndItsPathsNeverReach) {
  const Motion motions[] = {
      {"rolling, rim point", 20, 0, 60, 60},
      {"rolling, farthest point", 20, 0, 60, 61.9},
      {"centre of rotation above, farthest point", 10, 30, -30, 61.9},
      {"backwards, sliding, farthest point", -20, -5, 80, 61.9},
  };
  for (const Motion& motion : motions) {
    SCOPED_TRACE(motion.name);
    SetUp(motion);
    // Only the disc, its point and its path: the centrodes may reach below the guide.
    m.DisplayOptions.SetAll(false);
    m.DisplayOptions[ShowDisc] = true;
    m.DisplayOptions[ShowTrajectories] = true;
    m.DisplayOptions[ShowGeneratingPoint] = true;
    m.TrajectoryList.Clear();
    m.History.Clear();
    for (int i = 0; i < 400; ++i) {
      m.History.Record(m);
      m.ShowGraph = false;
      DrawAnimationFrame(app);
      const auto without = Page();
      m.ShowGraph = true;
      DrawAnimationFrame(app);
      const auto with = Page();
      for (int y = 0; y < 350; ++y) {
        const bool strip = y >= kGraphStripTop && y <= kGraphStripBottom;
        for (int x = 1; x < 639; ++x) {  // inside the border
          const std::size_t at = static_cast<std::size_t>(y * 640 + x);
          if (strip) {
            ASSERT_EQ(without[at], kBlack) << "the motion reaches " << x << "," << y << " at frame " << i;
          } else {
            ASSERT_EQ(with[at], without[at]) << "the strip reaches " << x << "," << y;
          }
        }
      }
      m.DiscAngle += m.StepAngle;
      m.DiscX += m.StepX;
      if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
    }
  }
}

// The panels: with a traced point its height and speed, then the centre; without one, the
// centre alone in the first place. The curves are in each panel's colour.
TEST_F(GraphStrip, ShowsTheCentreAloneWithoutATracedPoint) {
  const int top = kGraphStripTop + 10;
  const int bottom = kGraphStripBottom - 11;
  for (const double radius : {60.0, 0.0}) {
    SCOPED_TRACE(radius);
    SetUp({"rolling", 20, 0, 60, radius});
    m.ShowGraph = true;
    for (int i = 0; i < 300; ++i) Frame();
    if (radius > 0) {
      EXPECT_GT(Count(kLessonLine, 52, top, 210, bottom), 100);  // the height
      EXPECT_GT(Count(kWhite, 262, top, 420, bottom), 100);      // the speed
      EXPECT_GT(Count(kYellow, 472, top, 630, bottom), 100);     // the centre
      EXPECT_EQ(Count(kYellow, 8, top, 420, bottom), 0);
    } else {
      EXPECT_GT(Count(kYellow, 52, top, 210, bottom), 100);
      EXPECT_EQ(Count(kLessonLine, 8, top, 630, bottom), 0);
      EXPECT_EQ(InkIn(218, kGraphStripTop, 631, kGraphStripBottom), 0);
    }
  }
}

// Where a rim point touches the guide its height and speed are both 0: the mark of each
// point graph sits on the graph's floor there, and rises as the disc rolls on.
TEST_F(GraphStrip, MarkFollowsTheFrameOnView) {
  SetUp({"rolling", 20, 0, 60, 60});
  m.ShowGraph = true;
  const int floor = kGraphStripBottom - 11;
  const int mark = 8 + 203 - 4;
  const auto mark_top = [&](int left) {
    for (int y = kGraphStripTop + 10; y <= floor; ++y) {
      if (Pixel(left + 203 - 4, y) != kBlack && Pixel(left + 203 - 4, y) != kDarkGrey &&
          Pixel(left + 203 - 5, y) == Pixel(left + 203 - 4, y) &&
          Pixel(left + 203 - 3, y) == Pixel(left + 203 - 4, y)) {
        return y;
      }
    }
    return -1;
  };
  for (int i = 0; i < 200; ++i) Frame();
  // Back to the first frame, then 20 on: the point rises from the guide.
  m.History.Restore(m, 0);
  DrawAnimationFrame(app);
  EXPECT_EQ(mark_top(8), floor - 1) << "height 0 at the cusp";
  EXPECT_EQ(mark_top(218), floor - 1) << "speed 0 at the cusp";
  EXPECT_EQ(Pixel(mark, floor - 1), kLessonLine);
  m.History.Restore(m, 20);
  DrawAnimationFrame(app);
  const double height = ReadMotion(m).point_height_px.value();
  EXPECT_GT(height, 10);
  EXPECT_LT(mark_top(8), floor - 1 - 5);
  EXPECT_NEAR(mark_top(8), floor - height / 120 * (floor - kGraphStripTop - 10) - 1, 1.5);
}

// n frames back the picture, strip and all, is the one shown n frames before: for frames whose
// samples are kept ready and for frames so far back that they are read afresh from the history.
TEST_F(GraphStrip, StepsBackShowTheStripAsItWas) {
  SetUp({"rolling and sliding", 20, 8, 100, 61.9});
  m.ShowGraph = true;
  std::vector<std::vector<std::uint8_t>> pictures;
  for (int i = 0; i < 1500; ++i) {
    if (i == 700 || i == 1300) {
      m.Command = CmdPgUp;
      ChangeFrameDelay(m);
    }
    if (i == 900) {
      m.Command = CmdPlus;
      ChangePixelStep(m);
    }
    pictures.push_back(Frame());
  }
  for (const std::size_t back_to : {1499u, 1490u, 1300u, 1299u, 900u, 701u, 480u, 100u, 0u, 1000u}) {
    SCOPED_TRACE(back_to);
    m.History.Restore(m, back_to);
    DrawAnimationFrame(app);
    EXPECT_TRUE(Page() == pictures[back_to]);
  }
}

TEST(GraphScale, IsTheNextOneTwoOrFiveTimesAPowerOfTen) {
  const std::pair<double, double> cases[] = {{0, 1},       {0.3, 1},     {1, 1},       {1.01, 2},  {2, 2},
                                             {4.9, 5},     {5.1, 10},    {99, 100},    {101, 200}, {600, 1000},
                                             {1200, 2000}, {4000, 5000}, {1e300, 1e9}, {NAN, 1e9}};
  for (const auto& [highest, top] : cases) EXPECT_EQ(GraphScaleTop(highest), top) << highest;
}

// The window reaches back as far as the span in the run's time, whatever the pace of each frame.
TEST(GraphWindow, SpansTheLastFiveSecondsOfTheRun) {
  struct Case {
    const char* name;
    std::vector<int> delays;  // each frame's FrameDelay, oldest first
    std::size_t on_view;
    std::size_t newest, count;
  };
  const Case cases[] = {
      {"no frame", {}, 0, 0, 0},
      {"a single frame", {0}, 0, 0, 1},
      {"fewer frames than the span", std::vector<int>(40, 0), 39, 39, 40},
      {"10 ms frames: 500 before the one on view", std::vector<int>(900, 0), 899, 899, 501},
      {"stepped back", std::vector<int>(900, 0), 600, 600, 501},
      {"910 ms frames", std::vector<int>(20, 9), 19, 19, 6},
      {"a slow frame among fast ones",
       [] {
         std::vector<int> d(600, 0);
         d[590] = 49;  // 4910 ms, after 8 frames of 10 ms: 2 more fit before it
         return d;
       }(),
       599, 599, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MotionState m;
    for (const int delay : c.delays) {
      m.FrameDelay = delay;
      m.History.Record(m);
    }
    if (!c.delays.empty()) m.History.Restore(m, c.on_view);
    const GraphWindow w = GraphWindowOf(m);
    EXPECT_EQ(w.count, c.count);
    if (c.count > 0) {
      EXPECT_EQ(w.newest, c.newest);
    }
  }
}

}  // namespace
}  // namespace rotolamento
