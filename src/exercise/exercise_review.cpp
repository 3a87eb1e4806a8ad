#include "exercise/exercise_review.h"

#include <string>

#include "text/utf8.h"

namespace rotolamento {
namespace {

constexpr int kScoreY = 28;
constexpr int kFirstRowY = 44;
constexpr int kRowHeight = 11;
constexpr int kKindsGap = 8;
constexpr int kNumberX = 40;
constexpr int kKindX = 72;
constexpr int kVerdictX = 264;

TextId KindWords(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::kPlaceIcr: return TextId::kExerciseKindIcr;
    case QuestionKind::kPointAtRest: return TextId::kExerciseKindRest;
    case QuestionKind::kFastestPoint: return TextId::kExerciseKindFastest;
    case QuestionKind::kWhichPath: return TextId::kExerciseKindPath;
  }
  return TextId::kExerciseKindIcr;
}

void Text(Graphics& g, int x, int y, int colour, const std::string& text) {
  g.SetColor(colour);
  g.OutTextXY(x, y, text);
}

}  // namespace

std::array<KindTally, kQuestionKinds> TallyByKind(const SeriesAnswers& answers) {
  std::array<KindTally, kQuestionKinds> tally{};
  for (const GivenAnswer& a : answers) {
    KindTally& t = tally[static_cast<std::size_t>(a.kind)];
    ++(a.verdict == Verdict::kRight ? t.right : t.wrong);
  }
  return tally;
}

void DrawSeriesReview(App& app, const SeriesAnswers& answers, const ExerciseScore& score) {
  Graphics& g = app.gfx;
  const TextTable& t = app.text;
  g.SetTextStyle(0, 0, 1);
  const std::string score_line =
      t(TextId::kExerciseEnd) + " " + std::to_string(score.right) + "/" + std::to_string(score.answered);
  Text(g, kNumberX, kScoreY, kWhite, score_line);
  // Read aloud as shown: the score, then each question's number, kind and verdict.
  std::string aloud = Cp437ToUtf8(score_line);
  int y = kFirstRowY;
  for (std::size_t i = 0; i < answers.size(); ++i, y += kRowHeight) {
    const GivenAnswer& a = answers[i];
    // The key that opens it again: 1 to 9, then 0.
    const std::string key(1, static_cast<char>(i + 1 < 10 ? '1' + i : '0'));
    Text(g, kNumberX, y, kWhite, key);
    Text(g, kKindX, y, kLightGrey, t(KindWords(a.kind)));
    Text(g, kVerdictX, y, VerdictColour(a.verdict), t(VerdictWords(a.verdict)));
    aloud += "\n" + key + " " + t.Utf8(KindWords(a.kind)) + " " + t.Utf8(VerdictWords(a.verdict));
  }
  app.con.ReadAloud(aloud);
  y += kKindsGap;
  const auto tally = TallyByKind(answers);
  for (std::size_t k = 0; k < kQuestionKinds; ++k, y += kRowHeight) {
    const KindTally& n = tally[k];
    if (n.right + n.wrong == 0) continue;
    Text(g, kKindX, y, kLightGrey, t(KindWords(static_cast<QuestionKind>(k))));
    Text(g, kVerdictX, y, kLightGreen, t(TextId::kExerciseScoreRight) + " " + std::to_string(n.right));
    Text(g, kVerdictX + 128, y, kLightRed, t(TextId::kExerciseReviewWrong) + " " + std::to_string(n.wrong));
  }
}

std::optional<std::size_t> ReviewRowAt(int y, std::size_t questions) {
  if (y < kFirstRowY - 1) return std::nullopt;
  const auto row = static_cast<std::size_t>((y - (kFirstRowY - 1)) / kRowHeight);
  if (row >= questions) return std::nullopt;
  return row;
}

std::optional<std::size_t> ReviewKeyQuestion(char key, std::size_t questions) {
  if (key < '0' || key > '9') return std::nullopt;
  const std::size_t at = key == '0' ? 9 : static_cast<std::size_t>(key - '1');
  if (at >= questions) return std::nullopt;
  return at;
}

}  // namespace rotolamento
