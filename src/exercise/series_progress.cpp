#include "exercise/series_progress.h"

#include <algorithm>
#include <cmath>

#include "exercise/answer_outcome.h"
#include "platform/palette.h"

namespace rotolamento {
namespace {

const char* KindName(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::kPlaceIcr: return "centre_of_rotation";
    case QuestionKind::kPointAtRest: return "point_at_rest";
    case QuestionKind::kFastestPoint: return "fastest_point";
    case QuestionKind::kWhichPath: return "path";
  }
  return "";
}

std::string Place(ScreenPoint p) {
  return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
}

// The right answer as a platform records it: a place of the picture, or the drawing's number.
std::string CorrectResponse(const GivenAnswer& a) {
  const ScreenPoint guess{static_cast<double>(a.guess.x), static_cast<double>(a.guess.y)};
  switch (a.q.kind) {
    case QuestionKind::kPlaceIcr: {
      const auto icr = ReadMotion(a.m).icr_screen;
      return icr ? Place(*icr) : "none";
    }
    case QuestionKind::kPointAtRest:
    case QuestionKind::kFastestPoint: return Place(RightPoint(a.m, a.q.kind, guess));
    case QuestionKind::kWhichPath: {
      const auto real = std::find(a.q.choices.begin(), a.q.choices.end(), PathShape::kReal);
      return std::to_string(real - a.q.choices.begin() + 1);
    }
  }
  return "";
}

}  // namespace

void RecordAnswer(SeriesRecord& record, const GivenAnswer& a) {
  const ScreenPoint guess{static_cast<double>(a.guess.x), static_cast<double>(a.guess.y)};
  const PathShape chosen = a.q.choices[static_cast<std::size_t>(std::clamp(a.chosen, 0, 2))];
  record.answers[a.index] = {a.q.kind, OutcomeOf(a.m, a.q, a.judgement, guess, chosen)};
}

std::string ProgressJson(const GivenAnswer& a, const SeriesRecord& record) {
  int right = 0;
  int answered = 0;
  for (const AnswerRecord& r : record.answers) {
    answered += r.outcome != AnswerOutcome::kNotAnswered ? 1 : 0;
    right += r.outcome == AnswerOutcome::kRight ? 1 : 0;
  }
  const bool path = a.q.kind == QuestionKind::kWhichPath;
  const char* result = "wrong";
  if (a.judgement.verdict == Verdict::kRight) result = "correct";
  if (a.judgement.verdict == Verdict::kClose) result = "neutral";
  const std::string response = path ? std::to_string(a.chosen + 1) : Place({double(a.guess.x), double(a.guess.y)});
  return std::string("{\"seed\":") + std::to_string(record.seed) + ",\"question\":" + std::to_string(a.index) +
         ",\"questions\":" + std::to_string(kQuestionsPerSeries) + ",\"kind\":\"" + KindName(a.q.kind) +
         "\",\"type\":\"" + (path ? "choice" : "performance") + "\",\"response\":\"" + response +
         "\",\"correct\":\"" + CorrectResponse(a) + "\",\"result\":\"" + result + "\",\"right\":" +
         std::to_string(right) + ",\"answered\":" + std::to_string(answered) + ",\"record\":\"" +
         EncodeResult(record) + "\",\"finished\":" + (Finished(record) ? "true" : "false") + "}";
}

std::size_t ResumeAt(const SeriesRecord& resume, std::uint32_t seed) {
  if (resume.seed != seed) return 0;
  const auto series = MakeSeries(seed);
  std::size_t at = 0;
  while (at < series.size() && resume.answers[at].outcome != AnswerOutcome::kNotAnswered &&
         resume.answers[at].kind == series[at].kind) {
    ++at;
  }
  // Answers after a gap, or of other kinds, are not of this series as it was begun.
  for (std::size_t i = at; i < series.size(); ++i) {
    if (resume.answers[i].outcome != AnswerOutcome::kNotAnswered) return 0;
  }
  return at;
}

void ShowResultCode(App& app, const std::string& code, bool print) {
  const std::string line = app.text(TextId::kExerciseEndCode) + " " + code;
  const std::string hint = app.text(TextId::kExerciseEndCodeHint);
  app.gfx.SetTextStyle(0, 0, 1);
  app.gfx.SetColor(kYellow);
  app.gfx.OutTextXY(320 - 4 * static_cast<int>(line.size()), 184, line);
  app.gfx.SetColor(kLightGrey);
  app.gfx.OutTextXY(320 - 4 * static_cast<int>(hint.size()), 200, hint);
  if (print) app.con.WriteLine("result: " + code);
  app.con.ReportProgress("{\"code\":\"" + code + "\"}");
}

}  // namespace rotolamento
