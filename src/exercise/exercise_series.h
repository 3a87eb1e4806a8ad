// A series of exercise questions drawn from a seed: the same seed gives the same questions, so a
// teacher can hand a whole class one series by its number.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "motion/motion_state.h"

namespace rotolamento {

enum class QuestionKind { kPlaceIcr, kPointAtRest, kFastestPoint, kWhichPath };

// The motions the questions are asked on: each stands for a way beginners misjudge rolling.
enum class MotionCase {
  kRollingForward,
  kRollingBackward,
  kIcrAboveCentre,  // rolling and sliding, the disc spinning faster than it rolls
  kIcrBetween,      // the contact point slides back: the centre between it and the axle
  kIcrBelowGuide,   // the disc spinning slower than it rolls
  kPureSliding,
  kTurningInPlace,
};

// The paths offered by a path question: the real one and the ones of wrong guesses.
enum class PathShape { kReal, kPureRolling, kCircleAboutAxle, kStraightLine };

struct Question {
  QuestionKind kind = QuestionKind::kPlaceIcr;
  MotionCase motion = MotionCase::kRollingForward;
  int direction = 1;            // +1 the centre (or the spin) goes right / counter-clockwise
  double disc_angle_deg = 0.0;  // the frame the question is asked on
  // The point whose path is asked for: its distance from the centre and its polar angle (radians,
  // counter-clockwise, y upwards) at that frame.
  double point_radius = 0.0;
  double point_angle = 0.0;
  std::array<PathShape, 3> choices{};  // the three drawings, in the order shown
};

inline constexpr int kQuestionsPerSeries = 10;
inline constexpr std::uint32_t kMaxSeed = 999999;

// The ten questions of the series `seed` (0..kMaxSeed): every kind and the motions spread over them.
std::vector<Question> MakeSeries(std::uint32_t seed);

// The two arrows of the velocity entry (px of arrow, + to the right) of a motion.
struct ArrowPair {
  int centre = 0;
  int contact = 0;
};
ArrowPair ArrowsOf(MotionCase motion, int direction);

// The question's motion in `m`, as the velocity entry and the animation leave it, at the
// question's frame with the disc centre at x 320; the scene constants stay as they were.
void SetQuestionMotion(MotionState& m, const Question& q);

// The seed a series opened from the animation takes: from the motion on view, so that it varies
// from one opening to the next and a script gives the same one each time.
std::uint32_t SeedFromMotion(const MotionState& m);

}  // namespace rotolamento
