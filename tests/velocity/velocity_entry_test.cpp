// The velocity entry: the construction of the instantaneous centre as values, then the screen
// on the headless host with its keys and arrows dragged by the pointer, its drawing and what
// RETURN hands to the motion.
#include <gtest/gtest.h>

#include <string>

#include "platform/palette.h"
#include "support/headless_run.h"
#include "velocity/arrow_drag.h"
#include "velocity/icr_construction.h"

namespace rotolamento {
namespace {

using testing::CountColour;
using testing::RunHeadless;
using testing::StateNumber;

TEST(IcrHeight, IsWhereTheLinearVelocityProfileCrossesZero) {
  struct Case {
    int centre, contact, icr_y;
  };
  const Case cases[] = {
      {0, 0, 176},     // equal arrows: the centre, by rule
      {12, 12, 176},   // pure translation
      {0, -30, 176},   // the disc turns about its centre
      {20, 0, 236},    // pure rolling: the contact point
      {-6, 0, 236},    // the same to the left
      {20, -10, 216},  // opposite senses: between centre and contact point
      {10, 30, 146},   // above the centre
      {10, 6, 326},    // below the contact point
      {-10, -4, 276},  // both to the left, centre longer
      {18, 2, 244},    // 243.5, halves away from zero
      {14, -2, 229},   // 228.5: the offset is not rounded before it is added
      {2, -240, 176},  // 176.496: less than half a pixel from the centre
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IcrHeight(c.centre, c.contact), c.icr_y) << c.centre << " / " << c.contact;
  }
}

TEST(IcrHeight, StaysExactForArrowsFarBeyondTheScreen) {
  EXPECT_EQ(IcrHeight(20000, 19998), 176 + 600000);
  EXPECT_EQ(IcrHeight(-20000, 20000), 206);
}

TEST(IcrOffScreen, CountsBothBoundsAsOnScreen) {
  for (int y : {82, 176, 236, 270}) EXPECT_FALSE(IcrOffScreen(y)) << y;
  for (int y : {81, 271, 326, -5000}) EXPECT_TRUE(IcrOffScreen(y)) << y;
}

TEST(ConstructionLineFor, TakesTheFirstMatchingRow) {
  struct Case {
    int centre, contact;
    ConstructionLine line;
  };
  const Case cases[] = {
      {20, -10, {340, 176, 310, 236}},  // opposite senses: tip to tip
      {-20, 10, {300, 176, 330, 236}},
      {18, 2, {338, 176, 320, 244}},     // both right, centre longer: from the centre
                                         // tip
      {10, 30, {350, 236, 320, 146}},    // both right, contact longer: from the contact tip
      {-10, -4, {310, 176, 320, 276}},   // both left, centre longer
      {-10, -30, {290, 236, 320, 146}},  // both left, contact longer
      {0, 10, {320, 236, 320, 236}},     // every other case: the contact point alone
      {20, 0, {320, 236, 320, 236}},
      {12, 12, {320, 236, 320, 236}},
      {0, 0, {320, 236, 320, 236}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConstructionLineFor(c.centre, c.contact, IcrHeight(c.centre, c.contact)), c.line)
        << c.centre << " / " << c.contact;
  }
}

// Screen rectangles of the two messages, 20 characters of 8 px from x 480.
constexpr int kOffScreenMessage[] = {480, 124, 639, 131};
constexpr int kUndeterminedMessage[] = {480, 404, 639, 411};

int Count(const HeadlessShot& s, int colour, const int (&r)[4]) {
  return CountColour(s, colour, r[0], r[1], r[2], r[3]);
}
int CountAll(const HeadlessShot& s, int colour) { return CountColour(s, colour, 0, 0, 639, 479); }

TEST(VelocityEntry, BothArrowsZeroShowOnlyTheUndeterminedCentre) {
  const auto run = RunHeadless("E shot:entry Enter shot:run");
  const HeadlessShot& s = run.Shot("entry");
  ASSERT_EQ(s.height, 480);
  EXPECT_GT(Count(s, kLightRed, kUndeterminedMessage), 0);
  EXPECT_EQ(Count(s, kLightRed, kOffScreenMessage), 0);
  EXPECT_EQ(CountAll(s, kLightRed), Count(s, kLightRed, kUndeterminedMessage));
  for (int colour : {kYellow, kLightGreen, kLightCyan}) EXPECT_EQ(CountAll(s, colour), 0) << colour;
  const HeadlessShot& r = run.Shot("run");
  EXPECT_EQ(StateNumber(r, "CentreVelocity"), 0);
  EXPECT_EQ(StateNumber(r, "ContactVelocity"), 0);
  EXPECT_EQ(StateNumber(r, "IcrOffset"), 0);
}

// The picture for centre 20 right, contact 10 left: the centre of rotation at viewport
// y 216, screen 320.
void ExpectOppositeSensesConstruction(const HeadlessShot& s) {
  ASSERT_EQ(s.height, 480);
  EXPECT_EQ(s.PixelAt(325, 280), kYellow);                    // the centre shaft, screen y 176 + 104
  EXPECT_GT(CountColour(s, kYellow, 334, 277, 341, 284), 6);  // its head ends at the tip, 340
  EXPECT_EQ(CountColour(s, kYellow, 341, 270, 639, 290), 0);
  EXPECT_EQ(s.PixelAt(315, 340), kLightGreen);                    // the contact shaft
  EXPECT_GT(CountColour(s, kLightGreen, 310, 337, 317, 344), 6);  // its head starts at the tip, 310
  EXPECT_EQ(CountColour(s, kLightGreen, 0, 330, 309, 350), 0);
  EXPECT_EQ(s.PixelAt(320, 300), kLightRed);   // the segment from the centre down to the marker
  EXPECT_EQ(s.PixelAt(325, 310), kLightRed);   // the line from tip (340, 280) to tip (310, 340)
  EXPECT_EQ(s.PixelAt(320, 322), kLightCyan);  // the marker, radius 2 about (320, 320)
  EXPECT_EQ(CountAll(s, kLightCyan), CountColour(s, kLightCyan, 318, 318, 322, 322));
  EXPECT_EQ(Count(s, kLightRed, kOffScreenMessage), 0);
  EXPECT_EQ(Count(s, kLightRed, kUndeterminedMessage), 0);
}

TEST(VelocityEntry, DrawsTheArrowsAndTheConstructionForOppositeSenses) {
  const auto run = RunHeadless("E P*10 K*5 shot:entry Enter shot:run");
  ExpectOppositeSensesConstruction(run.Shot("entry"));
  const HeadlessShot& r = run.Shot("run");
  EXPECT_EQ(StateNumber(r, "CentreVelocity"), 20);
  EXPECT_EQ(StateNumber(r, "ContactVelocity"), -10);
  EXPECT_EQ(StateNumber(r, "IcrOffset"), 40);
}

TEST(VelocityEntry, ReportsACentreOfRotationOffTheScreenAndStillDrawsIt) {
  // Centre 10, contact 6: viewport y 326 (screen 430) is beyond 270 but inside the viewport.
  const auto run = RunHeadless("E P*5 L*3 shot:entry Enter shot:run");
  const HeadlessShot& s = run.Shot("entry");
  EXPECT_GT(Count(s, kLightRed, kOffScreenMessage), 0);
  EXPECT_EQ(Count(s, kLightRed, kUndeterminedMessage), 0);
  EXPECT_EQ(s.PixelAt(320, 432), kLightCyan);
  EXPECT_EQ(s.PixelAt(320, 420), kLightRed);
  EXPECT_EQ(StateNumber(run.Shot("run"), "IcrOffset"), 150);
}

TEST(VelocityEntry, ClearsAndRedrawsTheMessagesAsTheArrowsChange) {
  // Off screen, then pure translation, then on screen again (pure rolling to the left).
  const auto run = RunHeadless("E P*5 L*3 shot:off L*2 shot:equal O*10 K*5 shot:on");
  const HeadlessShot& off = run.Shot("off");
  const HeadlessShot& equal = run.Shot("equal");
  const HeadlessShot& on = run.Shot("on");
  EXPECT_GT(Count(off, kLightRed, kOffScreenMessage), 0);
  EXPECT_EQ(Count(equal, kLightRed, kOffScreenMessage), 0);
  EXPECT_GT(Count(equal, kLightRed, kUndeterminedMessage), 0);
  EXPECT_EQ(CountAll(equal, kLightCyan), 0);  // the old marker is gone, no new one is drawn
  EXPECT_EQ(CountAll(equal, kLightRed), Count(equal, kLightRed, kUndeterminedMessage));  // nor the old lines
  EXPECT_EQ(Count(on, kLightRed, kOffScreenMessage), 0);
  EXPECT_EQ(Count(on, kLightRed, kUndeterminedMessage), 0);
  EXPECT_EQ(on.PixelAt(320, 342), kLightCyan);  // on the contact point
}

TEST(VelocityEntry, AnArrowBeyondTheScreenEdgeIsClippedAndStillCounts) {
  const auto run = RunHeadless("E P*170 shot:entry Enter shot:run");
  const HeadlessShot& s = run.Shot("entry");
  EXPECT_EQ(s.PixelAt(639, 280), kYellow);
  EXPECT_EQ(s.PixelAt(320, 342), kLightCyan);  // pure rolling
  const HeadlessShot& r = run.Shot("run");
  EXPECT_EQ(StateNumber(r, "VelocityTipCentre"), 660);
  EXPECT_EQ(StateNumber(r, "CentreVelocity"), 340);
  EXPECT_EQ(StateNumber(r, "IcrOffset"), 60);
}

TEST(VelocityEntry, TakesLettersInEitherCaseAndIgnoresEveryOtherKey) {
  const std::string keys[] = {
      "p p P o",  // +2 +2 +2 -2
      "l L k l",  // contact +2 +2 -2 +2
      // Alt+F8 and Alt+F4 have the scan codes of o and k, End and Down those of O and P.
      "P P x ext:111 ext:107 Esc F1 Space End Down Ctrl+O 5",
  };
  const auto run = RunHeadless("E " + keys[0] + " " + keys[1] + " " + keys[2] + " Enter shot:run");
  const HeadlessShot& r = run.Shot("run");
  EXPECT_EQ(StateNumber(r, "CentreVelocity"), 8);
  EXPECT_EQ(StateNumber(r, "ContactVelocity"), 4);
}

TEST(VelocityEntry, F3ReopensWithThePreviousArrowsDrawnAtOnce) {
  const auto run = RunHeadless("E P*10 K*5 Enter a F3 shot:again Enter shot:run");
  const HeadlessShot& again = run.Shot("again");
  ExpectOppositeSensesConstruction(again);
  EXPECT_FALSE(testing::StateBool(again, "Started"));
  EXPECT_EQ(StateNumber(run.Shot("run"), "IcrOffset"), 40);
}

TEST(ArrowAt, TakesHoldOfATipWithin12Pixels) {
  struct Case {
    int x, y, tip_centre, tip_contact;
    HeldArrow arrow;
  };
  // The shafts lie at picture y 280 (centre) and 340 (contact).
  const Case cases[] = {
      {320, 280, 320, 320, HeldArrow::kCentre},  {320, 340, 320, 320, HeldArrow::kContact},
      {332, 292, 320, 320, HeldArrow::kCentre},  {308, 268, 320, 320, HeldArrow::kCentre},
      {333, 280, 320, 320, HeldArrow::kNone},    {320, 293, 320, 320, HeldArrow::kNone},
      {320, 310, 320, 320, HeldArrow::kNone},    {320, 352, 320, 320, HeldArrow::kContact},
      {400, 280, 320, 400, HeldArrow::kNone},                                               // the tip, not the shaft
      {400, 340, 320, 400, HeldArrow::kContact}, {630, 280, 900, 320, HeldArrow::kCentre},  // held at the edge
      {5, 340, 320, -40, HeldArrow::kContact},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArrowAt(c.x, c.y, c.tip_centre, c.tip_contact), c.arrow)
        << c.x << "," << c.y << " tips " << c.tip_centre << ", " << c.tip_contact;
  }
}

TEST(TipNearest, StaysOnTheTipsTheKeysReach) {
  struct Case {
    int x, tip, nearest;
  };
  const Case cases[] = {
      {320, 320, 320}, {400, 320, 400}, {401, 320, 402}, {399, 320, 400}, {239, 320, 240}, {238, 320, 238},
      {0, 320, 0},     {639, 320, 640}, {639, 660, 640}, {10, 11, 11},    {9, 11, 9},      {11, 11, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(TipNearest(c.x, c.tip), c.nearest) << c.x << " from " << c.tip;
}

TEST(VelocityEntry, DraggingATipGivesTheTipsOfTheKeys) {
  struct Case {
    const char* drags;
    const char* keys;
  };
  const Case cases[] = {
      {"drag:320,280,340,281 drag:320,340,310,345", "P*10 K*5"},  // along the shafts
      {"drag:318,290,400,200", "P*40"},                           // near the tip, and wandering off the shaft
      {"drag:320,340,321,340 drag:322,338,100,330", "L*1 K*111"},
      {"drag:320,280,639,280", "P*160"},                          // the picture's edge
      {"P*200 drag:639,280,500,280", "P*90"},                     // a tip beyond the edge is held there
      {"drag:300,280,400,280 drag:320,310,400,310", ""},          // away from the tips: nothing moves
      {"drag:320,280,400,280 O*3 drag:394,285,360,285", "P*20"},  // the keys and the pointer take turns
  };
  for (const Case& c : cases) {
    const auto dragged = RunHeadless(std::string("E ") + c.drags + " shot:entry Enter shot:run");
    const auto typed = RunHeadless(std::string("E ") + c.keys + " shot:entry Enter shot:run");
    for (const char* key : {"VelocityTipCentre", "VelocityTipContact"}) {
      EXPECT_EQ(StateNumber(dragged.Shot("entry"), key), StateNumber(typed.Shot("entry"), key)) << c.drags;
    }
    for (const char* key : {"CentreVelocity", "ContactVelocity", "IcrOffset"}) {
      EXPECT_EQ(StateNumber(dragged.Shot("run"), key), StateNumber(typed.Shot("run"), key)) << c.drags;
    }
  }
}

TEST(VelocityEntry, ADraggedArrowIsDrawnWithItsConstruction) {
  const auto run = RunHeadless("E drag:320,280,340,280 drag:320,340,310,340 shot:entry");
  ExpectOppositeSensesConstruction(run.Shot("entry"));
}

}  // namespace
}  // namespace rotolamento
