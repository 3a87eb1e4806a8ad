// The scene's place on the animation screen, as every drawing and every file reads it.
#include "motion/scene_geometry.h"

#include <gtest/gtest.h>

namespace rotolamento {
namespace {

TEST(SceneGeometry, DiscPointsGoToTheScreenFlattenedAndBack) {
  MotionState m;
  m.AspectRatio = 0.775;
  // The lowest rim point of a disc at x 94: 60 px below the centre line, 46.5 rows of screen.
  const ScreenPoint contact = ScreenOfOffset(m, 94, 0, kDiscRadius);
  EXPECT_EQ(contact.x, 94);
  EXPECT_EQ(contact.y, 216.5);
  const ScreenPoint back = OffsetOfScreen(m, 94, contact.x, contact.y);
  EXPECT_EQ(back.x, 0);
  EXPECT_EQ(back.y, 60);
  EXPECT_EQ(ScreenYOfDrop(-40, 0.775), 139);
}

TEST(SceneGeometry, TheMotionStartsAgainPastEitherEdgeOfTheScreen) {
  EXPECT_FALSE(PastScreenEdge(0));
  EXPECT_FALSE(PastScreenEdge(639));
  EXPECT_TRUE(PastScreenEdge(-0.5));
  EXPECT_TRUE(PastScreenEdge(639.5));
}

TEST(SceneGeometry, AFrameLastsATenthOfASecondPerDelayStepAndTenMilliseconds) {
  EXPECT_EQ(FrameWaitMs(0), 10);
  EXPECT_EQ(FrameWaitMs(3), 310);
  EXPECT_EQ(FrameWaitMs(3, 2), 610);  // the step-by-step views' slow frames
  MotionState m;
  m.FrameDelay = 1;
  EXPECT_EQ(FrameWaitMs(m), 110);
  EXPECT_EQ(FrameMs(m), 110.0);
}

}  // namespace
}  // namespace rotolamento
