#include "exercise/series_progress.h"

#include <algorithm>
#include <charconv>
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

std::string Place(ScreenPoint p) { return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)); }

ScreenPoint GuessOf(const GivenAnswer& a) { return {static_cast<double>(a.cross.x), static_cast<double>(a.cross.y)}; }

// The answer as a platform records it: a place of the picture, or the drawing's number.
std::string Response(const GivenAnswer& a) {
  return a.kind == QuestionKind::kWhichPath ? std::to_string(a.path + 1) : Place(GuessOf(a));
}

// The right answer the same way.
std::string CorrectResponse(const Question& q, const MotionState& m, const GivenAnswer& a) {
  switch (q.kind) {
    case QuestionKind::kPlaceIcr: {
      const auto icr = ReadMotion(m).icr_screen;
      return icr ? Place(*icr) : "none";
    }
    case QuestionKind::kPointAtRest:
    case QuestionKind::kFastestPoint: return Place(RightPoint(m, q.kind, GuessOf(a)));
    case QuestionKind::kWhichPath: {
      const auto real = std::find(q.choices.begin(), q.choices.end(), PathShape::kReal);
      return std::to_string(real - q.choices.begin() + 1);
    }
  }
  return "";
}

std::optional<int> Number(std::string_view s) {
  int n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// One answer of ResumeText's form for a question of `kind`.
std::optional<GivenAnswer> AnswerOf(std::string_view token, QuestionKind kind) {
  GivenAnswer a;
  a.kind = kind;
  if (kind == QuestionKind::kWhichPath) {
    const auto n = token.size() == 2 && token[0] == 'p' ? Number(token.substr(1)) : std::nullopt;
    if (!n || *n < 1 || *n > 3) return std::nullopt;
    a.path = *n - 1;
    return a;
  }
  const auto comma = token.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = Number(token.substr(0, comma));
  const auto y = Number(token.substr(comma + 1));
  if (!x || !y || *x < 0 || *x >= 640 || *y < 0 || *y >= 350) return std::nullopt;
  a.cross = {*x, *y};
  return a;
}

}  // namespace

void RecordAnswer(SeriesRecord& record, std::size_t index, const Question& q, const MotionState& m,
                  const GivenAnswer& a) {
  const PathShape chosen = q.choices[static_cast<std::size_t>(std::clamp(a.path, 0, 2))];
  record.answers[index] = {q.kind, OutcomeOf(m, q, a.verdict, GuessOf(a), chosen)};
}

Verdict VerdictOf(AnswerOutcome outcome) {
  if (outcome == AnswerOutcome::kRight) return Verdict::kRight;
  if (outcome == AnswerOutcome::kClose) return Verdict::kClose;
  return Verdict::kWrong;
}

std::string ResumeText(const SeriesRecord& record, const SeriesAnswers& answers) {
  std::string text = EncodeResult(record);
  for (const GivenAnswer& a : answers) text += (a.kind == QuestionKind::kWhichPath ? " p" : " ") + Response(a);
  return text;
}

std::optional<BegunSeries> ReadResume(std::string_view text, std::uint32_t seed) {
  const auto code_end = text.find(' ');
  const DecodedResult decoded = DecodeResult(text.substr(0, code_end));
  if (!decoded.record || decoded.record->seed != seed) return std::nullopt;
  BegunSeries begun{*decoded.record, {}};
  std::string_view rest = code_end == std::string_view::npos ? std::string_view{} : text.substr(code_end + 1);
  for (const AnswerRecord& r : begun.record.answers) {
    if (r.outcome == AnswerOutcome::kNotAnswered) break;
    const auto end = rest.find(' ');
    const auto answer = AnswerOf(rest.substr(0, end), r.kind);
    if (!answer) return std::nullopt;
    begun.answers.push_back(*answer);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  // Answered questions only at the start, and nothing more than their answers.
  const auto& all = begun.record.answers;
  if (!rest.empty() || std::any_of(all.begin() + static_cast<std::ptrdiff_t>(begun.answers.size()), all.end(),
                                   [](const AnswerRecord& r) { return r.outcome != AnswerOutcome::kNotAnswered; })) {
    return std::nullopt;
  }
  return begun;
}

std::string ProgressJson(std::size_t index, const Question& q, const MotionState& m, const GivenAnswer& a,
                         const SeriesRecord& record, const std::string& resume) {
  int right = 0;
  int answered = 0;
  for (const AnswerRecord& r : record.answers) {
    answered += r.outcome != AnswerOutcome::kNotAnswered ? 1 : 0;
    right += r.outcome == AnswerOutcome::kRight ? 1 : 0;
  }
  const char* result = "wrong";
  if (a.verdict == Verdict::kRight) result = "correct";
  if (a.verdict == Verdict::kClose) result = "neutral";
  return std::string("{\"seed\":") + std::to_string(record.seed) + ",\"question\":" + std::to_string(index) +
         ",\"questions\":" + std::to_string(kQuestionsPerSeries) + ",\"kind\":\"" + KindName(q.kind) +
         "\",\"type\":\"" + (q.kind == QuestionKind::kWhichPath ? "choice" : "performance") + "\",\"response\":\"" +
         Response(a) + "\",\"correct\":\"" + CorrectResponse(q, m, a) + "\",\"result\":\"" + result +
         "\",\"right\":" + std::to_string(right) + ",\"answered\":" + std::to_string(answered) + ",\"record\":\"" +
         EncodeResult(record) + "\",\"resume\":\"" + resume +
         "\",\"finished\":" + (Finished(record) ? "true" : "false") + "}";
}

void ShowResultCode(App& app, const std::string& code, bool print) {
  const std::string line = app.text(TextId::kExerciseEndCode) + " " + code;
  const std::string hint = app.text(TextId::kExerciseEndCodeHint);
  app.gfx.SetTextStyle(0, 0, 1);
  app.gfx.SetColor(kYellow);
  app.gfx.OutTextXY(320 - 4 * static_cast<int>(line.size()), 236, line);
  app.gfx.SetColor(kLightGrey);
  app.gfx.OutTextXY(320 - 4 * static_cast<int>(hint.size()), 252, hint);
  if (print) app.con.WriteLine("result: " + code);
  app.con.ReportProgress("{\"code\":\"" + code + "\"}");
}

}  // namespace rotolamento
