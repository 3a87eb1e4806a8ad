// The velocity of every point of the disc turns about the instantaneous centre: at right angles
// to the point's line to it and as long as |omega| times that line.
#include "scene/velocity_vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "scene/animation_page.h"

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

}  // namespace
}  // namespace rotolamento
