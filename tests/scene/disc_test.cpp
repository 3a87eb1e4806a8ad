// The disc in both styles, read back by where each pixel lies around the centre: the yellow
// arcs and sectors must sit at the disc angle plus multiples of 60 degrees, whatever the angle.
#include "scene/disc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "scene/animation_page.h"

namespace rotolamento {
namespace {

constexpr int kX = 320;
constexpr int kY = 170;
constexpr int kRadius = 60;
constexpr double kMargin = 2.5;  // degrees a pixel may stray at an arc's ends

// Where `angle_deg` lies within the 60-degree pattern that starts at `disc_angle`.
double PhaseOf(double angle_deg, int disc_angle) {
  const double phase = std::fmod(angle_deg - disc_angle, 60.0);
  return phase < 0 ? phase + 60.0 : phase;
}

class Disc : public testing::AnimationPage {
 protected:
  // Every pixel of the disc's colours must be yellow inside a yellow span [0, width] of the
  // pattern and grey outside it, allowing kMargin at the ends; returns how many were looked at.
  int ExpectPattern(int disc_angle, double width, double min_r2, double max_r2) {
    int looked = 0;
    const int ry = gfx.VerticalRadius(kRadius);
    for (int y = kY - ry - 1; y <= kY + ry + 1; ++y) {
      for (int x = kX - kRadius - 1; x <= kX + kRadius + 1; ++x) {
        const int colour = Pixel(x, y);
        if (colour == kBlack) continue;
        const double dx = static_cast<double>(x - kX) / kRadius;
        const double dy = static_cast<double>(y - kY) / ry;
        const double r2 = dx * dx + dy * dy;
        if (r2 < min_r2 || r2 > max_r2) continue;
        const double phase = PhaseOf(AngleOf(x, y, kX, kY, kRadius), disc_angle);
        const bool inside = phase > kMargin && phase < width - kMargin;
        const bool outside = phase > width + kMargin && phase < 60 - kMargin;
        if (inside) {
          EXPECT_EQ(colour, kYellow) << "angle " << disc_angle << " at " << x << ", " << y;
        }
        if (outside) {
          EXPECT_EQ(colour, kLightGrey) << "angle " << disc_angle << " at " << x << ", " << y;
        }
        if (colour != kYellow && colour != kLightGrey) ADD_FAILURE() << "colour " << colour << " at " << x << ", " << y;
        ++looked;
        if (HasFailure()) return looked;
      }
    }
    return looked;
  }
};

TEST_F(Disc, OutlineCarriesSixYellowArcsTurnedByTheAngle) {
  for (int angle : {0, 10, -10, 30, -30, 350, 359, 360, 725, -725, -3611, 100000, INT_MAX, INT_MIN}) {
    gfx.ClearDevice();
    DrawDisc(gfx, kX, kY, kRadius, angle);
    EXPECT_GT(ExpectPattern(angle, 30, 0.0, 2.0), 300) << angle;
    EXPECT_EQ(Pixel(kX, kY), kBlack) << angle;  // an outline only
  }
}

TEST_F(Disc, OutlineOfANegativeAngleIsThatOfTheSameDirection) {
  std::vector<int> minus_ten;
  DrawDisc(gfx, kX, kY, kRadius, -10);
  for (int y = 100; y < 240; ++y) {
    for (int x = 250; x < 390; ++x) minus_ten.push_back(Pixel(x, y));
  }
  gfx.ClearDevice();
  DrawDisc(gfx, kX, kY, kRadius, 350);
  std::size_t i = 0;
  for (int y = 100; y < 240; ++y) {
    for (int x = 250; x < 390; ++x) ASSERT_EQ(Pixel(x, y), minus_ten[i++]) << x << ", " << y;
  }
}

TEST_F(Disc, FilledStyleCarriesSixYellowSectorsSplitAtZeroDegrees) {
  // 331 is the last start drawn as one sector; 332 to 359 are split; 360 and -360 reduce.
  for (int angle : {0, -10, 725, 360, -360, 331, 332, 359, 1, 29, 30, 300, 661, -1000, 100000, INT_MIN}) {
    gfx.ClearDevice();
    DrawDiscFilled(gfx, kX, kY, kRadius, angle);
    EXPECT_GT(ExpectPattern(angle, 29, 0.1, 0.8), 3000) << angle;
    EXPECT_EQ(Count(kBlack, kX - 40, kY - 20, kX + 40, kY + 20), 0) << angle;  // solid
  }
}

TEST_F(Disc, SliceFromEachRangeCoversTwentyNineDegrees) {
  for (int start : {0, 100, 331, 332, 345, 359, 360, 361, 420, 660}) {
    gfx.ClearDevice();
    gfx.SetFillStyle(1, kYellow);
    gfx.SetColor(kYellow);
    DrawSlice(gfx, kX, kY, start, kRadius);
    int yellow = 0;
    for (int y = kY - 46; y <= kY + 46; ++y) {
      for (int x = kX - 60; x <= kX + 60; ++x) {
        if (Pixel(x, y) != kYellow) continue;
        ++yellow;
        const double dx = (x - kX) / 60.0;
        const double dy = (y - kY) / 46.0;
        if (dx * dx + dy * dy < 0.05) continue;  // the apex
        double offset = std::fmod(AngleOf(x, y, kX, kY, kRadius) - start, 360.0);
        if (offset < -180) offset += 360;
        if (offset > 180) offset -= 360;
        EXPECT_TRUE(offset > -kMargin && offset < 29 + kMargin) << start << " at " << x << ", " << y;
        if (HasFailure()) return;
      }
    }
    EXPECT_GT(yellow, 500) << start;
  }
}

}  // namespace
}  // namespace rotolamento
