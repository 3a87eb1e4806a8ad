// The end of a series: each question with its verdict, the right and the wrong ones of each kind,
// and a way back to any question to see its answer again. The answers are plain data, so that
// anything made of a series (a result to hand in) reads the same ones.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "exercise/exercise_drawing.h"
#include "exercise/exercise_judge.h"
#include "exercise/exercise_series.h"

namespace rotolamento {

// What was answered to one question.
struct GivenAnswer {
  QuestionKind kind = QuestionKind::kPlaceIcr;
  PicturePoint cross;  // where the cross was confirmed, for a question answered with it
  int path = -1;       // the drawing chosen (0 to 2) of a path question, -1 for the others
  Verdict verdict = Verdict::kWrong;
};

// The answers of a series so far, in the order of its questions.
using SeriesAnswers = std::vector<GivenAnswer>;

// The right answers of a kind, and the others (close ones count among them).
struct KindTally {
  int right = 0;
  int wrong = 0;
};
inline constexpr std::size_t kQuestionKinds = 4;
// Indexed by QuestionKind.
std::array<KindTally, kQuestionKinds> TallyByKind(const SeriesAnswers& answers);

// The review on the active page, under the bars: the score, a row for each question, the kinds.
void DrawSeriesReview(App& app, const SeriesAnswers& answers, const ExerciseScore& score);
// The question whose row of the review is at picture row y, if any.
std::optional<std::size_t> ReviewRowAt(int y, std::size_t questions);
// The question a key of the review opens: 1 to 9, and 0 for the tenth.
std::optional<std::size_t> ReviewKeyQuestion(char key, std::size_t questions);

}  // namespace rotolamento
