// One frame of the animation: the status bars and which scene elements are drawn where.
#include "scene/frame_composition.h"

#include <gtest/gtest.h>

#include <string>

#include "motion/kinematics.h"
#include "scene/animation_page.h"
#include "scene/guide.h"

namespace rotolamento {
namespace {

class FrameComposition : public testing::AnimationPage {
 protected:
  FrameComposition() {
    m.DisplayOptions.SetAll(true);
    BuildGuideImage(app);
    gfx.SetActivePage(1);
  }
  void Run(double centre, double contact, double icr_offset) {
    m.CentreVelocity = centre;
    m.ContactVelocity = contact;
    m.IcrOffset = icr_offset;
    DeriveMotion(m);
  }
  void Frame() {
    gfx.ClearDevice();
    DrawScene(app);
  }
  // The scene between the two status bars, without the border.
  int SceneCount(int colour) const { return Count(colour, 1, 21, 638, 315); }
};

TEST_F(FrameComposition, StatusBarShowsTheSpeedSettingsRightAfterTheirLabels) {
  Run(20, 0, 60);
  struct Case {
    int pixels, delay;
    const char* pixels_text;
    const char* delay_text;
  };
  for (const Case& c : {Case{3, 0, "3", "0"}, Case{12, 7, "12", "7"}, Case{99, 99, "99", "99"}}) {
    m.PixelsPerFrame = c.pixels;
    m.FrameDelay = c.delay;
    gfx.ClearDevice();
    DrawStatusBar(app);
    EXPECT_EQ(gfx.CurrentTextStyle(), (TextStyle{0, 0, 1}));  // for the start prompt
    EXPECT_EQ(gfx.Color(), kWhite);
    EXPECT_EQ(Pixel(300, 333), kBlack);  // the line between the two rows of the bottom bar
    // The same text drawn alone from the origin, on the other page.
    gfx.SetActivePage(0);
    gfx.ClearDevice();
    gfx.SetColor(kBlue);
    gfx.SetTextStyle(2, 0, 4);
    gfx.OutTextXY(440, 5, c.delay_text);
    gfx.OutTextXY(620, 5, c.pixels_text);
    gfx.SetActivePage(1);
    for (int origin : {440, 620}) {
      for (int y = 2; y <= 18; ++y) {
        for (int x = origin - 1; x <= origin + 15; ++x) {
          const bool alone = gfx.PixelOf(0, x, y) == kBlue;
          ASSERT_EQ(Pixel(x, y) == kBlue, alone) << c.pixels << "/" << c.delay << " at " << x << ", " << y;
        }
      }
      // A blank column parts the label's colon from the number.
      EXPECT_EQ(Count(kBlue, origin - 1, 2, origin - 1, 18), 0) << origin;
      EXPECT_GT(Count(kBlue, origin - 5, 2, origin - 2, 18), 0) << origin;
    }
  }
}

TEST_F(FrameComposition, StillPictureBarsOfferOnlyNewVelocitiesAndEsc) {
  Run(0, 0, 0);
  gfx.ClearDevice();
  DrawStatusBar(app);
  EXPECT_EQ(Count(kCyan, 2, 2, 637, 18), 636 * 17);  // the top bar stays empty
  EXPECT_GT(Count(kWhite, 95, 320, 112, 345), 0);    // "F3"
  EXPECT_GT(Count(kBlue, 115, 320, 220, 345), 0);    // "nuove velocita'"
  EXPECT_EQ(Count(kWhite, 230, 318, 637, 347) + Count(kBlue, 230, 318, 637, 347), 0);
  EXPECT_EQ(Pixel(300, 333), kCyan);
  EXPECT_EQ(gfx.CurrentTextStyle(), (TextStyle{2, 0, 4}));
}

TEST_F(FrameComposition, AllSwitchesOffLeaveTheBarsAndThePrompt) {
  Run(20, 0, 60);
  m.DisplayOptions.SetAll(false);
  m.Started = false;
  Frame();
  const int prompt = Count(kWhite, 5, 40, 245, 47);
  EXPECT_GT(prompt, 100);
  EXPECT_EQ(SceneCount(kBlack), 638 * 295 - prompt);
  m.Started = true;
  Frame();
  EXPECT_EQ(SceneCount(kBlack), 638 * 295);
}

TEST_F(FrameComposition, FixedFrameNeedsAMovingCentre) {
  m.DisplayOptions.SetAll(false);
  m.DisplayOptions[ShowFixedFrame] = true;
  Run(0, 10, 0);
  m.Started = true;
  Frame();
  EXPECT_EQ(SceneCount(kLightGrey), 0);
  Run(10, 0, 60);
  Frame();
  EXPECT_EQ(Count(kLightGrey, 84, 170, 124, 170), 41);  // unturned at the start, (94, 170)
}

TEST_F(FrameComposition, MarkerFromTheFixedPlaneTurnsAboutTheStartWithTheDisc) {
  Run(20, 0, 60);
  m.Started = true;
  m.DisplayOptions.SetAll(false);
  m.DisplayOptions[ShowIcrFromFixed] = true;
  struct Case {
    double angle;
    int x, y;  // centre of the marker
  };
  for (const Case& c : {Case{0, 94, 217}, Case{-90, 154, 170}, Case{-180, 94, 124}, Case{90, 34, 170}}) {
    m.DiscAngle = c.angle;
    m.DiscX = 200;  // the marker does not follow the disc
    Frame();
    EXPECT_EQ(Pixel(c.x + 3, c.y), kLightMagenta) << c.angle;
    EXPECT_EQ(Pixel(c.x - 3, c.y), kLightMagenta) << c.angle;
    EXPECT_EQ(SceneCount(kLightMagenta), Count(kLightMagenta, c.x - 3, c.y - 2, c.x + 3, c.y + 2)) << c.angle;
  }
}

TEST_F(FrameComposition, BothMarkersMeetOnTheFirstFrameAndLieOverTheGuideAndTheDisc) {
  Run(20, 0, 60);
  m.Started = true;
  m.DisplayOptions[ShowIcrFromFixed] = false;
  Frame();
  std::vector<int> moving_only;
  for (int y = 214; y <= 220; ++y) {
    for (int x = 90; x <= 98; ++x) moving_only.push_back(Pixel(x, y));
  }
  EXPECT_EQ(Pixel(94, 219), kLightMagenta);  // the marker's foot on the guide strip
  EXPECT_EQ(Pixel(94, 215), kLightMagenta);  // its head on the rim of the disc
  m.DisplayOptions[ShowIcrFromFixed] = true;
  m.DisplayOptions[ShowIcrFromMoving] = false;
  Frame();
  std::size_t i = 0;
  for (int y = 214; y <= 220; ++y) {
    for (int x = 90; x <= 98; ++x) EXPECT_EQ(Pixel(x, y), moving_only[i++]) << x << ", " << y;
  }
}

}  // namespace
}  // namespace rotolamento
