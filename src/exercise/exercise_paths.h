// The paths a path question offers: the real path of a point of the disc and the paths the
// commonest wrong guesses would give it, as points in true px from the disc centre's start.
#pragma once

#include <vector>

#include "exercise/exercise_series.h"
#include "motion/motion_readout.h"

namespace rotolamento {

// The motion a drawing stands for: the centre's velocity (px of arrow per unit of time, + to
// the right) and the turn (radians per unit, counter-clockwise as the screen shows it).
struct PathMotion {
  double centre = 0.0;
  double omega = 0.0;
};

// `m` holds the question's motion.
PathMotion MotionOfPath(const MotionState& m, PathShape shape);

// How long the three drawings of the question on `m` last, the same for all three so that a
// longer or a shorter wave shows: two turns of the disc, or of the pure rolling guess for a disc
// that does not turn.
double PathSpan(const MotionState& m);

// The point's places from the question's frame on (y downwards, true px from the disc centre
// there) for `span` units of time.
std::vector<ScreenPoint> PathPoints(const PathMotion& motion, double point_radius, double point_angle, double span);

// The same path across the scene: the disc centre kept between x 60 and 580, the point's
// places on the picture.
std::vector<ScreenPoint> PathAcrossScene(const MotionState& m, const Question& q);

}  // namespace rotolamento
