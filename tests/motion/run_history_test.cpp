// Stepping a run back: a frame put back from the history draws the very picture it drew the
// first time, the traced path cut back to what it was then, across speed changes too.
#include "motion/run_history.h"

#include <gtest/gtest.h>

#include <vector>

#include "input/commands.h"
#include "motion/kinematics.h"
#include "scene/animation_page.h"
#include "scene/frame_composition.h"
#include "scene/guide.h"

namespace rotolamento {
namespace {

class SteppingBack : public testing::AnimationPage {
 protected:
  SteppingBack() {
    m.DisplayOptions.SetAll(true);
    m.CentreVelocity = 20;
    m.ContactVelocity = 0;
    m.IcrOffset = 60;
    DeriveMotion(m);
    BuildGuideImage(app);
    m.Started = true;
    m.PointChosen = true;
    m.PointRadius = 60;
    m.PointAngle = -1.5707963268;  // the rim point at the bottom: a cycloid
  }
  std::vector<std::uint8_t> Draw() {
    DrawAnimationFrame(app);
    std::vector<std::uint8_t> page;
    page.reserve(640 * 350);
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) page.push_back(gfx.PixelOf(gfx.ActivePage(), x, y));
    }
    return page;
  }
  // A frame of the loop: recorded, drawn, the disc moved on (and back to its start at the edge).
  std::vector<std::uint8_t> Frame() {
    history.Record(m);
    auto picture = Draw();
    m.DiscAngle += m.StepAngle;
    m.DiscX += m.StepX;
    if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
    return picture;
  }
  RunHistory history;
};

TEST_F(SteppingBack, GivesThePictureOfEachEarlierFrameAgain) {
  std::vector<std::vector<std::uint8_t>> pictures;
  for (int i = 0; i < 260; ++i) {  // past the right edge and round again
    if (i == 90) {
      m.Command = CmdPlus;
      ChangePixelStep(m);
    }
    if (i == 120) {
      m.Command = CmdPgUp;
      ChangeFrameDelay(m);
    }
    pictures.push_back(Frame());
  }
  ASSERT_EQ(history.Size(), pictures.size());
  for (const std::size_t back_to : {259u, 200u, 119u, 91u, 89u, 3u, 0u, 150u}) {
    SCOPED_TRACE(back_to);
    history.Restore(m, back_to);
    EXPECT_TRUE(Draw() == pictures[back_to]);
  }
  // Going on from a frame put back runs as the run did from there.
  history.Restore(m, 100);
  history.DropAfter(100);
  Draw();  // the frame on view, as the loop leaves it
  m.DiscAngle += m.StepAngle;
  m.DiscX += m.StepX;
  for (std::size_t i = 101; i < 140; ++i) {
    if (i == 120) {
      m.Command = CmdPgUp;
      ChangeFrameDelay(m);
    }
    ASSERT_TRUE(Frame() == pictures[i]) << i;
  }
}

TEST(RunHistory, KeepsTheLatestFramesWithinItsBound) {
  RunHistory history(3);
  MotionState m;
  for (int i = 0; i < 5; ++i) {
    m.DiscX = i;
    history.Record(m);
  }
  ASSERT_EQ(history.Size(), 3u);
  EXPECT_EQ(history.At(0).DiscX, 2);
  EXPECT_EQ(history.At(2).DiscX, 4);
  m.DiscX = 99;
  history.Restore(m, 7);  // beyond the frames kept: nothing moves
  EXPECT_EQ(m.DiscX, 99);
}

// The samples kept ready for the graphs stay those of their frames through every way the
// history changes: the oldest frames dropped at its bound, frames forgotten after a step back
// (fewer and more than are kept ready), and a new run.
TEST(RunHistory, KeepsEachFramesGraphSampleWithIt) {
  MotionState m;
  m.CentreVelocity = 20;
  m.IcrOffset = 60;
  DeriveMotion(m);
  m.PointChosen = true;
  m.PointRadius = 45;
  RunHistory history(1500);
  const auto record = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      m.DiscAngle += m.StepAngle;
      m.DiscX += 0.5;
      m.FrameDelay = i % 3;
      history.Record(m);
    }
  };
  const auto expect_all_alike = [&](const char* after) {
    for (std::size_t i = 0; i < history.Size(); ++i) {
      const GraphSample ready = history.SampleAt(m, i);
      const GraphSample fresh = SampleOfFrame(m, history.At(i));
      ASSERT_EQ(ready.centre_x_px, fresh.centre_x_px) << after << ", frame " << i;
      ASSERT_EQ(ready.point_height_px, fresh.point_height_px) << after << ", frame " << i;
      ASSERT_EQ(ready.point_speed_px_per_s, fresh.point_speed_px_per_s) << after << ", frame " << i;
      ASSERT_EQ(ready.frame_ms, fresh.frame_ms) << after << ", frame " << i;
    }
  };
  record(2000);
  expect_all_alike("past the bound");
  history.DropAfter(history.Size() - 1 - 100);
  record(30);
  expect_all_alike("100 frames forgotten, 30 new");
  history.DropAfter(200);
  expect_all_alike("all but 201 forgotten");
  record(1200);
  expect_all_alike("1200 new");
  history.Clear();
  record(5);
  expect_all_alike("a new run");
  EXPECT_EQ(history.OnView(), 4u);
  history.Restore(m, 2);
  EXPECT_EQ(history.OnView(), 2u);
}

}  // namespace
}  // namespace rotolamento
