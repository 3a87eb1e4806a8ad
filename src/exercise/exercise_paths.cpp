#include "exercise/exercise_paths.h"

#include <algorithm>
#include <cmath>

#include "motion/arithmetic.h"

namespace rotolamento {
namespace {

constexpr int kPathSteps = 240;

ScreenPoint PlaceAt(const PathMotion& motion, double radius, double angle, double t) {
  const double a = angle + motion.omega * t;
  return {motion.centre * t + radius * std::cos(a), -radius * std::sin(a)};
}

}  // namespace

PathMotion MotionOfPath(const MotionState& m, PathShape shape) {
  const double real_omega = (m.ContactVelocity - m.CentreVelocity) / kDiscRadius;
  // A disc turning in place would roll, or slide, the way its rim moves.
  const double moving = m.CentreVelocity != 0 ? m.CentreVelocity : m.ContactVelocity;
  switch (shape) {
    case PathShape::kReal: return {m.CentreVelocity, real_omega};
    case PathShape::kPureRolling: return {moving, -moving / kDiscRadius};
    case PathShape::kCircleAboutAxle: return {0.0, real_omega != 0 ? real_omega : -moving / kDiscRadius};
    case PathShape::kStraightLine: return {moving, 0.0};
  }
  return {};
}

double PathSpan(const MotionState& m) {
  double omega = std::fabs(MotionOfPath(m, PathShape::kReal).omega);
  if (omega == 0) omega = std::fabs(MotionOfPath(m, PathShape::kPureRolling).omega);
  return omega != 0 ? 4 * kPi / omega : 0.0;
}

std::vector<ScreenPoint> PathPoints(const PathMotion& motion, double point_radius, double point_angle, double span) {
  std::vector<ScreenPoint> points;
  points.reserve(kPathSteps + 1);
  for (int i = 0; i <= kPathSteps; ++i) {
    points.push_back(PlaceAt(motion, point_radius, point_angle, span * i / kPathSteps));
  }
  return points;
}

std::vector<ScreenPoint> PathAcrossScene(const MotionState& m, const Question& q) {
  const PathMotion motion = MotionOfPath(m, PathShape::kReal);
  double from = 0.0;
  double to = 2 * kPi / std::max(std::fabs(motion.omega), 1e-9);
  if (motion.centre != 0) {
    // The times the centre stands at x 60 and at x 580.
    const double a = (60.0 - m.DiscX) / motion.centre;
    const double b = (580.0 - m.DiscX) / motion.centre;
    from = std::min(a, b);
    to = std::max(a, b);
  }
  std::vector<ScreenPoint> points;
  const int steps = 4 * kPathSteps;
  points.reserve(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    const ScreenPoint p = PlaceAt(motion, q.point_radius, q.point_angle, from + (to - from) * i / steps);
    points.push_back({m.DiscX + p.x, kCentreLineY + p.y * m.AspectRatio});
  }
  return points;
}

}  // namespace rotolamento
