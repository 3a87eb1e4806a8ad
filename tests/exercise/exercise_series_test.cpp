// The series a seed gives: the same every time, different from the next seed's, and always a
// mix that touches every question kind and every motion with a question it suits.
#include "exercise/exercise_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace rotolamento {
namespace {

bool Same(const Question& a, const Question& b) {
  return a.kind == b.kind && a.motion == b.motion && a.direction == b.direction &&
         a.disc_angle_deg == b.disc_angle_deg && a.point_radius == b.point_radius && a.point_angle == b.point_angle &&
         a.choices == b.choices;
}

bool SameSeries(const std::vector<Question>& a, const std::vector<Question>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), Same);
}

TEST(ExerciseSeries, TheSameSeedGivesTheSameSeriesAndTheNextOneAnother) {
  for (const std::uint32_t seed : {0U, 1U, 42U, 4711U, 999999U}) {
    EXPECT_TRUE(SameSeries(MakeSeries(seed), MakeSeries(seed))) << seed;
    EXPECT_FALSE(SameSeries(MakeSeries(seed), MakeSeries((seed + 1) % (kMaxSeed + 1)))) << seed;
  }
}

TEST(ExerciseSeries, EverySeriesMixesTheKindsAndSpreadsTheMotions) {
  // Seeds across the whole range (every one of them holds; this many keep the test quick).
  for (std::uint32_t seed = 0; seed <= kMaxSeed; seed += 331) {
    const auto series = MakeSeries(seed);
    ASSERT_EQ(series.size(), static_cast<std::size_t>(kQuestionsPerSeries));
    std::set<QuestionKind> kinds;
    std::set<MotionCase> motions;
    for (const Question& q : series) {
      kinds.insert(q.kind);
      motions.insert(q.motion);
      // A question only on a motion that has its answer.
      if (q.kind != QuestionKind::kWhichPath) {
        EXPECT_NE(q.motion, MotionCase::kPureSliding) << seed;
      }
      if (q.kind == QuestionKind::kPointAtRest) {
        EXPECT_NE(q.motion, MotionCase::kIcrBelowGuide) << seed;
      }
      EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), PathShape::kReal), 1) << seed;
    }
    EXPECT_EQ(kinds.size(), 4u) << seed;
    motions.insert(MotionCase::kPureSliding);
    EXPECT_EQ(motions.size(), 7u) << seed << ": every motion but pure sliding comes up in ten questions";
  }
}

// Pure sliding, always a straight line, is at most one path question in five, and still asked.
TEST(ExerciseSeries, PureSlidingIsAtMostOnePathQuestionInFive) {
  int paths = 0;
  int sliding = 0;
  int series_with_two = 0;
  for (std::uint32_t seed = 0; seed <= kMaxSeed; seed += 97) {
    int in_series = 0;
    for (const Question& q : MakeSeries(seed)) {
      if (q.kind != QuestionKind::kWhichPath) continue;
      ++paths;
      in_series += q.motion == MotionCase::kPureSliding ? 1 : 0;
    }
    sliding += in_series;
    series_with_two += in_series > 1 ? 1 : 0;
  }
  ASSERT_GT(paths, 0);
  const double share = static_cast<double>(sliding) / paths;
  EXPECT_LE(share, 0.2);
  EXPECT_GE(share, 0.12);
  EXPECT_EQ(series_with_two, 0);
}

TEST(ExerciseSeries, TheQuestionMotionIsTheOneTheVelocityEntryWouldGive) {
  const struct {
    MotionCase motion;
    int direction;
    double icr_offset;
    double start_x;
  } cases[] = {{MotionCase::kRollingForward, -1, 60, 320}, {MotionCase::kRollingBackward, 1, 60, 320},
               {MotionCase::kIcrAboveCentre, 1, -39, 320}, {MotionCase::kIcrBetween, -1, 30, 320},
               {MotionCase::kIcrBelowGuide, 1, 92, 320},   {MotionCase::kPureSliding, 1, 0, 320},
               {MotionCase::kTurningInPlace, -1, 0, 320}};
  for (const auto& c : cases) {
    MotionState m;
    m.StepX = 99;
    Question q;
    q.motion = c.motion;
    q.direction = c.direction;
    q.disc_angle_deg = 45;
    SetQuestionMotion(m, q);
    EXPECT_EQ(m.IcrOffset, c.icr_offset) << static_cast<int>(c.motion);
    EXPECT_EQ(m.DiscX, c.start_x);
    EXPECT_EQ(m.DiscAngle, 45);
    EXPECT_EQ(m.StepX, m.CentreSign * m.PixelsPerFrame * (m.CentreVelocity != 0 ? 1 : 0));
  }
}

}  // namespace
}  // namespace rotolamento
