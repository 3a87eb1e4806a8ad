#include "exercise/exercise_judge.h"

#include <cmath>

namespace rotolamento {
namespace {

// -1, 0 or +1: above, on or below the row y of the picture.
int SideOf(double y, double line_y) { return y < line_y ? -1 : (y > line_y ? 1 : 0); }

// Close only on the answer's side of the axle and of the guide, where the answer has a side.
Verdict VerdictOf(const MotionState& m, double distance, ScreenPoint guess, ScreenPoint answer) {
  if (distance <= kRightPx) return Verdict::kRight;
  if (distance > CloseRadius(m)) return Verdict::kWrong;
  for (const double line : {kCentreLineY, ContactPointOf(m).y}) {
    const int answer_side = SideOf(answer.y, line);
    if (answer_side != 0 && SideOf(guess.y, line) != answer_side) return Verdict::kWrong;
  }
  return Verdict::kClose;
}

void FromAxle(const MotionState& m, ScreenPoint guess, ScreenPoint answer, Judgement& j) {
  j.guess_from_axle_px = TrueDistance(guess, DiscCentreOf(m), m.AspectRatio);
  j.answer_from_axle_px = TrueDistance(answer, DiscCentreOf(m), m.AspectRatio);
}

// The two commonest wrong answers: the axle of a disc whose centre moves, the contact point of a
// disc that slides.
std::optional<TextId> CommonMistake(const MotionState& m, ScreenPoint guess) {
  if (m.CentreVelocity != 0 && TrueDistance(guess, DiscCentreOf(m), m.AspectRatio) <= kRightPx) {
    return TextId::kExerciseWhyAxle;
  }
  if (m.ContactVelocity != 0 && TrueDistance(guess, ContactPointOf(m), m.AspectRatio) <= kRightPx) {
    return TextId::kExerciseWhyContactSlides;
  }
  return std::nullopt;
}

}  // namespace

double CloseRadius(const MotionState& m) {
  const MotionReadout r = ReadMotion(m);
  const double radius = kCloseShareOfIcrDistance * std::fabs(r.icr_from_centre_px.value_or(0.0));
  return radius > kRightPx ? radius : 0.0;
}

double TrueDistance(ScreenPoint a, ScreenPoint b, double aspect) { return std::hypot(a.x - b.x, (a.y - b.y) / aspect); }

ScreenPoint DiscCentreOf(const MotionState& m) { return {m.DiscX, kCentreLineY}; }
ScreenPoint ContactPointOf(const MotionState& m) { return {m.DiscX, kCentreLineY + kDiscRadius * m.AspectRatio}; }

ScreenPoint RightPoint(const MotionState& m, QuestionKind kind, ScreenPoint guess) {
  const MotionReadout r = ReadMotion(m);
  const ScreenPoint icr = r.icr_screen.value_or(DiscCentreOf(m));
  if (kind == QuestionKind::kPointAtRest) return icr;
  if (r.icr_place == IcrPlace::kAtCentre) {
    // The rim point on the guess's ray from the centre.
    const double dx = guess.x - m.DiscX;
    const double dy = (guess.y - kCentreLineY) / m.AspectRatio;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 0.0;
    const double uy = length > 0 ? dy / length : -1.0;
    return {m.DiscX + kDiscRadius * ux, kCentreLineY + kDiscRadius * uy * m.AspectRatio};
  }
  // The rim point farthest from the centre of rotation, across the axle from it.
  const double side = m.IcrOffset > 0 ? -1.0 : 1.0;
  return {m.DiscX, kCentreLineY + side * kDiscRadius * m.AspectRatio};
}

Judgement JudgeIcr(const MotionState& m, ScreenPoint guess) {
  const MotionReadout r = ReadMotion(m);
  Judgement j;
  if (!r.icr_screen) {
    j.why = TextId::kExerciseWhyOffVertical;
    return j;
  }
  const double distance = TrueDistance(guess, *r.icr_screen, m.AspectRatio);
  j.verdict = VerdictOf(m, distance, guess, *r.icr_screen);
  j.distance_px = distance;
  FromAxle(m, guess, *r.icr_screen, j);
  if (j.verdict == Verdict::kRight) {
    j.why = TextId::kExerciseWhyIcrRight;
  } else if (const auto mistake = CommonMistake(m, guess)) {
    j.why = *mistake;
  } else if (std::fabs(guess.x - r.icr_screen->x) > kRightPx) {
    j.why = TextId::kExerciseWhyOffVertical;
  } else {
    j.why = TextId::kExerciseWhyHeight;
  }
  return j;
}

Judgement JudgePoint(const MotionState& m, QuestionKind kind, ScreenPoint guess) {
  Judgement j;
  const ScreenPoint answer = RightPoint(m, kind, guess);
  const double distance = TrueDistance(guess, answer, m.AspectRatio);
  j.verdict = VerdictOf(m, distance, guess, answer);
  j.distance_px = distance;
  FromAxle(m, guess, answer, j);
  if (kind == QuestionKind::kFastestPoint) {
    j.why = TextId::kExerciseWhyFastest;
  } else if (j.verdict == Verdict::kRight) {
    j.why = TextId::kExerciseWhyIcrRight;
  } else {
    j.why = CommonMistake(m, guess).value_or(TextId::kExerciseWhyRestIsIcr);
  }
  return j;
}

Judgement JudgePath(const MotionState& m, PathShape chosen) {
  Judgement j;
  switch (chosen) {
    case PathShape::kReal:
      j.verdict = Verdict::kRight;
      // What is true of this motion: a translation, a turn in place, or both at once.
      if (m.CentreVelocity == m.ContactVelocity) {
        j.why = TextId::kExerciseWhyPathTranslation;
      } else if (m.CentreVelocity == 0) {
        j.why = TextId::kExerciseWhyPathTurning;
      } else {
        j.why = TextId::kExerciseWhyPathRight;
      }
      break;
    case PathShape::kPureRolling: j.why = TextId::kExerciseWhyPathNotRolling; break;
    case PathShape::kCircleAboutAxle: j.why = TextId::kExerciseWhyPathNotCircle; break;
    case PathShape::kStraightLine: j.why = TextId::kExerciseWhyPathNotLine; break;
  }
  return j;
}

}  // namespace rotolamento
