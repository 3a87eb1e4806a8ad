// Where the animation screen puts the scene: the disc centre's line, the disc, the instantaneous
// centre, the edge at which the motion starts again, and how long a frame lasts. Every screen and
// every file that places a disc point reads it from here, so that they all agree to the pixel.
#pragma once

#include "motion/arithmetic.h"
#include "motion/motion_state.h"

namespace rotolamento {

// The middle of the 640-wide screen, where the still drawings put the disc.
inline constexpr int kScreenCentreX = 320;
// The disc centre's line on the animation screen.
inline constexpr int kCentreLineY = 170;
inline constexpr int kDiscRadius = 60;
// The last column of the screen: a disc centre past it, or left of column 0, has left the
// screen and the motion starts again.
inline constexpr int kLastColumnX = 639;

struct ScreenPoint {
  double x = 0.0;
  double y = 0.0;
};

// The screen row of a point dy true px below the centre line (above it for dy < 0): vertical
// distances are flattened by the aspect ratio.
inline double ScreenYOfDrop(double dy, double aspect_ratio) { return kCentreLineY + dy * aspect_ratio; }
// A point at (dx, dy) true px from the disc centre (y downwards), as the screen draws it with the
// disc centre at centre_x.
inline ScreenPoint ScreenOfOffset(const MotionState& m, double centre_x, double dx, double dy) {
  return {centre_x + dx, ScreenYOfDrop(dy, m.AspectRatio)};
}
// The other way: how far the screen point (x, y) lies from a disc centre at centre_x, in true px.
inline ScreenPoint OffsetOfScreen(const MotionState& m, double centre_x, double x, double y) {
  return {x - centre_x, (y - kCentreLineY) / m.AspectRatio};
}

// The velocity entry draws the disc higher up: its centre and its contact point on these rows.
inline constexpr int kEntryCentreY = 176;
inline constexpr int kEntryContactY = kEntryCentreY + kDiscRadius;

// The row of the velocity entry on which its construction puts the instantaneous centre for two
// arrows (px, + to the right): the centre itself for a translation, which has none.
inline int IcrHeight(int centre_arrow, int contact_arrow) {
  if (centre_arrow == contact_arrow) return kEntryCentreY;
  const double offset =
      kDiscRadius * static_cast<double>(contact_arrow) / static_cast<double>(centre_arrow - contact_arrow);
  return Round(offset + kEntryContactY);
}
// The instantaneous centre's distance below the disc centre (true px) that a run takes from the
// entry: a whole pixel, as the entry's construction draws it; 0 for a translation.
inline double IcrOffsetOfArrows(int centre_arrow, int contact_arrow) {
  return static_cast<double>(IcrHeight(centre_arrow, contact_arrow) - kEntryCentreY);
}

// How far below the disc centre the screen draws the instantaneous centre (px of screen).
inline double IcrDrop(const MotionState& m) { return m.IcrOffset * m.AspectRatio; }
// The instantaneous centre in the fixed plane, below a disc centre on the centre line.
inline double IcrScreenY(const MotionState& m) { return IcrDrop(m) + kCentreLineY; }
// The row every drawing puts the instantaneous centre on. The row is rounded, as every other
// point of the scene is, so a centre half a pixel from a row lies on the row below it.
inline int IcrScreenRow(const MotionState& m) { return Round(IcrScreenY(m)); }

// True when the disc centre has left the screen and the motion starts again.
inline bool PastScreenEdge(double disc_x) { return disc_x < 0 || disc_x > kLastColumnX; }

// How long a frame lasts at the pace the speed settings give, and the same multiplied `slower`
// times (the step-by-step views) before the fixed part.
inline constexpr int FrameWaitMs(int frame_delay, int slower = 1) { return 100 * slower * frame_delay + 10; }
inline int FrameWaitMs(const MotionState& m) { return FrameWaitMs(m.FrameDelay); }
inline double FrameMs(int frame_delay) { return FrameWaitMs(frame_delay); }
inline double FrameMs(const MotionState& m) { return FrameMs(m.FrameDelay); }

}  // namespace rotolamento
