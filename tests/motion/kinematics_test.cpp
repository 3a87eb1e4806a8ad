// The motion derived from the two velocities, and the speed keys.
#include "motion/kinematics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "input/commands.h"

namespace rotolamento {
namespace {

void Derive(MotionState& m, double centre, double contact, double icr_offset, int pixels = 3) {
  m.CentreVelocity = centre;
  m.ContactVelocity = contact;
  m.IcrOffset = icr_offset;
  m.PixelsPerFrame = pixels;
  DeriveMotion(m);
}

TEST(DeriveMotion, GivesSignsStartAndStepsForEachKindOfMotion) {
  struct Case {
    double centre, contact, icr_offset;
    int centre_sign, icr_sign, spin_sign;
    double start_x, step_x, step_angle;
  };
  const Case cases[] = {
      {20, 0, 60, 1, 1, -1, 94, 3, -2.8648},      // pure rolling to the right
      {-20, 0, 60, -1, 1, 1, 533, -3, 2.8648},    // pure rolling to the left
      {20, -10, 40, 1, 1, -1, 94, 3, -4.2972},    // rolling with sliding
      {10, 30, -30, 1, -1, 1, 94, 3, 5.7296},     // instantaneous centre above the disc centre
      {10, 6, 150, 1, 1, -1, 94, 3, -1.1459},     // instantaneous centre off the screen
      {-10, -4, 100, -1, 1, 1, 533, -3, 1.7189},  // off the screen, to the left
      {0, 10, 0, 1, 1, 1, 320, 0, 5},             // turning about the resting centre
      {0, -10, 0, 1, 1, -1, 320, 0, -5},
      {12, 12, 0, 1, 1, 1, 94, 3, 0},  // pure translation
      {0, 0, 0, 1, 1, 1, 320, 0, 0},   // no motion
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "centre " << c.centre << ", contact " << c.contact);
    MotionState m;
    Derive(m, c.centre, c.contact, c.icr_offset);
    EXPECT_EQ(m.CentreSign, c.centre_sign);
    EXPECT_EQ(m.IcrSign, c.icr_sign);
    EXPECT_EQ(m.SpinSign, c.spin_sign);
    EXPECT_EQ(m.StartX, c.start_x);
    EXPECT_EQ(m.DiscX, c.start_x);
    EXPECT_EQ(m.StepX, c.step_x);
    EXPECT_NEAR(m.StepAngle, c.step_angle, 5e-5);
  }
}

TEST(DeriveMotion, MakesTheRimTravelAsFarAsTheCentreWhenRolling) {
  // The arc that a frame turns, at the distance of the instantaneous centre, is the step.
  for (int pixels : {1, 3, 7, 99}) {
    MotionState m;
    Derive(m, 20, 0, 60, pixels);
    EXPECT_NEAR(std::fabs(m.StepAngle) * std::numbers::pi / 180 * 60, pixels, 1e-9) << pixels;
  }
}

TEST(DeriveMotion, SignsOfZeroQuantitiesKeepTheirPreviousValues) {
  MotionState m;
  Derive(m, -20, -10, 120);  // every sign set: -1, -1, +1, spin +1
  ASSERT_EQ(m.ContactSign, -1);
  m.CentreVelocity = 0;
  m.ContactVelocity = 0;
  m.IcrOffset = 0;
  DeriveMotion(m);
  EXPECT_EQ(m.CentreSign, -1);
  EXPECT_EQ(m.ContactSign, -1);
  EXPECT_EQ(m.IcrSign, 1);
  EXPECT_EQ(m.SpinSign, 1);  // kept: no motion

  m.CentreVelocity = 20;  // a new run to the right after one to the left
  m.ContactVelocity = 0;
  m.IcrOffset = 60;
  DeriveMotion(m);
  EXPECT_EQ(m.CentreSign, 1);
  EXPECT_EQ(m.ContactSign, -1);  // the contact velocity 0 leaves it; nothing reads it
  EXPECT_EQ(m.SpinSign, -1);

  m.CentreVelocity = 12;  // pure translation keeps the spin of the run before
  m.ContactVelocity = 12;
  m.IcrOffset = 0;
  DeriveMotion(m);
  EXPECT_EQ(m.SpinSign, -1);
  EXPECT_EQ(m.StepAngle, 0);
}

TEST(DeriveMotion, AnOffsetRoundedToZeroStillGivesAFiniteTurnInTheSenseOfTheVelocities) {
  // The true distance is 60 x 2 / 242 px, below half a pixel.
  struct Case {
    double centre, contact;
    int spin_sign;
  };
  for (const Case& c : {Case{2, -240, -1}, Case{-2, 240, 1}, Case{2, 242, 1}, Case{-2, -242, -1}}) {
    SCOPED_TRACE(::testing::Message() << "centre " << c.centre << ", contact " << c.contact);
    for (int kept : {1, -1}) {
      MotionState m;
      m.IcrSign = kept;
      m.CentreVelocity = c.centre;
      m.ContactVelocity = c.contact;
      m.IcrOffset = 0;
      DeriveMotion(m);
      EXPECT_EQ(m.SpinSign, c.spin_sign);
      EXPECT_TRUE(std::isfinite(m.StepAngle));
      const double distance = std::fabs(60 * c.centre / (c.centre - c.contact));
      EXPECT_NEAR(m.StepAngle, 3 * 180 / distance / std::numbers::pi * c.spin_sign, 1e-6);
      m.Command = CmdPlus;
      ChangePixelStep(m);
      EXPECT_NEAR(m.StepAngle, 4 * 180 / distance / std::numbers::pi * c.spin_sign, 1e-6);
    }
  }
}

TEST(ChangePixelStep, ChangesTheStepsAndStaysWithinItsRange) {
  struct Case {
    double centre, contact, icr_offset;
    int pixels_before;
    std::uint8_t command;
    int pixels_after;
    double step_x, step_angle;
  };
  const Case cases[] = {
      {20, 0, 60, 3, CmdPlus, 4, 4, -3.8197},
      {20, 0, 60, 3, CmdMinus, 2, 2, -1.9099},
      {20, 0, 60, 1, CmdMinus, 1, 1, -0.9549},  // never below 1
      {20, 0, 60, kMaxPixelsPerFrame, CmdPlus, kMaxPixelsPerFrame, kMaxPixelsPerFrame, -94.5380},
      {-20, 0, 60, 3, CmdPlus, 4, -4, 3.8197},
      {0, -10, 0, 3, CmdPlus, 4, 0, -5},  // the centre at rest: only the setting changes
      {0, -10, 0, 3, CmdMinus, 2, 0, -5},
      {12, 12, 0, 3, CmdPlus, 4, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "centre " << c.centre << ", from " << c.pixels_before << ", command "
                                      << int{c.command});
    MotionState m;
    Derive(m, c.centre, c.contact, c.icr_offset, c.pixels_before);
    m.DiscX = 200;
    m.DiscAngle = -40;
    m.Command = c.command;
    ChangePixelStep(m);
    EXPECT_EQ(m.PixelsPerFrame, c.pixels_after);
    EXPECT_EQ(m.StepX, c.step_x);
    EXPECT_NEAR(m.StepAngle, c.step_angle, 5e-5);
    EXPECT_EQ(m.DiscX, 200);  // the disc goes on from where it is
    EXPECT_EQ(m.DiscAngle, -40);
  }
}

TEST(ChangeFrameDelay, StaysWithinItsRange) {
  struct Case {
    int before;
    std::uint8_t command;
    int after;
  };
  const Case cases[] = {
      {0, CmdPgUp, 1}, {0, CmdPgDn, 0}, {5, CmdPgDn, 4}, {kMaxFrameDelay, CmdPgUp, kMaxFrameDelay}, {3, CmdPlus, 3}};
  for (const Case& c : cases) {
    MotionState m;
    m.FrameDelay = c.before;
    m.Command = c.command;
    ChangeFrameDelay(m);
    EXPECT_EQ(m.FrameDelay, c.after) << c.before << " " << int{c.command};
  }
}

TEST(RestartMotion, PutsTheDiscBackUnturnedAndKeepsTheSteps) {
  MotionState m;
  Derive(m, -20, 0, 60);
  m.DiscX = 12;
  m.DiscAngle = 300;
  RestartMotion(m);
  EXPECT_EQ(m.DiscX, 533);
  EXPECT_EQ(m.DiscAngle, 0);
  EXPECT_EQ(m.StepX, -3);
  EXPECT_NEAR(m.StepAngle, 2.8648, 5e-5);
}

}  // namespace
}  // namespace rotolamento
