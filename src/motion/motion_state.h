// The one record of everything the screens share: the velocities and the motion derived
// from them, the speed settings, the scene constants, the pages, the display switches, the
// chosen point with its recorded path, and the last key read.
#pragma once

#include <array>
#include <cstdint>

#include "motion/recorded_path.h"
#include "motion/run_history.h"
#include "platform/graphics.h"

namespace rotolamento {

// The ten display switches, numbered as in the options menu.
enum DisplaySwitch : int {
  ShowGuide = 1,
  ShowDisc,
  ShowFixedCentrode,
  ShowMovingCentrode,
  ShowIcrFromFixed,
  ShowIcrFromMoving,
  ShowTrajectories,
  ShowGeneratingPoint,
  ShowMovingFrame,
  ShowFixedFrame,
};
inline constexpr int kDisplaySwitchCount = 10;

// The graph strip's axes, titles and scales as drawn once for a language and a set of graphs.
struct GraphBackdrop {
  SavedImage image;
  const void* texts = nullptr;  // the text table they were drawn with
  bool with_point = false;
};

class DisplayOptionSet {
 public:
  bool& operator[](int number) { return on_[static_cast<std::size_t>(number - 1)]; }
  bool operator[](int number) const { return on_[static_cast<std::size_t>(number - 1)]; }
  void SetAll(bool value) { on_.fill(value); }

 private:
  std::array<bool, kDisplaySwitchCount> on_{};
};

struct MotionState {
  // Velocities entered on the velocity screen (px, + to the right) and the signed distance
  // from the disc centre to the instantaneous centre (px, + downwards).
  double CentreVelocity = 0.0;
  double ContactVelocity = 0.0;
  double IcrOffset = 0.0;

  // Signs; each keeps its value while its quantity is 0, so they start at +1.
  int CentreSign = 1;
  int ContactSign = 1;
  int IcrSign = 1;
  int SpinSign = 1;

  double StartX = 320.0;
  double DiscX = 320.0;
  double StepX = 0.0;
  double DiscAngle = 0.0;  // degrees, counter-clockwise, not reduced
  double StepAngle = 0.0;
  // The disc of the animation frame last drawn, the picture on view while the state has
  // already moved on by a step (or been put back at the start).
  double ShownDiscX = 320.0;
  double ShownDiscAngle = 0.0;
  // The disc of the last picture put on screen by any view, the rolling of the centrodes too:
  // what a recording's row describes.
  double PictureDiscX = 320.0;
  double PictureDiscAngle = 0.0;

  // Speed settings, kept for the whole run of the program.
  int PixelsPerFrame = 3;
  int FrameDelay = 0;  // tenths of a second

  // Scene constants, set at start-up.
  double DegToRad = 0.0;
  double GuideDash = 0.0;
  double AspectRatio = 1.0;
  double ArrowBack = 0.0;
  double ArrowSide = 0.0;
  double ArrowBaseX = 0.0;
  double ArrowBaseY = 0.0;
  double ArrowRadiusX = 0.0;
  double ArrowRadiusY = 0.0;
  double ArrowAngleX = 0.0;
  double ArrowAngleY = 0.0;
  double TrackDash = 0.0;

  // Screen and run control.
  int ActivePage = 0;
  int VisualPage = 0;
  bool Started = false;
  SavedImage GuideImage;

  // Velocity entry, display switches and trajectories.
  int VelocityTipCentre = 320;
  int VelocityTipContact = 320;
  DisplayOptionSet DisplayOptions;
  bool PointChosen = false;
  double PointRadius = 0.0;
  double PointAngle = 0.0;      // radians
  RecordedPath TrajectoryList;  // with its storage mark, TrajectoryList.HeapMark()
  // The frames of the run since it started or was restarted, for stepping back.
  RunHistory History;
  // The lesson's overlays, off until asked for: the velocity arrows of the disc's points, the
  // box of the motion's values and the graphs of the last few seconds under the guide.
  bool ShowVelocityVectors = false;
  bool ShowValues = false;
  // The probe: a point of the disc marked by a click, in the disc's own frame as the traced
  // point is (radius in px, angle in radians from the disc's angle), so that it turns with
  // the disc and every frame of the run kept for stepping shows it where it then was.
  bool ProbeOn = false;
  double ProbeRadius = 0.0;
  double ProbeAngle = 0.0;
  bool ShowGraph = false;
  GraphBackdrop GraphAxes;

  // The last key read.
  std::uint8_t Command = 0;
  std::uint8_t KeyChar = 0;
  bool KeyExtended = false;
};

}  // namespace rotolamento
