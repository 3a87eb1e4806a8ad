// The probe: a point of the disc marked by a press, carried with the disc, its velocity at
// right angles to its line to the instantaneous centre and |omega| times as long.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "scene/animation_page.h"
#include "scene/velocity_vectors.h"

namespace rotolamento {
namespace {

struct Motion {
  const char* what;
  double centre, contact;
};
constexpr Motion kMotions[] = {
    {"pure rolling forward", 20, 0}, {"rolling and sliding backward", -20, 8},
    {"sliding forward", 10, 6},      {"centre above the disc centre", 10, 30},
    {"turning in place", 0, 10},
};

// A run of one of the motions, with the instantaneous centre exactly where the velocities put it.
void StartRun(MotionState& m, const Motion& c) {
  m.CentreVelocity = c.centre;
  m.ContactVelocity = c.contact;
  m.IcrOffset = kDiscRadius * c.centre / (c.centre - c.contact);
  DeriveMotion(m);
}

PointerEvent Press(double x, double y) { return {PointerAction::kPress, static_cast<int>(x), static_cast<int>(y)}; }

// The difference of two angles, brought into (-pi, pi].
double AngleApart(double a, double b) { return std::remainder(a - b, 2 * std::numbers::pi); }

class Probe : public testing::AnimationPage {
 protected:
  // The probe's cross, drawn alone on a cleared page, centred on (x, y).
  void ExpectCrossAt(int x, int y) const {
    constexpr int kArms[][2] = {{0, 0}, {-3, 0}, {3, 0}, {0, -3}, {0, 3}};
    for (const auto& [dx, dy] : kArms) {
      EXPECT_EQ(Pixel(x + dx, y + dy), kProbeColour) << "at " << x + dx << "," << y + dy;
    }
  }
};

TEST_F(Probe, StaysOnItsPointOfTheDiscForAHundredFrames) {
  for (const Motion& c : kMotions) {
    SCOPED_TRACE(c.what);
    StartRun(m, c);
    m.DiscAngle = 17;
    // A press 25 px right of and 20 rows above the centre of the disc on view.
    const double x0 = m.DiscX, angle0 = m.DiscAngle;
    ASSERT_TRUE(ProbeAtPress(m, Press(x0 + 25, kCentreLineY - 20), x0, angle0));
    const double dx0 = 25, dy0 = -20 / m.AspectRatio;  // true px, y downwards
    const DiscPoint placed{m.ProbeRadius, m.ProbeAngle};
    EXPECT_NEAR(placed.radius, std::hypot(dx0, dy0), 1e-9);
    for (int k = 0; k <= 100; ++k) {
      // The rigid motion: the centre k steps on, the point turned k steps counter-clockwise about it.
      const double phi = k * m.StepAngle * std::numbers::pi / 180;
      const double x = x0 + k * m.StepX + dx0 * std::cos(phi) + dy0 * std::sin(phi);
      const double y = kCentreLineY + (dy0 * std::cos(phi) - dx0 * std::sin(phi)) * m.AspectRatio;
      m.DiscX = x0 + k * m.StepX;
      m.DiscAngle = angle0 + k * m.StepAngle;
      gfx.ClearDevice();
      DrawProbe(app);
      ExpectCrossAt(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
      // The disc point under that place of the screen is still the one the press marked.
      const auto under = DiscPointUnder(m, x, y, m.DiscX, m.DiscAngle);
      ASSERT_TRUE(under) << k;
      EXPECT_NEAR(under->radius, placed.radius, 1e-9) << k;
      EXPECT_NEAR(AngleApart(under->angle, placed.angle), 0, 1e-9) << k;
      if (HasFailure()) return;
    }
  }
}

TEST_F(Probe, ItsArrowIsAtRightAnglesToItsLineToTheCentreAndOmegaTimesAsLong) {
  for (const Motion& c : kMotions) {
    SCOPED_TRACE(c.what);
    StartRun(m, c);
    m.DiscX = 300;
    const double omega = std::fabs(c.contact - c.centre) / kDiscRadius;  // arrow px per px
    for (const DiscPoint p : {DiscPoint{60, 0.3}, DiscPoint{35, 2.0}, DiscPoint{50, -1.2}}) {
      m.ProbeOn = true;
      m.ProbeRadius = p.radius;
      m.ProbeAngle = p.angle;
      const ScreenPoint d = OffsetOfDiscPoint(m, p);
      const ScreenPoint v = *VelocityOfDiscPoint(m, d.x, d.y);
      const double lx = d.x, ly = d.y - m.IcrOffset;  // from the instantaneous centre
      EXPECT_NEAR(v.x * lx + v.y * ly, 0, 1e-9);
      EXPECT_NEAR(std::hypot(v.x, v.y), omega * std::hypot(lx, ly), 1e-9);
      // Drawn from the point to its tip, as the other vectors are.
      gfx.ClearDevice();
      DrawProbe(app);
      const double x = m.DiscX + d.x, y = kCentreLineY + d.y * m.AspectRatio;
      if (std::hypot(v.x, v.y) > 4) {
        EXPECT_EQ(Pixel(static_cast<int>(std::lround(x + v.x)), static_cast<int>(std::lround(y + v.y * m.AspectRatio))),
                  kProbeColour);
      }
      // The values box's number: |omega| * IP at the pace of the run.
      const MotionReadout r = ReadMotion(m);
      ASSERT_TRUE(r.probe_speed_px && r.probe_icr_distance_px);
      EXPECT_NEAR(*r.probe_icr_distance_px, std::hypot(lx, ly), 1e-6);
      EXPECT_NEAR(r.probe_speed_px->per_frame, std::fabs(m.StepAngle) * std::numbers::pi / 180 * std::hypot(lx, ly),
                  1e-6);
    }
  }
}

TEST_F(Probe, APressOnTheDiscPlacesItAndAnywhereElseRemovesIt) {
  StartRun(m, kMotions[0]);
  const double cx = 200, angle = 30;
  const double flat = m.AspectRatio;
  struct Case {
    const char* what;
    PointerEvent event;
    bool on_after;
    bool changed;
  };
  const Case cases[] = {
      {"on the centre", Press(cx, kCentreLineY), true, true},
      {"a move over the disc is no click", {PointerAction::kMove, 220, 170}, true, false},
      {"a release neither", {PointerAction::kRelease, 500, 60}, true, false},
      {"the rim's right end", Press(cx + 60, kCentreLineY), true, true},
      {"just right of the rim", Press(cx + 61, kCentreLineY), false, true},
      {"elsewhere again: nothing left to remove", Press(cx + 61, kCentreLineY), false, false},
      {"the lowest row of the flattened disc", Press(cx, kCentreLineY + std::floor(60 * flat)), true, true},
      {"below it, on the guide", Press(cx, kCentreLineY + std::floor(60 * flat) + 2), false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProbeAtPress(m, c.event, cx, angle), c.changed) << c.what;
    EXPECT_EQ(m.ProbeOn, c.on_after) << c.what;
  }
  // The disc's own frame: the press on the centre's right, the disc turned by 30 degrees.
  ProbeAtPress(m, Press(cx + 40, kCentreLineY), cx, angle);
  EXPECT_NEAR(m.ProbeRadius, 40, 1e-9);
  EXPECT_NEAR(AngleApart(m.ProbeAngle, -30 * std::numbers::pi / 180), 0, 1e-9);
}

}  // namespace
}  // namespace rotolamento
