// What an answer tells a teacher beyond its verdict: whether it shows the misconception its
// question is built to catch.
#pragma once

#include "exercise/exercise_judge.h"
#include "exercise/exercise_series.h"
#include "exercise/result_code.h"

namespace rotolamento {

// The misconceptions the questions catch, one for each kind of question.
enum class Misconception {
  kAxleAsCentre,          // the axle taken for the centre of rotation
  kSlidingContactAtRest,  // the contact point taken as at rest while it slides
  kFrontRimFastest,       // the fastest point taken as the rim point in front
  kSlidingPathCurved,     // the path of a sliding disc taken as a curve
};
inline constexpr int kMisconceptionCount = 4;

Misconception MisconceptionOf(QuestionKind kind);

// The outcome of the question `q` asked on the motion `m`: the guess (a place, or for a path
// question the drawing chosen) judged `verdict`. A misconception is counted only for a wrong
// answer.
AnswerOutcome OutcomeOf(const MotionState& m, const Question& q, Verdict verdict, ScreenPoint guess, PathShape chosen);

}  // namespace rotolamento
