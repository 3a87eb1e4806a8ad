// The velocity of every point of the disc turns about the instantaneous centre: at right angles
// to the point's line to it and as long as |omega| times that line.
#include "scene/velocity_vectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "scene/animation_page.h"
#include "scene/guide.h"

namespace rotolamento {
namespace {

using VelocityVectors = testing::AnimationPage;

struct Motion {
  const char* what;
  double centre, contact;
};
constexpr Motion kMotions[] = {
    {"pure rolling forward", 20, 0},         {"pure rolling backward", -20, 0},        {"sliding forward", 10, 6},
    {"spinning against the guide", 20, -10}, {"centre above the disc centre", 10, 30}, {"turning in place", 0, 10},
};

TEST(VelocityOfDiscPoint, IsAtRightAnglesToTheLineToTheCentreAndProportionalToIt) {
  for (const Motion& c : kMotions) {
    SCOPED_TRACE(c.what);
    MotionState m;
    m.CentreVelocity = c.centre;
    m.ContactVelocity = c.contact;
    m.IcrOffset = c.centre / (c.centre - c.contact) * kDiscRadius;  // whole pixels in these cases
    DeriveMotion(m);
    const double omega = std::fabs(c.contact - c.centre) / kDiscRadius;
    const double icr_y = kDiscRadius * c.centre / (c.centre - c.contact);  // below the centre
    EXPECT_EQ(VelocityOfDiscPoint(m, 0, 0)->x, c.centre) << "the centre's is its arrow";
    EXPECT_EQ(VelocityOfDiscPoint(m, 0, 0)->y, 0);
    for (int k = 0; k < 16; ++k) {
      const double a = k * std::numbers::pi / 8;
      for (const double r : {60.0, 25.0}) {
        const double dx = r * std::cos(a), dy = -r * std::sin(a);
        const ScreenPoint v = *VelocityOfDiscPoint(m, dx, dy);
        const double lx = dx, ly = dy - icr_y;
        EXPECT_NEAR(v.x * lx + v.y * ly, 0, 1e-9) << k;
        EXPECT_NEAR(std::hypot(v.x, v.y), omega * std::hypot(lx, ly), 1e-9) << k;
      }
    }
  }
  MotionState sliding;
  sliding.CentreVelocity = sliding.ContactVelocity = -12;
  DeriveMotion(sliding);
  const ScreenPoint rim = *VelocityOfDiscPoint(sliding, 42, -42);
  EXPECT_EQ(rim.x, -12) << "a translation moves every point as the centre";
  EXPECT_EQ(rim.y, 0);
  MotionState resting;
  EXPECT_FALSE(VelocityOfDiscPoint(resting, 0, 0));
}

TEST_F(VelocityVectors, DrawsTheCentreArrowAsTheEntryDoesAndNothingAtRest) {
  m.CentreVelocity = 40;
  m.ContactVelocity = 0;
  m.IcrOffset = 60;
  DeriveMotion(m);  // the disc at x 94
  const int x = 94;
  DrawPointVelocity(app, 0, 0, kYellow);
  // A 40 px arrow to the right from the centre, with its head, and the faint line down to the
  // contact point.
  EXPECT_EQ(Count(kYellow, x, 170, x + 40, 170), 41);
  EXPECT_EQ(Count(kYellow, x + 41, 160, x + 50, 180), 0);
  EXPECT_GT(Count(kYellow, x + 34, 166, x + 39, 174), 6);
  EXPECT_GT(Count(kDarkGrey, x, 171, x, 216), 40);

  m.CentreVelocity = m.ContactVelocity = 0;
  gfx.ClearDevice();
  DrawVelocityVectors(app);
  EXPECT_EQ(Count(kYellow, 0, 0, 639, 349) + Count(kLessonLine, 0, 0, 639, 349), 0);
}

double Luminance(Rgb c) {
  const auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The arrow of the point on the guide is lifted off the guide's dashes onto a black border, and
// its colours stand out from that border at 3:1 on both palettes.
TEST_F(VelocityVectors, TheContactPointsArrowStandsAboveTheGuide) {
  m.CentreVelocity = 20;
  m.ContactVelocity = 6;
  m.IcrOffset = 150;
  DeriveMotion(m);
  m.DiscX = 320;
  m.DiscAngle = 0;  // a rim point at the bottom
  BuildGuideImage(app);
  DrawGuide(app, 1);
  DrawVelocityVectors(app);
  // Drawn slip: 20 px of arrow x (150 - 60) / 150 = 12 px to the right.
  EXPECT_EQ(Count(kLessonLine, 0, kGuideTop - 1, 639, kGuideBottom), 0) << "nothing on the guide nor next to it";
  EXPECT_EQ(Count(kLessonLine, 320, kLiftedArrowY, 332, kLiftedArrowY), 13);
  EXPECT_EQ(Count(kLessonLine, 333, kLiftedArrowY - 3, 340, kLiftedArrowY + 3), 0) << "12 px long";
  for (int x = 318; x <= 325; ++x) {
    EXPECT_EQ(Pixel(x, kLiftedArrowY - 1), kBlack) << x;
    EXPECT_EQ(Pixel(x, kLiftedArrowY + 1), kBlack) << x;
  }
  for (const Palette& palette : {kDefaultPalette, kProjectorPalette}) {
    for (const int colour : {kLessonLine, kProbeColour, int{kLightGreen}, int{kWhite}}) {
      EXPECT_GE(Contrast(palette[static_cast<std::size_t>(colour)], palette[kBlack]), 3.0) << colour;
    }
  }
}

}  // namespace
}  // namespace rotolamento
