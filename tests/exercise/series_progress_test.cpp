// A series as a learning platform keeps it: the text to resume from read back only when it is
// whole and of the series, and the line each answer sends.
#include "exercise/series_progress.h"

#include <gtest/gtest.h>

namespace rotolamento {
namespace {

// The series 4711 with its first `count` questions answered: a cross at (320,190) or the drawing 2.
struct Begun {
  SeriesRecord record;
  SeriesAnswers answers;
};
Begun BegunOf(std::size_t count) {
  Begun b;
  b.record.seed = 4711;
  b.record.sheet = 77;
  const auto series = MakeSeries(4711);
  MotionState m;
  for (std::size_t i = 0; i < count; ++i) {
    GivenAnswer a;
    a.kind = series[i].kind;
    if (a.kind == QuestionKind::kWhichPath) {
      a.path = 1;
    } else {
      a.cross = {320, 190};
    }
    a.verdict = i % 2 == 0 ? Verdict::kRight : Verdict::kWrong;
    SetQuestionMotion(m, series[i]);
    RecordAnswer(b.record, i, series[i], m, a);
    b.answers.push_back(a);
  }
  return b;
}

TEST(SeriesProgress, TheTextToResumeFromComesBackWithEveryAnswer) {
  for (const std::size_t count : {0U, 1U, 4U, 10U}) {
    const Begun b = BegunOf(count);
    const std::string text = ResumeText(b.record, b.answers);
    const auto back = ReadResume(text, 4711);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(back->record, b.record);
    ASSERT_EQ(back->answers.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(back->answers[i].kind, b.answers[i].kind);
      EXPECT_EQ(back->answers[i].cross, b.answers[i].cross);
      EXPECT_EQ(back->answers[i].path, b.answers[i].path);
    }
  }
  const Begun four = BegunOf(4);
  const std::string text = ResumeText(four.record, four.answers);
  EXPECT_EQ(text.substr(24), [&] {
    std::string answers;
    for (const GivenAnswer& a : four.answers) answers += a.kind == QuestionKind::kWhichPath ? " p2" : " 320,190";
    return answers;
  }());
}

TEST(SeriesProgress, AResumeThatIsNotWholeOrOfAnotherSeriesStartsAfresh) {
  const Begun b = BegunOf(4);
  const std::string text = ResumeText(b.record, b.answers);
  const std::string code = text.substr(0, 24);
  EXPECT_FALSE(ReadResume(text, 4712).has_value()) << "another series";
  EXPECT_FALSE(ReadResume(code, 4711).has_value()) << "answers missing";
  std::string longer = text;
  longer += " 320,190";
  EXPECT_FALSE(ReadResume(longer, 4711).has_value()) << "an answer too many";
  std::string typo = text;
  typo[0] = typo[0] == '2' ? '3' : '2';
  EXPECT_FALSE(ReadResume(typo, 4711).has_value()) << "a code typed wrong";
  EXPECT_FALSE(ReadResume("", 4711).has_value());
  // Each answer swapped for a form its kind does not take, or a place off the picture.
  for (std::size_t i = 0; i < b.answers.size(); ++i) {
    SeriesAnswers wrong = b.answers;
    std::string altered = code;
    for (std::size_t j = 0; j < wrong.size(); ++j) {
      const bool path = wrong[j].kind == QuestionKind::kWhichPath;
      if (j != i) {
        altered += path ? " p2" : " 320,190";
      } else {
        altered += path ? " 320,190" : " p2";
      }
    }
    EXPECT_FALSE(ReadResume(altered, 4711).has_value()) << altered;
  }
  std::string off = text;
  const auto at = off.find("320,190");
  if (at != std::string::npos) {
    off.replace(at, 7, "320,350");
    EXPECT_FALSE(ReadResume(off, 4711).has_value()) << off;
  }
  // Answers after a question left unanswered are not of a series as it is taken.
  Begun gap = BegunOf(4);
  gap.record.answers[1].outcome = AnswerOutcome::kNotAnswered;
  EXPECT_FALSE(ReadResume(ResumeText(gap.record, gap.answers), 4711).has_value());
}

TEST(SeriesProgress, EachAnswerSendsItsQuestionResponseResultAndTheScoreSoFar) {
  // The first question of the series 0, answered with the cross at (320,190) and judged close.
  const auto series = MakeSeries(0);
  MotionState m;
  SetQuestionMotion(m, series[0]);
  Begun b;
  GivenAnswer a;
  a.kind = series[0].kind;
  a.path = a.kind == QuestionKind::kWhichPath ? 0 : -1;
  a.cross = {320, 190};
  a.verdict = Verdict::kClose;
  RecordAnswer(b.record, 0, series[0], m, a);
  b.answers.push_back(a);
  const std::string json = ProgressJson(0, series[0], m, a, b.record, ResumeText(b.record, b.answers));
  EXPECT_NE(json.find("\"question\":0,\"questions\":10,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"result\":\"neutral\",\"right\":0,\"answered\":1,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"finished\":false}"), std::string::npos) << json;
  EXPECT_NE(json.find(std::string("\"type\":\"") + (a.kind == QuestionKind::kWhichPath
                                                        ? "choice\",\"response\":\"1\""
                                                        : "performance\",\"response\":\"320,190\"")),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"record\":\"" + EncodeResult(b.record) + "\""), std::string::npos) << json;
  EXPECT_EQ(b.record.answers[0].outcome, AnswerOutcome::kClose);
}

}  // namespace
}  // namespace rotolamento
