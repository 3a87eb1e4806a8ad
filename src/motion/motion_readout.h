// What a lesson says about the motion: the velocities, the rotation, where the instantaneous
// centre lies and what kind of motion this is, and the speed of the traced point. A pure
// function of the state, so every place that shows or writes these numbers shows the same.
// It reads the motion the animation draws (the step the disc moves and turns by, the centre of
// rotation where the construction puts it), not the arrows' exact ratio: on it the numbers
// agree with each other and with the picture.
#pragma once

#include <optional>

#include "motion/motion_state.h"
#include "platform/pointer_queue.h"

namespace rotolamento {

inline constexpr double kDiscRadius = 60.0;
// The disc centre's line on the animation screen.
inline constexpr double kCentreLineY = 170.0;

enum class MotionKind {
  kAtRest,
  kPureRolling,
  kRollingAndSliding,
  kPureSliding,
  kTurningAboutCentre,
};

// Where the instantaneous centre lies on the disc's vertical through its centre.
enum class IcrPlace {
  kNone,  // a translation (or rest) has no centre of rotation
  kBelowGuide,
  kAtContactPoint,
  kBetweenContactAndCentre,
  kAtCentre,
  kAboveCentre,
};

// A rate of the animation, as the program moves the disc and as a watch would time it.
struct Rate {
  double per_frame = 0.0;
  double per_second = 0.0;
};

struct ScreenPoint {
  double x = 0.0;
  double y = 0.0;
};

struct MotionReadout {
  MotionKind kind = MotionKind::kAtRest;
  // +1 when the disc centre moves to the right, -1 to the left, 0 when it stands.
  int direction = 0;

  // The two arrows of the velocity entry (px of arrow, + to the right); the slip velocity is
  // the contact point's velocity over the guide, which stands still.
  double centre_arrow_px = 0.0;
  double contact_arrow_px = 0.0;
  double slip_arrow_px = 0.0;

  // The motion on screen: px of the 640-wide screen, + to the right, and the turn counter-
  // clockwise +, in radians (which times px gives px) and in degrees. The contact point's
  // velocity is the slip: centre + omega R.
  Rate centre_velocity_px;
  Rate contact_velocity_px;
  Rate angular_velocity_rad;
  Rate angular_velocity_deg;
  double frame_ms = 10.0;

  // The instantaneous centre, none in a translation. Distances are true lengths in px, both
  // + below (the centre's from the disc centre, the guide's from the guide).
  IcrPlace icr_place = IcrPlace::kNone;
  std::optional<double> icr_from_centre_px;
  std::optional<double> icr_from_guide_px;
  std::optional<ScreenPoint> icr_screen;  // below the disc centre, in the fixed plane

  // The traced point: its distance from the instantaneous centre (none in a translation) and
  // its speed |v| = |omega| * IP (in a translation every point moves as the centre does).
  std::optional<double> point_icr_distance_px;
  std::optional<Rate> point_speed_px;
  // Its true height above the guide: 0 where a rim point touches it.
  std::optional<double> point_height_px;
  // The same for the probe, when one is placed.
  std::optional<double> probe_icr_distance_px;
  std::optional<Rate> probe_speed_px;
};

// A point of the disc in the disc's own frame: its distance from the centre (px) and its
// angle (radians, counter-clockwise) from the disc's own angle.
struct DiscPoint {
  double radius = 0.0;
  double angle = 0.0;
};

MotionReadout ReadMotion(const MotionState& m);
// The same for a frame of the run kept in the history: the velocities and the traced point
// from the state, the disc's place, turn and pace from the frame.
MotionReadout ReadMotion(const MotionState& m, const FrameRecord& frame);

// Where the drawn motion turns about: its signed distance below the disc centre (true px), the
// construction's whole pixel, or the exact distance the step is made with where that pixel is 0;
// none for a translation or rest. `step_x` and `step_angle` are a frame's steps.
std::optional<double> DrawnIcrOffset(const MotionState& m, double step_x, double step_angle);

// How far below the disc centre the screen draws the instantaneous centre (px of screen,
// vertical distances flattened by AspectRatio).
inline double IcrDrop(const MotionState& m) { return m.IcrOffset * m.AspectRatio; }
// The instantaneous centre in the fixed plane, below a disc centre on the centre line.
inline double IcrScreenY(const MotionState& m) { return IcrDrop(m) + kCentreLineY; }
// The instantaneous centre as a point of the disc whose centre stands at centre_x, the disc
// turned by turn_deg from the angle at which that point was straight below the centre.
ScreenPoint IcrCarriedByDisc(const MotionState& m, double centre_x, double turn_deg);

// The velocity of the disc point at (dx, dy) from the disc centre, in true px with y
// downwards, in the units of the entry's arrows (px of arrow, + to the right): the centre's
// velocity plus the turn about the centre the animation draws, so that the centre's own is exactly
// its arrow and every other is omega times its distance from the drawn centre of rotation.
// None when the disc is at rest.
std::optional<ScreenPoint> VelocityOfDiscPoint(const MotionState& m, double dx, double dy);

// The disc point under the screen point (x, y) while the disc stands at centre_x turned by
// disc_angle_deg, as it is drawn there (flattened by AspectRatio); none off the disc.
std::optional<DiscPoint> DiscPointUnder(const MotionState& m, double x, double y, double centre_x,
                                        double disc_angle_deg);
// Where a disc point lies from the disc centre now: true px with y downwards.
ScreenPoint OffsetOfDiscPoint(const MotionState& m, DiscPoint p);
// A press on the disc on view (at centre_x, turned by disc_angle_deg) places the probe there,
// a press anywhere else removes it; other pointer events do nothing. True when the probe moved,
// came or went.
bool ProbeAtPress(MotionState& m, const PointerEvent& event, double centre_x, double disc_angle_deg);

// The length of one frame of the animation at the pace the speed settings give.
inline double FrameMs(int frame_delay) { return 100.0 * frame_delay + 10.0; }
inline double FrameMs(const MotionState& m) { return FrameMs(m.FrameDelay); }

}  // namespace rotolamento
