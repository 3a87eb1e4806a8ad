// The judge against answers worked out by hand: for each motion where the instantaneous centre,
// the point at rest and the fastest point lie, and what a wrong guess there is told.
#include "exercise/exercise_judge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "exercise/exercise_drawing.h"
#include "exercise/exercise_paths.h"
#include "motion/arithmetic.h"
#include "motion/kinematics.h"

namespace rotolamento {
namespace {

constexpr double kAspect = 0.775;

// A guess (dx, dy) true px from the disc centre, y downwards.
struct Case {
  MotionCase motion;
  int direction;
  double dx;
  double dy;
  Verdict verdict;
  TextId why;
  const char* what;
};

struct QuestionMotion {
  MotionState m;
  explicit QuestionMotion(const Case& c) {
    m.AspectRatio = kAspect;
    m.DegToRad = kPi / 180;
    Question q;
    q.motion = c.motion;
    q.direction = c.direction;
    SetQuestionMotion(m, q);
  }
};

ScreenPoint Guess(const Case& c) { return {320 + c.dx, 170 + c.dy * kAspect}; }

// The instantaneous centre lies below the disc centre by 60 px x v_centre / (v_centre - v_contact):
// at the contact point in pure rolling, 30 px down for (40, -40), 39 px up for (30, 76), 92 px
// down for (46, 16), at the centre itself for a disc turning in place.
TEST(ExerciseJudge, PlacingTheInstantaneousCentre) {
  const Case cases[] = {
      {MotionCase::kRollingForward, 1, 0, 60, Verdict::kRight, TextId::kExerciseWhyIcrRight, "at the contact point"},
      {MotionCase::kRollingForward, 1, 0, 0, Verdict::kWrong, TextId::kExerciseWhyAxle, "at the axle"},
      {MotionCase::kRollingBackward, 1, 0, 75, Verdict::kClose, TextId::kExerciseWhyHeight, "15 px below the guide"},
      {MotionCase::kRollingBackward, 1, 5, 63, Verdict::kRight, TextId::kExerciseWhyIcrRight, "within 8 px"},
      {MotionCase::kIcrBetween, 1, 0, 60, Verdict::kWrong, TextId::kExerciseWhyContactSlides, "at a sliding contact"},
      {MotionCase::kIcrBetween, -1, 0, 30, Verdict::kRight, TextId::kExerciseWhyIcrRight, "halfway down"},
      {MotionCase::kIcrAboveCentre, -1, 0, -39, Verdict::kRight, TextId::kExerciseWhyIcrRight, "above the centre"},
      {MotionCase::kIcrAboveCentre, 1, 0, -60, Verdict::kWrong, TextId::kExerciseWhyHeight,
       "at the top: 21 px off, wider than a quarter of 39 px"},
      {MotionCase::kIcrAboveCentre, 1, 0, -48, Verdict::kClose, TextId::kExerciseWhyHeight, "9 px off, within 9.75"},
      {MotionCase::kIcrBetween, 1, 0, 5, Verdict::kWrong, TextId::kExerciseWhyAxle,
       "25 px off by the axle: a quarter of 30 px leaves no room beyond right"},
      {MotionCase::kIcrAboveCentre, 1, 0, 0, Verdict::kWrong, TextId::kExerciseWhyAxle, "at the axle"},
      {MotionCase::kIcrBelowGuide, 1, 0, 92, Verdict::kRight, TextId::kExerciseWhyIcrRight, "below the guide"},
      {MotionCase::kIcrBelowGuide, 1, 40, 92, Verdict::kWrong, TextId::kExerciseWhyOffVertical, "beside it"},
      {MotionCase::kTurningInPlace, 1, 0, 0, Verdict::kRight, TextId::kExerciseWhyIcrRight, "the axle, resting"},
      {MotionCase::kTurningInPlace, -1, 0, 60, Verdict::kWrong, TextId::kExerciseWhyContactSlides, "the contact"},
  };
  for (const Case& c : cases) {
    const QuestionMotion q(c);
    const Judgement j = JudgeIcr(q.m, Guess(c));
    const std::string what = std::string(c.what) + " for motion " + std::to_string(static_cast<int>(c.motion));
    EXPECT_EQ(j.verdict, c.verdict) << what;
    EXPECT_EQ(j.why, c.why) << what;
    ASSERT_TRUE(j.distance_px) << what;
  }
}

TEST(ExerciseJudge, TheDistanceIsInTruePixelsWhateverTheAspect) {
  const Case c{MotionCase::kRollingForward, 1, 0, 40, Verdict::kWrong, TextId::kExerciseWhyHeight, "20 px up"};
  const QuestionMotion q(c);
  EXPECT_NEAR(*JudgeIcr(q.m, Guess(c)).distance_px, 20.0, 0.01);
  const Case beside{MotionCase::kRollingForward, 1, -20, 60, Verdict::kClose, TextId::kExerciseWhyOffVertical, ""};
  EXPECT_NEAR(*JudgeIcr(q.m, Guess(beside)).distance_px, 20.0, 0.01);
}

TEST(ExerciseJudge, ThePointAtRest) {
  const Case cases[] = {
      {MotionCase::kRollingForward, 1, 0, 60, Verdict::kRight, TextId::kExerciseWhyIcrRight, "the contact point"},
      {MotionCase::kRollingBackward, 1, 0, 0, Verdict::kWrong, TextId::kExerciseWhyAxle, "the axle"},
      {MotionCase::kIcrBetween, 1, 0, 60, Verdict::kWrong, TextId::kExerciseWhyContactSlides, "a sliding contact"},
      {MotionCase::kIcrBetween, 1, 0, 30, Verdict::kRight, TextId::kExerciseWhyIcrRight, "halfway down"},
      {MotionCase::kIcrAboveCentre, 1, 20, 0, Verdict::kWrong, TextId::kExerciseWhyRestIsIcr, "beside the axle"},
      {MotionCase::kTurningInPlace, 1, 0, 0, Verdict::kRight, TextId::kExerciseWhyIcrRight, "the resting axle"},
      {MotionCase::kTurningInPlace, 1, 0, -60, Verdict::kWrong, TextId::kExerciseWhyRestIsIcr, "the top"},
  };
  for (const Case& c : cases) {
    const QuestionMotion q(c);
    const Judgement j = JudgePoint(q.m, QuestionKind::kPointAtRest, Guess(c));
    EXPECT_EQ(j.verdict, c.verdict) << c.what;
    EXPECT_EQ(j.why, c.why) << c.what;
  }
}

// The fastest point is the rim point farthest from the instantaneous centre: the top when the
// centre is below the axle, the bottom when it is above, any rim point for a disc turning in place.
TEST(ExerciseJudge, TheFastestPoint) {
  const Case cases[] = {
      {MotionCase::kRollingForward, 1, 0, -60, Verdict::kRight, TextId::kExerciseWhyFastest, "the top"},
      {MotionCase::kRollingForward, 1, 0, 0, Verdict::kWrong, TextId::kExerciseWhyFastest, "the axle"},
      {MotionCase::kRollingBackward, 1, 0, 60, Verdict::kWrong, TextId::kExerciseWhyFastest, "the contact"},
      {MotionCase::kIcrAboveCentre, 1, 0, 60, Verdict::kRight, TextId::kExerciseWhyFastest, "the bottom"},
      {MotionCase::kIcrAboveCentre, -1, 0, -60, Verdict::kWrong, TextId::kExerciseWhyFastest, "the top"},
      {MotionCase::kIcrBelowGuide, 1, 0, -45, Verdict::kClose, TextId::kExerciseWhyFastest, "below the top"},
      {MotionCase::kTurningInPlace, 1, 60, 0, Verdict::kRight, TextId::kExerciseWhyFastest, "the right of the rim"},
      {MotionCase::kTurningInPlace, -1, -42, -42, Verdict::kRight, TextId::kExerciseWhyFastest, "up left on the rim"},
      {MotionCase::kTurningInPlace, 1, 0, -45, Verdict::kWrong, TextId::kExerciseWhyFastest,
       "inside the rim: no close band about a centre of rotation at the axle"},
      {MotionCase::kTurningInPlace, 1, 0, 0, Verdict::kWrong, TextId::kExerciseWhyFastest, "the axle"},
  };
  for (const Case& c : cases) {
    const QuestionMotion q(c);
    EXPECT_EQ(JudgePoint(q.m, QuestionKind::kFastestPoint, Guess(c)).verdict, c.verdict) << c.what;
  }
}

// A close guess is a quarter of the way from the axle to the centre of rotation at most, on its
// side of the guide: 70 px below the axle, 17.5 px, and a guess 15 px above it is above the guide.
TEST(ExerciseJudge, CloseIsAQuarterOfTheWayToTheCentreAndOnItsSideOfTheGuide) {
  MotionState m;
  m.AspectRatio = kAspect;
  m.CentreVelocity = 42;
  m.ContactVelocity = 6;
  m.IcrOffset = 70;  // 60 x 6 / 36 + 60
  DeriveMotion(m);
  m.DiscX = 320;
  EXPECT_DOUBLE_EQ(CloseRadius(m), 17.5);
  const auto judge = [&m](double dy) { return JudgeIcr(m, {320, 170 + dy * kAspect}); };
  EXPECT_EQ(judge(85).verdict, Verdict::kClose) << "15 px below it";
  EXPECT_EQ(judge(55).verdict, Verdict::kWrong) << "15 px above it, above the guide";
  EXPECT_EQ(judge(88).verdict, Verdict::kWrong) << "18 px below it";
  const Judgement j = judge(85);
  EXPECT_NEAR(*j.distance_px, 15, 1e-9);
  EXPECT_NEAR(*j.guess_from_axle_px, 85, 1e-9);
  EXPECT_NEAR(*j.answer_from_axle_px, 70, 1e-9);
  QuestionMotion rolling({MotionCase::kRollingForward, 1, 0, 0, Verdict::kRight, TextId::kExerciseWhyIcrRight, ""});
  EXPECT_DOUBLE_EQ(CloseRadius(rolling.m), 15.0);
  QuestionMotion turning({MotionCase::kTurningInPlace, 1, 0, 0, Verdict::kRight, TextId::kExerciseWhyIcrRight, ""});
  EXPECT_DOUBLE_EQ(CloseRadius(turning.m), 0.0);
}

// The reason of a right path says what is true of that motion.
TEST(ExerciseJudge, ThePathChosen) {
  const struct {
    MotionCase motion;
    PathShape chosen;
    Verdict verdict;
    TextId why;
  } cases[] = {
      {MotionCase::kIcrBelowGuide, PathShape::kReal, Verdict::kRight, TextId::kExerciseWhyPathRight},
      {MotionCase::kRollingForward, PathShape::kReal, Verdict::kRight, TextId::kExerciseWhyPathRight},
      {MotionCase::kPureSliding, PathShape::kReal, Verdict::kRight, TextId::kExerciseWhyPathTranslation},
      {MotionCase::kTurningInPlace, PathShape::kReal, Verdict::kRight, TextId::kExerciseWhyPathTurning},
      {MotionCase::kIcrBetween, PathShape::kPureRolling, Verdict::kWrong, TextId::kExerciseWhyPathNotRolling},
      {MotionCase::kPureSliding, PathShape::kCircleAboutAxle, Verdict::kWrong, TextId::kExerciseWhyPathNotCircle},
      {MotionCase::kTurningInPlace, PathShape::kStraightLine, Verdict::kWrong, TextId::kExerciseWhyPathNotLine},
  };
  for (const auto& c : cases) {
    const QuestionMotion q({c.motion, -1, 0, 0, Verdict::kRight, TextId::kExerciseWhyPathRight, ""});
    const Judgement j = JudgePath(q.m, c.chosen);
    EXPECT_EQ(j.verdict, c.verdict) << static_cast<int>(c.motion);
    EXPECT_EQ(j.why, c.why) << static_cast<int>(c.motion);
    EXPECT_FALSE(j.distance_px);
  }
}

std::vector<ScreenPoint> RimPath(MotionCase motion, PathShape shape) {
  const QuestionMotion q({motion, 1, 0, 0, Verdict::kRight, TextId::kExerciseWhyPathRight, ""});
  return PathPoints(MotionOfPath(q.m, shape), 60, -kPi / 2, PathSpan(q.m));  // from the bottom of the rim
}

bool GoesBack(const std::vector<ScreenPoint>& path) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (path[i].x < path[i - 1].x - 1e-9) return true;
  }
  return false;
}

// The real paths as the physics has them: a rolling rim point comes down to the guide and never
// goes back; one whose contact point slides back loops back; one whose centre of rotation lies
// below the guide never does; the wrong guesses are a circle and a line.
TEST(ExercisePaths, TheRealPathsAndTheWrongGuessesHaveTheirShapes) {
  const auto rolling = RimPath(MotionCase::kRollingForward, PathShape::kReal);
  EXPECT_FALSE(GoesBack(rolling));
  int on_guide = 0;
  for (const ScreenPoint& p : rolling) on_guide += std::fabs(p.y - 60) < 0.01 ? 1 : 0;
  EXPECT_GE(on_guide, 2) << "the cusps of the cycloid on the guide";
  EXPECT_NEAR(rolling.back().x, 4 * kPi * 60, 0.5) << "two turns roll out two rims";

  EXPECT_TRUE(GoesBack(RimPath(MotionCase::kIcrBetween, PathShape::kReal)));
  EXPECT_FALSE(GoesBack(RimPath(MotionCase::kIcrBelowGuide, PathShape::kReal)));
  EXPECT_TRUE(GoesBack(RimPath(MotionCase::kIcrAboveCentre, PathShape::kReal)));

  for (const ScreenPoint& p : RimPath(MotionCase::kIcrBetween, PathShape::kCircleAboutAxle)) {
    EXPECT_NEAR(std::hypot(p.x, p.y), 60, 1e-6);
  }
  for (const ScreenPoint& p : RimPath(MotionCase::kTurningInPlace, PathShape::kStraightLine)) {
    EXPECT_NEAR(p.y, 60, 1e-9);
  }
  const auto spun = RimPath(MotionCase::kTurningInPlace, PathShape::kReal);
  const auto [lowest, highest] =
      std::minmax_element(spun.begin(), spun.end(), [](auto a, auto b) { return a.y < b.y; });
  EXPECT_NEAR(lowest->y, -60, 0.5);
  EXPECT_NEAR(highest->y, 60, 0.5);
}

// The three drawings of every path question a series can ask: at one scale, so a wave drawn over the
// same time is longer or shorter, and never two within kApart px of each other all along.
TEST(ExercisePaths, TheThreeDrawingsShareAScaleAndStayApart) {
  constexpr double kApart = 8.0;
  int questions = 0;
  for (std::uint32_t seed = 0; seed <= kMaxSeed; seed += 4999) {
    for (const Question& q : MakeSeries(seed)) {
      if (q.kind != QuestionKind::kWhichPath) continue;
      ++questions;
      MotionState m;
      m.AspectRatio = kAspect;
      m.DegToRad = kPi / 180;
      SetQuestionMotion(m, q);
      const auto drawings = PathDrawings(m, q);
      for (std::size_t i = 0; i < 3; ++i) {
        const PathBox& box = kPathBoxes[i];
        for (const ScreenPoint& p : drawings[i]) {
          ASSERT_TRUE(p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom) << seed;
        }
      }
      // As drawn in its box, each from its box's corner: the largest gap between two at the same moment.
      for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
          double widest = 0;
          for (std::size_t k = 0; k < drawings[i].size(); ++k) {
            const double dx = (drawings[i][k].x - kPathBoxes[i].left) - (drawings[j][k].x - kPathBoxes[j].left);
            const double dy = drawings[i][k].y - drawings[j][k].y;
            widest = std::max(widest, std::hypot(dx, dy));
          }
          EXPECT_GE(widest, kApart) << "seed " << seed << " drawings " << i << " and " << j << " motion "
                                    << static_cast<int>(q.motion) << " shapes " << static_cast<int>(q.choices[i])
                                    << static_cast<int>(q.choices[j]) << " r " << q.point_radius;
        }
      }
    }
  }
  EXPECT_GT(questions, 100);

  // Rolling and sliding with the centre below the guide turns at 0.5 px of arrow a px, slower than
  // the pure rolling guess at 46 / 60: over the same time its wave is 1.53 times as long.
  Question q;
  q.kind = QuestionKind::kWhichPath;
  q.motion = MotionCase::kIcrBelowGuide;
  q.point_radius = 60;
  q.point_angle = kPi / 6;
  q.choices = {PathShape::kReal, PathShape::kPureRolling, PathShape::kCircleAboutAxle};
  MotionState m;
  m.AspectRatio = kAspect;
  SetQuestionMotion(m, q);
  const auto drawings = PathDrawings(m, q);
  const auto width = [](const std::vector<ScreenPoint>& d) {
    const auto [a, b] = std::minmax_element(d.begin(), d.end(), [](auto p, auto r) { return p.x < r.x; });
    return b->x - a->x;
  };
  // Both travel 46 x the span; the real one's rim swings less far either way than it travels.
  EXPECT_NEAR(width(drawings[0]) / width(drawings[1]), 1.0, 0.1) << "the same time, the same travel";
  EXPECT_DOUBLE_EQ(PathSpan(m), 4 * kPi / 0.5);
}

}  // namespace
}  // namespace rotolamento
