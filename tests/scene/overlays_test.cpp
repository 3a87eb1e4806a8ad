// What is drawn over the disc: the reference-frame glyph, the instantaneous-centre marker and
// the two centrodes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "motion/scene_geometry.h"
#include "scene/animation_page.h"
#include "scene/centrodes.h"
#include "scene/frame_glyph.h"
#include "scene/guide.h"

namespace rotolamento {
namespace {

using FrameGlyph = testing::AnimationPage;

TEST_F(FrameGlyph, ArrowheadConstantsAreComputedAtStartUp) {
  EXPECT_NEAR(m.ArrowBack, 5.196152, 1e-6);
  EXPECT_NEAR(m.ArrowSide, 3.0, 1e-9);
  EXPECT_NEAR(m.ArrowBaseX, 24.803848, 1e-6);
  EXPECT_NEAR(m.ArrowBaseY, 34.803848, 1e-6);
  EXPECT_NEAR(m.ArrowRadiusX, 24.984612, 1e-6);
  EXPECT_NEAR(m.ArrowRadiusY, 34.932904, 1e-6);
  EXPECT_NEAR(m.ArrowAngleX, 0.120364, 1e-6);
  EXPECT_NEAR(m.ArrowAngleY, 0.085985, 1e-6);
  EXPECT_EQ(m.AspectRatio, 0.775);
}

TEST_F(FrameGlyph, GivesTheSixLinesOfEachPose) {
  struct Case {
    double x, y, angle;
    std::array<GlyphLine, 6> lines;
  };
  const Case cases[] = {
      {94,
       170,
       0,
       {{{84, 170, 124, 170},
         {94, 178, 94, 139},
         {124, 170, 119, 168},
         {124, 170, 119, 172},
         {94, 139, 91, 143},
         {94, 139, 97, 143}}}},
      {320,
       170,
       90,
       {{{320, 178, 320, 147},
         {330, 170, 280, 170},
         {320, 147, 317, 151},
         {320, 147, 323, 151},
         {280, 170, 285, 172},
         {280, 170, 285, 168}}}},
      {94,
       170,
       -30,
       {{{85, 166, 120, 182},
         {89, 177, 114, 143},
         {120, 182, 117, 178},
         {120, 182, 114, 182},
         {114, 143, 109, 145},
         {114, 143, 114, 148}}}},
      // Whole turns and negative angles give the same pose.
      {94,
       170,
       -360,
       {{{84, 170, 124, 170},
         {94, 178, 94, 139},
         {124, 170, 119, 168},
         {124, 170, 119, 172},
         {94, 139, 91, 143},
         {94, 139, 97, 143}}}},
      {320,
       170,
       450,
       {{{320, 178, 320, 147},
         {330, 170, 280, 170},
         {320, 147, 317, 151},
         {320, 147, 323, 151},
         {280, 170, 285, 172},
         {280, 170, 285, 168}}}},
  };
  for (const Case& c : cases) {
    const auto lines = FrameGlyphLines(m, c.x, c.y, c.angle);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const GlyphLine& got = lines[i];
      const GlyphLine& want = c.lines[i];
      EXPECT_EQ(got, want) << "angle " << c.angle << ", line " << i + 1 << ": " << got.x1 << ", " << got.y1 << ", "
                           << got.x2 << ", " << got.y2;
    }
  }
}

TEST_F(FrameGlyph, IsDrawnInLightGreyAndClippedAtTheEdge) {
  gfx.SetColor(kYellow);
  DrawFrameGlyph(app, 94, 170, 0);
  EXPECT_EQ(gfx.Color(), kLightGrey);
  EXPECT_EQ(Count(kLightGrey, 84, 170, 124, 170), 41);  // the first axis
  EXPECT_EQ(Count(kLightGrey, 94, 139, 94, 178), 40);   // the second axis
  DrawFrameGlyph(app, 5, 340, 0);                       // mostly off the page
  EXPECT_EQ(Pixel(0, 340), kLightGrey);
}

class Centrodes : public testing::AnimationPage {
 protected:
  void Motion(double centre, double contact, double icr_offset, double start_x, double disc_x) {
    m.CentreVelocity = centre;
    m.ContactVelocity = contact;
    m.IcrOffset = icr_offset;
    m.StartX = start_x;
    m.DiscX = disc_x;
    gfx.ClearDevice();
    gfx.SetColor(kWhite);
  }
  int Magenta() const { return Count(kLightMagenta, 0, 0, 639, 349); }
};

// Centre velocity 10 and contact 40 put the centre of rotation 60 x 10 / (10 - 40) = 20 px above
// the disc centre: 20 x 0.775 = 15.5 px of screen, row 154.5. The guide's track, the fixed
// centrode, the marker and the line from a rim point all take row 155, where the drop rounded
// on its own would give 154.
TEST_F(Centrodes, EveryDrawingPutsAHalfPixelCentreOfRotationOnTheSameRow) {
  BuildGuideImage(app);
  Motion(10, 40, -20, 94, 200);
  m.TrackDash = std::numbers::pi * 20 / 6;
  ASSERT_EQ(IcrScreenY(m), 154.5);
  EXPECT_EQ(IcrScreenRow(m), 155);
  DrawGuide(app, GuideMode::kWithTrack);
  EXPECT_EQ(Count(kBlack, 94, 155, 639, 155), 0);  // the track: grey and yellow pieces
  EXPECT_EQ(Count(kBlack, 94, 154, 639, 154), 546);
  gfx.ClearDevice();
  DrawFixedCentrode(app);
  EXPECT_EQ(Count(kLightMagenta, 94, 155, 200, 155), 107);
  EXPECT_EQ(Magenta(), 107);
  gfx.ClearDevice();
  DrawIcrMarker(app, m.DiscX, IcrScreenRow(m));
  // The flattened circle of radius 3 about (200, 155): as far above the row as below it.
  EXPECT_EQ(Count(kLightMagenta, 197, 153, 203, 157), Magenta());
  EXPECT_EQ(Count(kLightMagenta, 197, 153, 203, 153), Count(kLightMagenta, 197, 157, 203, 157));
  EXPECT_GT(Count(kLightMagenta, 197, 153, 203, 153), 0);
}

TEST_F(Centrodes, MarkerIsASmallCircleAtTheRoundedPosition) {
  Motion(20, 0, 60, 94, 94);
  DrawIcrMarker(app, 100.5, 216.5);  // rounds to (101, 217)
  EXPECT_EQ(gfx.Color(), kLightMagenta);
  EXPECT_EQ(Pixel(104, 217), kLightMagenta);
  EXPECT_EQ(Pixel(98, 217), kLightMagenta);
  EXPECT_EQ(Pixel(101, 217), kBlack);
  EXPECT_EQ(Magenta(), Count(kLightMagenta, 98, 215, 104, 219));
}

TEST_F(Centrodes, FixedCentrodeRunsFromTheStartToTheDiscAtTheHeightOfTheCentre) {
  Motion(20, 0, 60, 94, 200.4);
  DrawFixedCentrode(app);
  EXPECT_EQ(Count(kLightMagenta, 94, 217, 200, 217), 107);  // Round(60 x 0.775) + 170 = 217
  EXPECT_EQ(Magenta(), 107);
  Motion(-10, -30, -30, 533, 420);
  DrawFixedCentrode(app);
  EXPECT_EQ(Count(kLightMagenta, 420, 147, 533, 147), 114);
  EXPECT_EQ(Magenta(), 114);
  Motion(10, 20, -60, 94, 150);  // 170 - 46.5 rounds to 124, half away from zero
  DrawFixedCentrode(app);
  EXPECT_EQ(Count(kLightMagenta, 94, 124, 150, 124), 57);
  EXPECT_EQ(Magenta(), 57);
  Motion(0, 10, 0, 320, 320);  // centre at rest: a single point on the centre
  DrawFixedCentrode(app);
  EXPECT_EQ(Pixel(320, 170), kLightMagenta);
  EXPECT_EQ(Magenta(), 1);
}

TEST_F(Centrodes, PureTranslationHasNoInstantaneousCentre) {
  Motion(12, 12, 0, 94, 300);
  DrawIcrMarker(app, 300, 170);
  DrawFixedCentrode(app);
  DrawMovingCentrode(app, -45);
  EXPECT_EQ(Magenta(), 0);
  EXPECT_EQ(gfx.Color(), kLightMagenta);
}

TEST_F(Centrodes, MovingCentrodeIsTheArcTurnedSinceTheStart) {
  struct Arc {
    int from, to;
  };
  struct Case {
    double centre, contact, icr_offset, start_x, angle;
    std::optional<Arc> arc;
  };
  const Case cases[] = {
      {20, 0, 60, 94, -30, Arc{270, 300}},    // pure rolling to the right
      {20, 0, 60, 94, -390, Arc{270, 300}},   // after a whole turn it starts again
      {20, 0, 60, 94, -29.5, Arc{270, 300}},  // the end angle -60.5 rounds away from zero
      {20, 0, 60, 94, -200, Arc{270, 110}},   // through 0 degrees
      {-20, 0, 60, 533, 45, Arc{225, 270}},   // rolling to the left
      {10, 30, -30, 94, 50, Arc{40, 90}},     // the centre of rotation above the disc centre
      {-10, -30, -30, 533, -50, Arc{90, 140}}, {20, 0, 60, 94, 0, std::nullopt},  // the first frame of a run
      {20, 0, 60, 94, -360, std::nullopt},                                        // ends a whole turn apart: no length
      {10, 30, -30, 94, 0, std::nullopt},      {-10, -30, -30, 533, 720, std::nullopt},
      {0, 10, 0, 320, 45, std::nullopt},  // the centre at rest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "centre " << c.centre << ", offset " << c.icr_offset << ", angle " << c.angle);
    Motion(c.centre, c.contact, c.icr_offset, c.start_x, c.start_x);
    DrawMovingCentrode(app, c.angle);
    EXPECT_EQ(gfx.Color(), kLightMagenta);
    if (!c.arc) {
      EXPECT_EQ(Magenta(), 0);
      continue;
    }
    const int radius = static_cast<int>(std::fabs(c.icr_offset));
    const int cx = static_cast<int>(c.start_x);
    const int span = ((c.arc->to - c.arc->from) % 360 + 360) % 360;
    bool near_from = false;
    bool near_to = false;
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (Pixel(x, y) != kLightMagenta) continue;
        const double offset = std::fmod(AngleOf(x, y, cx, 170, radius) - c.arc->from + 360, 360.0);
        const bool on_arc = offset < span + 2 || offset > 358;
        EXPECT_TRUE(on_arc) << "pixel " << x << ", " << y;
        if (!on_arc) return;
        near_from = near_from || offset < 3 || offset > 357;
        near_to = near_to || std::fabs(offset - span) < 3;
      }
    }
    EXPECT_TRUE(near_from);
    EXPECT_TRUE(near_to);
  }
}

}  // namespace
}  // namespace rotolamento
