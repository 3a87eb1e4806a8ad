// The numbers a lesson shows, against values worked out by hand for each kind of motion.
#include "motion/motion_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "motion/kinematics.h"

namespace rotolamento {
namespace {

void Derive(MotionState& m, double centre, double contact, double icr_offset, int pixels = 3, int delay = 0) {
  m.DegToRad = std::numbers::pi / 180.0;
  m.AspectRatio = 0.775;
  m.CentreVelocity = centre;
  m.ContactVelocity = contact;
  m.IcrOffset = icr_offset;
  m.PixelsPerFrame = pixels;
  m.FrameDelay = delay;
  DeriveMotion(m);
}

TEST(ReadMotion, NamesEachKindOfMotionAndWhereItsCentreLies) {
  struct Case {
    const char* what;
    double centre, contact, icr_offset;
    MotionKind kind;
    int direction;
    IcrPlace place;
    double from_guide;           // ignored where there is no centre
    double contact_per_frame;    // px
    double omega_deg_per_frame;  // counter-clockwise
  };
  const double deg = 180.0 / 3.1415926536;
  const Case cases[] = {
      {"pure rolling forward", 20, 0, 60, MotionKind::kPureRolling, 1, IcrPlace::kAtContactPoint, 0, 0, -3 * deg / 60},
      {"pure rolling backward", -20, 0, 60, MotionKind::kPureRolling, -1, IcrPlace::kAtContactPoint, 0, 0,
       3 * deg / 60},
      {"sliding forward", 10, 6, 150, MotionKind::kRollingAndSliding, 1, IcrPlace::kBelowGuide, 90, 1.8,
       -3 * deg / 150},
      {"spinning against the guide", 20, -10, 40, MotionKind::kRollingAndSliding, 1, IcrPlace::kBetweenContactAndCentre,
       -20, -1.5, -3 * deg / 40},
      {"centre above the disc centre", 10, 30, -30, MotionKind::kRollingAndSliding, 1, IcrPlace::kAboveCentre, -90, 9,
       3 * deg / 30},
      {"pure sliding", 12, 12, 0, MotionKind::kPureSliding, 1, IcrPlace::kNone, 0, 3, 0},
      {"turning in place", 0, 10, 0, MotionKind::kTurningAboutCentre, 0, IcrPlace::kAtCentre, -60,
       5 * 3.1415926536 / 180 * 60, 5},
      {"at rest", 0, 0, 0, MotionKind::kAtRest, 0, IcrPlace::kNone, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MotionState m;
    Derive(m, c.centre, c.contact, c.icr_offset);
    const MotionReadout r = ReadMotion(m);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.direction, c.direction);
    EXPECT_EQ(r.icr_place, c.place);
    EXPECT_EQ(r.slip_arrow_px, c.contact);
    EXPECT_NEAR(r.contact_velocity_px.per_frame, c.contact_per_frame, 1e-9);
    EXPECT_NEAR(r.angular_velocity_deg.per_frame, c.omega_deg_per_frame, 1e-6);
    EXPECT_NEAR(r.centre_velocity_px.per_second, m.StepX * 100, 1e-9);  // a frame every 10 ms
    if (c.place == IcrPlace::kNone) {
      EXPECT_FALSE(r.icr_from_centre_px || r.icr_from_guide_px || r.icr_screen);
    } else {
      EXPECT_EQ(*r.icr_from_centre_px, c.icr_offset);  // + below, as from the guide
      EXPECT_EQ(*r.icr_from_guide_px, c.from_guide);
      EXPECT_EQ(r.icr_screen->x, m.DiscX);
      EXPECT_EQ(r.icr_screen->y, 170 + 0.775 * c.icr_offset);
    }
  }
}

TEST(ReadMotion, TimesRatesAtThePaceOfTheSpeedSettings) {
  MotionState m;
  Derive(m, 20, 0, 60, 5, 2);  // 5 px every 210 ms
  const MotionReadout r = ReadMotion(m);
  EXPECT_EQ(r.frame_ms, 210);
  EXPECT_NEAR(r.centre_velocity_px.per_second, 5 * 1000.0 / 210, 1e-12);
  EXPECT_NEAR(r.angular_velocity_deg.per_second, r.angular_velocity_deg.per_frame * 1000.0 / 210, 1e-12);
}

// Every point of the disc turns about the instantaneous centre: its speed is |omega| times its
// distance from it, so the top of a rolling disc moves at twice the centre's speed and the
// contact point stands.
TEST(ReadMotion, GivesTheTracedPointItsDistanceFromTheCentreAndItsSpeed) {
  struct Case {
    const char* what;
    double centre, contact, icr_offset;
    double radius, angle_rad, disc_angle_deg;
    double distance, speed_per_frame;  // distance < 0: none
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {"top of a rolling disc", 20, 0, 60, 60, pi / 2, 0, 120, 6},
      {"contact point of a rolling disc", 20, 0, 60, 60, -pi / 2, 0, 0, 0},
      {"the rim ahead, turned a quarter", 20, 0, 60, 60, pi / 2, -90, 60 * std::sqrt(2.0), 3 * std::sqrt(2.0)},
      {"the disc centre itself", 20, 0, 60, 0, 0, 0, 60, 3},
      {"a point of a sliding disc", 12, 12, 0, 40, 1, 0, -1, 3},
      {"the rim of a disc turning in place", 0, 10, 0, 60, 0.3, 0, 60, 5 * 3.1415926536 / 180 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MotionState m;
    Derive(m, c.centre, c.contact, c.icr_offset);
    m.PointChosen = true;
    m.PointRadius = c.radius;
    m.PointAngle = c.angle_rad;
    m.DiscAngle = c.disc_angle_deg;
    const MotionReadout r = ReadMotion(m);
    if (c.distance < 0) {
      EXPECT_FALSE(r.point_icr_distance_px);
    } else {
      ASSERT_TRUE(r.point_icr_distance_px);
      EXPECT_NEAR(*r.point_icr_distance_px, c.distance, 1e-9);
    }
    ASSERT_TRUE(r.point_speed_px);
    EXPECT_NEAR(r.point_speed_px->per_frame, c.speed_per_frame, 1e-6);
  }
  MotionState none;
  Derive(none, 20, 0, 60);
  EXPECT_FALSE(ReadMotion(none).point_speed_px) << "no point chosen";
}

TEST(IcrCarriedByDisc, IsStraightBelowTheCentreUnturnedAndGoesRoundWithTheDisc) {
  MotionState m;
  Derive(m, 20, 0, 60);
  const ScreenPoint below = IcrCarriedByDisc(m, 94, 0);
  EXPECT_NEAR(below.x, 94, 1e-9);
  EXPECT_NEAR(below.y, 170 + 60 * 0.775, 1e-9);
  const ScreenPoint ahead = IcrCarriedByDisc(m, 94, 90);  // a quarter turn counter-clockwise
  EXPECT_NEAR(ahead.x, 94 + 60, 1e-9);
  EXPECT_NEAR(ahead.y, 170, 1e-9);
}

}  // namespace
}  // namespace rotolamento
