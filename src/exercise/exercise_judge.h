// The judge of the exercises: a guess against the exact answer the motion readout gives, with the
// verdict, the guess's distance from the answer and the one line that says why.
#pragma once

#include <optional>

#include "exercise/exercise_series.h"
#include "motion/motion_readout.h"
#include "text/text_id.h"

namespace rotolamento {

// Within kRightPx true px of the answer a guess is right. It is close within a quarter of the
// distance from the disc centre to the instantaneous centre, on the answer's side of the axle and
// of the guide: nearer than that, a guess still tells the motion apart from the others.
inline constexpr double kRightPx = 8.0;
inline constexpr double kCloseShareOfIcrDistance = 0.25;

enum class Verdict { kRight, kClose, kWrong };

struct Judgement {
  Verdict verdict = Verdict::kWrong;
  std::optional<double> distance_px;  // none for a path question
  TextId why = TextId::kExerciseWhyIcrRight;
  // The guess's and the answer's true distances from the disc centre; none for a path question.
  std::optional<double> guess_from_axle_px;
  std::optional<double> answer_from_axle_px;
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

// The widest a close guess may be off on the motion `m`: 0 where it has no room beyond a right one.
double CloseRadius(const MotionState& m);

Judgement JudgeIcr(const MotionState& m, ScreenPoint guess);
Judgement JudgePoint(const MotionState& m, QuestionKind kind, ScreenPoint guess);
// The drawing `chosen` on the question's motion `m`.
Judgement JudgePath(const MotionState& m, PathShape chosen);

}  // namespace rotolamento
