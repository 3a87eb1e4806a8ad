// The pictures of the exercises: the question's frozen frame with what it may show, the cross of
// a guess, the three drawings of a path question and the judged answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "exercise/exercise_judge.h"
#include "exercise/exercise_series.h"
#include "legends/legend.h"
#include "motion/app.h"

namespace rotolamento {

struct ExerciseScore {
  int question = 1;  // 1 to kQuestionsPerSeries
  int answered = 0;
  int right = 0;
  std::uint32_t seed = 0;
};

// The three drawings of a path question, left to right, under the guide.
struct PathBox {
  int left;
  int top;
  int right;
  int bottom;
};
inline constexpr std::array<PathBox, 3> kPathBoxes = {
    {{14, 228, 210, 310}, {222, 228, 418, 310}, {430, 228, 626, 310}}};
// The three drawings of a path question in their boxes, in the order shown: one scale and one
// length of time for all, so that the waves compare.
std::array<std::vector<ScreenPoint>, 3> PathDrawings(const MotionState& m, const Question& q);
// The drawing a point of the picture falls in: 0, 1, 2 or none.
std::optional<int> PathBoxAt(int x, int y);

// The frame, the bars with the title, the score and `legend`, on a cleared active page.
void DrawExerciseBars(App& app, const Legend& legend, const ExerciseScore& score);
// The question's frame: the guide, the disc, its two velocity arrows or its white point, the
// paths to choose from, the question's words. Never the centre of rotation, a centrode or a value.
// Each of these drawings also reads its words aloud (Console::ReadAloud).
void DrawQuestion(App& app, const Question& q);
void DrawCross(Graphics& g, PicturePoint at, int colour);
// Under a question answered with the cross: how to confirm it by finger and by key, and why the
// last press was refused, if it was.
void DrawCrossHelp(App& app, std::optional<TextId> refusal);
// A verdict's colour and words.
int VerdictColour(Verdict v);
TextId VerdictWords(Verdict v);
// The answer over the question: the exact one drawn, the guess, the verdict and why.
void DrawAnswer(App& app, const Question& q, const Judgement& j, PicturePoint guess, int chosen_path);

}  // namespace rotolamento
