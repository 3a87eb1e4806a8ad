// The class's table: answers judged into outcomes with their misconception, and the codes of a
// class gathered into scores, shares and counts, with the codes that cannot count left out.
#include "exercise/class_results.h"

#include <gtest/gtest.h>

#include "motion/motion_readout.h"

namespace rotolamento {
namespace {

struct OutcomeCase {
  QuestionKind kind;
  MotionCase motion;
  ScreenPoint guess;
  PathShape chosen;
  AnswerOutcome outcome;
};

TEST(AnswerOutcome, AWrongAnswerAtTheMistakenPointShowsTheMisconception) {
  MotionState probe;
  const double aspect = probe.AspectRatio;
  const ScreenPoint axle{320, kCentreLineY};
  const ScreenPoint contact{320, kCentreLineY + kDiscRadius * aspect};
  const ScreenPoint front{380, kCentreLineY};
  const ScreenPoint back{260, kCentreLineY};
  const OutcomeCase cases[] = {
      // The axle of a rolling disc: wrong, and the misconception.
      {QuestionKind::kPlaceIcr, MotionCase::kRollingForward, axle, PathShape::kReal, AnswerOutcome::kMisconception},
      // The contact point of a rolling disc is its centre of rotation.
      {QuestionKind::kPlaceIcr, MotionCase::kRollingForward, contact, PathShape::kReal, AnswerOutcome::kRight},
      // Far from both: merely wrong.
      {QuestionKind::kPlaceIcr, MotionCase::kRollingForward, {100, 60}, PathShape::kReal, AnswerOutcome::kWrong},
      // The contact point at rest while it slides back.
      {QuestionKind::kPointAtRest, MotionCase::kIcrBetween, contact, PathShape::kReal, AnswerOutcome::kMisconception},
      {QuestionKind::kPointAtRest, MotionCase::kRollingBackward, contact, PathShape::kReal, AnswerOutcome::kRight},
      // The rim point in front, for the top of a disc rolling to the right (direction is ignored
      // by rolling forward) and to the left.
      {QuestionKind::kFastestPoint, MotionCase::kRollingForward, front, PathShape::kReal,
       AnswerOutcome::kMisconception},
      {QuestionKind::kFastestPoint, MotionCase::kRollingBackward, back, PathShape::kReal,
       AnswerOutcome::kMisconception},
      // Behind the rolling disc is not in front.
      {QuestionKind::kFastestPoint, MotionCase::kRollingForward, back, PathShape::kReal, AnswerOutcome::kWrong},
      // Turning in place every rim point is fastest, the one in front too.
      {QuestionKind::kFastestPoint, MotionCase::kTurningInPlace, front, PathShape::kReal, AnswerOutcome::kRight},
      // A curve for a sliding disc, against a line for a rolling one.
      {QuestionKind::kWhichPath, MotionCase::kPureSliding, axle, PathShape::kPureRolling,
       AnswerOutcome::kMisconception},
      {QuestionKind::kWhichPath, MotionCase::kPureSliding, axle, PathShape::kCircleAboutAxle,
       AnswerOutcome::kMisconception},
      {QuestionKind::kWhichPath, MotionCase::kRollingForward, axle, PathShape::kStraightLine, AnswerOutcome::kWrong},
      {QuestionKind::kWhichPath, MotionCase::kPureSliding, axle, PathShape::kReal, AnswerOutcome::kRight},
  };
  for (const OutcomeCase& c : cases) {
    MotionState m;
    Question q;
    q.kind = c.kind;
    q.motion = c.motion;
    q.direction = 1;
    SetQuestionMotion(m, q);
    Judgement j;
    switch (c.kind) {
      case QuestionKind::kPlaceIcr: j = JudgeIcr(m, c.guess); break;
      case QuestionKind::kWhichPath: j = JudgePath(m, c.chosen); break;
      default: j = JudgePoint(m, c.kind, c.guess); break;
    }
    EXPECT_EQ(OutcomeOf(m, q, j.verdict, c.guess, c.chosen), c.outcome)
        << static_cast<int>(c.kind) << " " << static_cast<int>(c.motion) << " at " << c.guess.x << "," << c.guess.y;
  }
}

// A finished record of the series `seed`: the outcomes in a string, r c w m for right, close,
// wrong, misconception.
SeriesRecord Record(std::uint32_t seed, std::uint32_t sheet, std::string_view outcomes) {
  SeriesRecord r;
  r.seed = seed;
  r.sheet = sheet;
  const auto series = MakeSeries(seed);
  for (std::size_t i = 0; i < r.answers.size(); ++i) {
    r.answers[i].kind = series[i].kind;
    switch (outcomes[i]) {
      case 'r': r.answers[i].outcome = AnswerOutcome::kRight; break;
      case 'c': r.answers[i].outcome = AnswerOutcome::kClose; break;
      case 'w': r.answers[i].outcome = AnswerOutcome::kWrong; break;
      case 'm': r.answers[i].outcome = AnswerOutcome::kMisconception; break;
      default: r.answers[i].outcome = AnswerOutcome::kNotAnswered; break;
    }
  }
  return r;
}

TEST(ClassResults, ReadsNamesAndCodesLineByLine) {
  const auto codes = ReadHandedCodes("Anna Rossi\tAB-CD\r\n\n  \nEFGH\nLuca\t \tJK\n\tMN\n");
  ASSERT_EQ(codes.size(), 4U);
  EXPECT_EQ(codes[0].line, 1);
  EXPECT_EQ(codes[0].name, "Anna Rossi");
  EXPECT_EQ(codes[0].code, "AB-CD");
  EXPECT_EQ(codes[1].line, 4);
  EXPECT_EQ(codes[1].name, "");
  EXPECT_EQ(codes[1].code, "EFGH");
  EXPECT_EQ(codes[2].name, "Luca");
  EXPECT_EQ(codes[2].code, "JK");
  EXPECT_EQ(codes[3].name, "");
  EXPECT_EQ(codes[3].code, "MN");
  // As an editor on another system saves it: a byte order mark first.
  const auto marked = ReadHandedCodes(
      "\xEF\xBB\xBF"
      "2224-XNX9\r\n");
  ASSERT_EQ(marked.size(), 1U);
  EXPECT_EQ(marked[0].code, "2224-XNX9");
}

TEST(ClassResults, ScoresSharesAndMisconceptionsOfTheSeriesMostCodesAreOf) {
  const std::uint32_t seed = 4711;
  const auto series = MakeSeries(seed);
  // Which question the first place-the-centre question is.
  std::size_t icr = 0;
  while (series[icr].kind != QuestionKind::kPlaceIcr) ++icr;
  std::string anna(10, 'r');
  std::string ben(10, 'r');
  ben[icr] = 'm';
  ben[(icr + 1) % 10] = 'c';
  std::string carla(10, 'w');
  carla[icr] = 'm';
  std::string unfinished(10, 'r');
  unfinished[9] = '-';
  std::string typo = EncodeResult(Record(seed, 3, anna));
  typo[0] = typo[0] == '2' ? '3' : '2';
  const std::vector<HandedCode> handed = {
      {1, "Anna", EncodeResult(Record(seed, 1, anna))},
      {2, "Ben", EncodeResult(Record(seed, 2, ben))},
      {3, "", EncodeResult(Record(seed + 1, 9, anna))},  // another series
      {4, "Carla", EncodeResult(Record(seed, 3, carla))},
      {5, "Anna", EncodeResult(Record(seed, 1, anna))},  // pasted twice
      {6, "Dario", typo},
      {7, "Elena", EncodeResult(Record(seed, 4, unfinished))},
      {8, "Franco", EncodeResult(Record(seed, 5, anna))},  // the same answers as Anna's, another device
  };
  const ClassResults c = GatherResults(handed);
  ASSERT_TRUE(c.any);
  EXPECT_EQ(c.seed, seed);
  ASSERT_EQ(c.students.size(), 4U);
  EXPECT_EQ(c.students[0].handed.name, "Anna");
  EXPECT_EQ(c.students[0].right, 10);
  EXPECT_EQ(c.students[1].right, 8);
  EXPECT_EQ(c.students[1].close, 1);
  EXPECT_EQ(c.students[2].right, 0);
  EXPECT_EQ(c.students[3].handed.name, "Franco");
  EXPECT_EQ(c.questions[icr].kind, QuestionKind::kPlaceIcr);
  EXPECT_EQ(c.questions[icr].right, 2);
  EXPECT_EQ(c.questions[icr].wrong, 2);
  EXPECT_EQ(c.questions[(icr + 1) % 10].close, 1);
  ASSERT_EQ(c.left_out.size(), 4U);
  EXPECT_EQ(c.left_out[0].handed.line, 3);
  EXPECT_EQ(c.left_out[0].because, LeftOutBecause::kOtherSeries);
  EXPECT_EQ(c.left_out[1].because, LeftOutBecause::kRepeated);
  EXPECT_EQ(c.left_out[1].first_line, 1);
  EXPECT_EQ(c.left_out[2].because, LeftOutBecause::kUnreadable);
  EXPECT_EQ(c.left_out[2].fault, CodeFault::kCheck);
  EXPECT_EQ(c.left_out[3].because, LeftOutBecause::kUnfinished);
  // Every kind is in every series, so every misconception is counted, in their order.
  ASSERT_EQ(c.misconceptions.size(), 4U);
  EXPECT_EQ(c.misconceptions[0].which, Misconception::kAxleAsCentre);
  EXPECT_EQ(c.misconceptions[0].students, 2);
  EXPECT_EQ(c.misconceptions[0].questions, 3);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(c.misconceptions[i].students, 0);
}

TEST(ClassResults, NoCodeThatCountsGivesAnEmptyTable) {
  const ClassResults c = GatherResults({{1, "Anna", "XXXX"}, {2, "", "2222-2222"}});
  EXPECT_FALSE(c.any);
  EXPECT_TRUE(c.students.empty());
  ASSERT_EQ(c.left_out.size(), 2U);
  EXPECT_EQ(c.left_out[0].fault, CodeFault::kLength);
}

TEST(ClassResults, BetweenTwoSeriesOfAsManyCodesTheFirstMet) {
  const std::string all(10, 'r');
  const ClassResults c =
      GatherResults({{1, "", EncodeResult(Record(8, 1, all))}, {2, "", EncodeResult(Record(9, 1, all))}});
  EXPECT_EQ(c.seed, 8U);
  ASSERT_EQ(c.left_out.size(), 1U);
  EXPECT_EQ(c.left_out[0].handed.line, 2);
}

}  // namespace
}  // namespace rotolamento
