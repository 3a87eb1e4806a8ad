#include "exercise/answer_outcome.h"

namespace rotolamento {
namespace {

// Near a named point as a right answer is near the answer.
bool Near(const MotionState& m, ScreenPoint guess, ScreenPoint point) {
  return TrueDistance(guess, point, m.AspectRatio) <= kRightPx;
}

bool ShowsMisconception(const MotionState& m, const Question& q, ScreenPoint guess, PathShape chosen) {
  switch (q.kind) {
    case QuestionKind::kPlaceIcr: return m.CentreVelocity != 0 && Near(m, guess, DiscCentreOf(m));
    case QuestionKind::kPointAtRest: return m.ContactVelocity != 0 && Near(m, guess, ContactPointOf(m));
    case QuestionKind::kFastestPoint: {
      // In front: the rim point level with the axle on the side the centre moves to.
      if (m.CentreVelocity == 0) return false;
      const double side = m.CentreVelocity > 0 ? 1.0 : -1.0;
      return Near(m, guess, {m.DiscX + side * kDiscRadius, kCentreLineY});
    }
    case QuestionKind::kWhichPath: return q.motion == MotionCase::kPureSliding && chosen != PathShape::kReal;
  }
  return false;
}

}  // namespace

Misconception MisconceptionOf(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::kPlaceIcr: return Misconception::kAxleAsCentre;
    case QuestionKind::kPointAtRest: return Misconception::kSlidingContactAtRest;
    case QuestionKind::kFastestPoint: return Misconception::kFrontRimFastest;
    case QuestionKind::kWhichPath: return Misconception::kSlidingPathCurved;
  }
  return Misconception::kAxleAsCentre;
}

AnswerOutcome OutcomeOf(const MotionState& m, const Question& q, Verdict verdict, ScreenPoint guess, PathShape chosen) {
  switch (verdict) {
    case Verdict::kRight: return AnswerOutcome::kRight;
    case Verdict::kClose: return AnswerOutcome::kClose;
    case Verdict::kWrong: break;
  }
  return ShowsMisconception(m, q, guess, chosen) ? AnswerOutcome::kMisconception : AnswerOutcome::kWrong;
}

}  // namespace rotolamento
