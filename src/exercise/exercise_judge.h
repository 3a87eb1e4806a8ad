// The judge of the exercises: a guess against the exact answer the motion readout gives, with the
// verdict, the guess's distance from the answer and the one line that says why.
#pragma once

#include <optional>

#include "exercise/exercise_series.h"
#include "motion/motion_readout.h"
#include "text/text_id.h"

namespace rotolamento {

// Within kRightPx true px of the answer a guess is right, within kClosePx close.
inline constexpr double kRightPx = 8.0;
inline constexpr double kClosePx = 25.0;

enum class Verdict { kRight, kClose, kWrong };

struct Judgement {
  Verdict verdict = Verdict::kWrong;
  std::optional<double> distance_px;  // none for a path question
  TextId why = TextId::kExerciseWhyIcrRight;
};

// A guess as a place of the 640x350 picture.
struct PicturePoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

// The true distance, in px, between two places of the picture (its rows are flattened by `aspect`).
double TrueDistance(ScreenPoint a, ScreenPoint b, double aspect);

// The disc's centre and the point touching the guide, on the picture.
ScreenPoint DiscCentreOf(const MotionState& m);
ScreenPoint ContactPointOf(const MotionState& m);

// The right answer of a point question on the motion `m`: the point at rest or the fastest point
// (for a disc turning in place every point of the rim is fastest: the one nearest `guess`).
ScreenPoint RightPoint(const MotionState& m, QuestionKind kind, ScreenPoint guess);

Judgement JudgeIcr(const MotionState& m, ScreenPoint guess);
Judgement JudgePoint(const MotionState& m, QuestionKind kind, ScreenPoint guess);
Judgement JudgePath(PathShape chosen);

}  // namespace rotolamento
