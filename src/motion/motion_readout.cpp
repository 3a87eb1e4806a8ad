#include "motion/motion_readout.h"

#include <cmath>

#include "motion/arithmetic.h"
#include "motion/kinematics.h"

namespace rotolamento {
namespace {

constexpr double kRadPerDeg = kPi / 180.0;

// The kind and the place of the motion drawn, from the centre of rotation it turns about (its
// offset below the disc centre, none in a translation) and the centre's step.
MotionKind KindOf(std::optional<double> offset, double step_x) {
  if (!offset) return step_x == 0 ? MotionKind::kAtRest : MotionKind::kPureSliding;
  if (*offset == 0) return MotionKind::kTurningAboutCentre;
  return *offset == kDiscRadius ? MotionKind::kPureRolling : MotionKind::kRollingAndSliding;
}

IcrPlace PlaceOf(std::optional<double> offset) {
  if (!offset) return IcrPlace::kNone;
  if (*offset > kDiscRadius) return IcrPlace::kBelowGuide;
  if (*offset == kDiscRadius) return IcrPlace::kAtContactPoint;
  if (*offset > 0) return IcrPlace::kBetweenContactAndCentre;
  return *offset == 0 ? IcrPlace::kAtCentre : IcrPlace::kAboveCentre;
}

Rate PerFrame(double per_frame, double frame_ms) { return {per_frame, per_frame * 1000.0 / frame_ms}; }

}  // namespace

std::optional<double> DrawnIcrOffset(const MotionState& m, double step_x, double step_angle) {
  if (step_angle == 0) return std::nullopt;
  if (step_x == 0) return 0.0;
  // omega = -v / offset: below the centre when the disc turns against the way it moves.
  const double distance = TurnDistance(m);
  return (step_x > 0) == (step_angle < 0) ? distance : -distance;
}

ScreenPoint IcrCarriedByDisc(const MotionState& m, double centre_x, double turn_deg) {
  const double w = (turn_deg - 90) * m.DegToRad;
  return {centre_x + m.IcrOffset * std::cos(w), kCentreLineY - m.IcrOffset * std::sin(w) * m.AspectRatio};
}

std::optional<ScreenPoint> VelocityOfDiscPoint(const MotionState& m, double dx, double dy) {
  const double centre = m.CentreVelocity;
  const double contact = m.ContactVelocity;
  if (centre == 0 && contact == 0) return std::nullopt;
  // Counter-clockwise turning, as the screen shows it, in arrow px per px of radius: about the
  // drawn centre of rotation, or at the contact arrow's pace for a disc turning in place.
  const auto offset = DrawnIcrOffset(m, m.StepX, m.StepAngle);
  double omega = 0.0;
  if (offset) omega = *offset != 0 ? -centre / *offset : contact / kDiscRadius;
  return ScreenPoint{centre + omega * dy, -omega * dx};
}

MotionReadout ReadMotion(const MotionState& m) { return ReadMotion(m, RunHistory::Of(m)); }

MotionReadout ReadMotion(const MotionState& m, const FrameRecord& frame) {
  MotionReadout r;
  r.centre_arrow_px = m.CentreVelocity;
  r.contact_arrow_px = m.ContactVelocity;
  r.slip_arrow_px = m.ContactVelocity;

  // The rates are the ones the animation moves the disc by, so they agree with the picture.
  const double step_x = frame.StepX;
  const double spin_rad = frame.StepAngle * kRadPerDeg;
  const std::optional<double> offset = DrawnIcrOffset(m, step_x, frame.StepAngle);
  r.kind = KindOf(offset, step_x);
  r.direction = step_x > 0 ? 1 : (step_x < 0 ? -1 : 0);
  r.frame_ms = FrameMs(frame.FrameDelay);
  r.centre_velocity_px = PerFrame(step_x, r.frame_ms);
  r.angular_velocity_rad = PerFrame(spin_rad, r.frame_ms);
  r.angular_velocity_deg = PerFrame(frame.StepAngle, r.frame_ms);
  // The slip, centre + omega R with omega = -v / offset: exactly 0 where the disc rolls. A disc
  // turning counter-clockwise in place carries its lowest point to the right.
  double slip = step_x;
  if (offset) slip = *offset != 0 ? step_x * (*offset - kDiscRadius) / *offset : spin_rad * kDiscRadius;
  r.contact_velocity_px = PerFrame(slip, r.frame_ms);

  r.icr_place = PlaceOf(offset);
  if (offset) {
    r.icr_from_centre_px = *offset;
    r.icr_from_guide_px = *offset - kDiscRadius;
    r.icr_screen = ScreenPoint{frame.DiscX, IcrScreenY(m)};
  }

  // A point's distance from the instantaneous centre and its speed |omega| * IP; in a
  // translation every point moves as the centre does.
  const auto read_point = [&](DiscPoint p, std::optional<double>& distance, std::optional<Rate>& speed) {
    if (!offset) {
      speed = PerFrame(std::fabs(step_x), r.frame_ms);
      return;
    }
    const double theta = frame.DiscAngle * kRadPerDeg + p.angle;
    const double ip = std::hypot(p.radius * std::cos(theta), -p.radius * std::sin(theta) - *offset);
    distance = ip;
    speed = PerFrame(std::fabs(spin_rad) * ip, r.frame_ms);
  };
  if (m.PointChosen) {
    read_point({m.PointRadius, m.PointAngle}, r.point_icr_distance_px, r.point_speed_px);
    r.point_height_px = kDiscRadius + m.PointRadius * std::sin(frame.DiscAngle * kRadPerDeg + m.PointAngle);
  }
  if (m.ProbeOn) read_point({m.ProbeRadius, m.ProbeAngle}, r.probe_icr_distance_px, r.probe_speed_px);
  return r;
}

// In the scene's own measure of angles, so that a point lies where the traced point is drawn.
ScreenPoint OffsetOfDiscPoint(const MotionState& m, DiscPoint p) {
  const double theta = m.DiscAngle * m.DegToRad + p.angle;
  return {p.radius * std::cos(theta), -p.radius * std::sin(theta)};
}

std::optional<DiscPoint> DiscPointUnder(const MotionState& m, double x, double y, double centre_x,
                                        double disc_angle_deg) {
  const double dx = x - centre_x;
  const double dy = (y - kCentreLineY) / m.AspectRatio;
  const double radius = std::hypot(dx, dy);
  // Half a pixel of grace: the outline drawn is the disc's too.
  if (radius > kDiscRadius + 0.5) return std::nullopt;
  return DiscPoint{radius, radius == 0 ? 0.0 : std::atan2(-dy, dx) - disc_angle_deg * m.DegToRad};
}

bool ProbeAtPress(MotionState& m, const PointerEvent& event, double centre_x, double disc_angle_deg) {
  if (event.action != PointerAction::kPress) return false;
  const auto under = DiscPointUnder(m, event.x, event.y, centre_x, disc_angle_deg);
  const bool was_on = m.ProbeOn;
  m.ProbeOn = under.has_value();
  if (!under) return was_on;
  m.ProbeRadius = under->radius;
  m.ProbeAngle = under->angle;
  return true;
}

}  // namespace rotolamento
