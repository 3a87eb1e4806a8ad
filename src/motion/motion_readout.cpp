#include "motion/motion_readout.h"

#include <cmath>

#include "motion/arithmetic.h"

namespace rotolamento {
namespace {

constexpr double kRadPerDeg = kPi / 180.0;

MotionKind KindOf(double centre, double contact) {
  if (centre == contact) return centre == 0 ? MotionKind::kAtRest : MotionKind::kPureSliding;
  if (contact == 0) return MotionKind::kPureRolling;
  if (centre == 0) return MotionKind::kTurningAboutCentre;
  return MotionKind::kRollingAndSliding;
}

// From the velocities themselves, so that the place holds even where the entry has rounded
// the offset to a whole pixel.
IcrPlace PlaceOf(double centre, double contact) {
  if (centre == contact) return IcrPlace::kNone;
  if (contact == 0) return IcrPlace::kAtContactPoint;
  if (centre == 0) return IcrPlace::kAtCentre;
  const double ratio = centre / (centre - contact);  // the offset in disc radii, + downwards
  if (ratio > 1) return IcrPlace::kBelowGuide;
  if (ratio > 0) return IcrPlace::kBetweenContactAndCentre;
  return IcrPlace::kAboveCentre;
}

Rate PerFrame(double per_frame, double frame_ms) { return {per_frame, per_frame * 1000.0 / frame_ms}; }

}  // namespace

ScreenPoint IcrCarriedByDisc(const MotionState& m, double centre_x, double turn_deg) {
  const double w = (turn_deg - 90) * m.DegToRad;
  return {centre_x + m.IcrOffset * std::cos(w), kCentreLineY - m.IcrOffset * std::sin(w) * m.AspectRatio};
}

std::optional<ScreenPoint> VelocityOfDiscPoint(const MotionState& m, double dx, double dy) {
  const double centre = m.CentreVelocity;
  const double contact = m.ContactVelocity;
  if (centre == 0 && contact == 0) return std::nullopt;
  // Counter-clockwise turning, as the screen shows it, in arrow px per px of radius.
  const double omega = (contact - centre) / kDiscRadius;
  return ScreenPoint{centre + omega * dy, -omega * dx};
}

MotionReadout ReadMotion(const MotionState& m) { return ReadMotion(m, RunHistory::Of(m)); }

MotionReadout ReadMotion(const MotionState& m, const FrameRecord& frame) {
  MotionReadout r;
  const double centre = m.CentreVelocity;
  const double contact = m.ContactVelocity;
  r.kind = KindOf(centre, contact);
  r.direction = centre > 0 ? 1 : (centre < 0 ? -1 : 0);
  r.centre_arrow_px = centre;
  r.contact_arrow_px = contact;
  r.slip_arrow_px = contact;

  // The rates are the ones the animation moves the disc by, so they agree with the picture.
  r.frame_ms = FrameMs(frame.FrameDelay);
  const double spin_rad = frame.StepAngle * kRadPerDeg;
  r.centre_velocity_px = PerFrame(frame.StepX, r.frame_ms);
  r.angular_velocity_deg = PerFrame(frame.StepAngle, r.frame_ms);
  // The arrows' scale on screen is the centre's step; a disc turning about its resting centre
  // has none, and turning counter-clockwise carries its lowest point to the right.
  const double contact_step = centre != 0 ? contact * (frame.StepX / centre) : spin_rad * kDiscRadius;
  r.contact_velocity_px = PerFrame(contact_step, r.frame_ms);

  r.icr_place = PlaceOf(centre, contact);
  const bool has_icr = r.icr_place != IcrPlace::kNone;
  if (has_icr) {
    r.icr_from_centre_px = std::fabs(m.IcrOffset);
    r.icr_from_guide_px = m.IcrOffset - kDiscRadius;
    r.icr_screen = ScreenPoint{frame.DiscX, IcrScreenY(m)};
  }

  // A point's distance from the instantaneous centre and its speed |omega| * IP; in a
  // translation every point moves as the centre does.
  const auto read_point = [&](DiscPoint p, std::optional<double>& distance, std::optional<Rate>& speed) {
    if (!has_icr) {
      speed = PerFrame(std::fabs(frame.StepX), r.frame_ms);
      return;
    }
    const double theta = frame.DiscAngle * kRadPerDeg + p.angle;
    const double ip = std::hypot(p.radius * std::cos(theta), -p.radius * std::sin(theta) - m.IcrOffset);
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
  const auto [dx, dy] = OffsetOfScreen(m, centre_x, x, y);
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
