// The guide strip saved once per run, and the dashed track of the fixed centrode.
#include "scene/guide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "scene/animation_page.h"

namespace rotolamento {
namespace {

using Runs = std::vector<std::pair<int, int>>;  // first and last x of each run

class Guide : public testing::AnimationPage {
 protected:
  // The runs of `colour` along row y between x1 and x2.
  Runs RunsOf(int colour, int y, int x1 = 0, int x2 = 639) const {
    Runs runs;
    for (int x = x1; x <= x2; ++x) {
      if (Pixel(x, y) != colour) continue;
      if (!runs.empty() && runs.back().second == x - 1) {
        runs.back().second = x;
      } else {
        runs.emplace_back(x, x);
      }
    }
    return runs;
  }
  void Track(double start_x, double icr_offset) {
    m.StartX = start_x;
    m.IcrOffset = icr_offset;
    m.TrackDash = std::numbers::pi * std::fabs(icr_offset) / 6;
    gfx.ClearDevice();
    DrawGuide(app, GuideMode::kWithTrack);
  }
};

const Runs kDashes = {{1, 30},    {63, 93},   {126, 156}, {188, 219}, {251, 282}, {314, 345},
                      {377, 407}, {440, 470}, {503, 533}, {565, 596}, {628, 638}};

TEST_F(Guide, IsElevenYellowDashesOnGreyCopiedIntoEveryFrame) {
  BuildGuideImage(app);
  gfx.SetActivePage(1);
  for (double start_x : {94.0, 533.0, 320.0}) {
    m.StartX = start_x;
    m.IcrOffset = start_x == 320 ? 0 : 60;
    gfx.ClearDevice();
    DrawGuide(app, GuideMode::kStrip);
    for (int y = 218; y <= 220; ++y) {
      EXPECT_EQ(RunsOf(kYellow, y), kDashes) << y;
      EXPECT_EQ(Count(kLightGrey, 1, y, 638, y) + Count(kYellow, 1, y, 638, y), 638) << y;
      EXPECT_EQ(Pixel(0, y), kBlack);  // the saved strip starts at x 1
      EXPECT_EQ(Pixel(639, y), kBlack);
    }
    EXPECT_EQ(Count(kBlack, 0, 21, 639, 217), 640 * 197);  // the strip alone draws nothing else
    EXPECT_EQ(Count(kBlack, 0, 221, 639, 315), 640 * 95);
  }
}

TEST_F(Guide, TrackRunsFromTheStartTowardsTheTravelInPiecesOfTheCentrodeArc) {
  struct Case {
    double start_x, icr_offset;
    int y, base, dash;
    std::pair<int, int> base_run, first_dash;
    std::size_t dash_count;
  };
  const Case cases[] = {
      {94, 60, 217, kLightGrey, kYellow, {94, 124}, {125, 156}, 9},  // pure rolling: as the guide
      {94, -30, 147, kYellow, kLightGrey, {94, 109}, {110, 124}, 17},
      {533, -30, 147, kLightGrey, kYellow, {518, 533}, {503, 517}, 17},
      {533, 40, 201, kYellow, kLightGrey, {513, 533}, {492, 512}, 13},
  };
  BuildGuideImage(app);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start_x << ", offset " << c.icr_offset);
    Track(c.start_x, c.icr_offset);
    const Runs dashes = RunsOf(c.dash, c.y);
    ASSERT_FALSE(dashes.empty());
    EXPECT_EQ(c.start_x == 94 ? dashes.front() : dashes.back(), c.first_dash);
    EXPECT_EQ(dashes.size(), c.dash_count);
    const Runs base = RunsOf(c.base, c.y);
    EXPECT_EQ(c.start_x == 94 ? base.front() : base.back(), c.base_run);
    // The whole track, and nothing behind the start.
    const int from = c.start_x == 94 ? 94 : 0;
    const int to = c.start_x == 94 ? 639 : 533;
    EXPECT_EQ(Count(c.base, from, c.y, to, c.y) + Count(c.dash, from, c.y, to, c.y), to - from + 1);
    EXPECT_EQ(Count(kBlack, 0, c.y, 639, c.y), 640 - (to - from + 1));
    EXPECT_EQ(RunsOf(kYellow, 219), kDashes);  // the guide is there as well
  }
}

TEST_F(Guide, TrackIsLeftOutWithoutARunOrACentreOfRotation) {
  BuildGuideImage(app);
  for (auto [start_x, offset] : {std::pair{320.0, 60.0}, std::pair{94.0, 0.0}, std::pair{533.0, 0.0}}) {
    Track(start_x, offset);
    EXPECT_EQ(Count(kBlack, 0, 21, 639, 217), 640 * 197) << start_x << " " << offset;
  }
}

TEST_F(Guide, TinyDashesStillEndTheTrack) {
  BuildGuideImage(app);
  Track(94, 1);  // pieces of about half a pixel
  EXPECT_EQ(Count(kBlack, 94, 171, 639, 171), 0);
  Track(533, -1);
  EXPECT_EQ(Count(kBlack, 0, 169, 533, 169), 0);
}

}  // namespace
}  // namespace rotolamento
