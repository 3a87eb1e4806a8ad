#include "shell/run_setup.h"

#include <array>
#include <cmath>

#include "motion/scene_geometry.h"
#include "text/language.h"
#include "trajectory/point_chooser.h"

namespace rotolamento {

void ApplySetupSpeed(MotionState& m, const RunSetup& setup) {
  if (setup.pixels_per_frame) m.PixelsPerFrame = *setup.pixels_per_frame;
  if (setup.frame_delay) m.FrameDelay = *setup.frame_delay;
}

void ApplySetupVelocities(MotionState& m, const RunSetup& setup) {
  const int centre = setup.centre_velocity.value_or(0);
  const int contact = setup.contact_velocity.value_or(0);
  m.VelocityTipCentre = kScreenCentreX + centre;
  m.VelocityTipContact = kScreenCentreX + contact;
  m.CentreVelocity = centre;
  m.ContactVelocity = contact;
  m.IcrOffset = IcrOffsetOfArrows(centre, contact);
}

void ApplySetupDisplay(MotionState& m, const RunSetup& setup) {
  if (setup.hidden) {
    for (int n = 1; n <= kDisplaySwitchCount; ++n)
      m.DisplayOptions[n] = !(*setup.hidden)[static_cast<std::size_t>(n - 1)];
  }
  if (setup.point) {
    const CursorOffset cursor{setup.point->dx, setup.point->dy};
    m.PointRadius = std::sqrt(static_cast<double>(cursor.dx * cursor.dx + cursor.dy * cursor.dy));
    m.PointAngle = PointAngleOf(cursor, m.PointAngle);
    m.PointChosen = true;
  }
  if (setup.vectors) m.ShowVelocityVectors = *setup.vectors;
  if (setup.values) m.ShowValues = *setup.values;
  if (setup.graphs) m.ShowGraph = *setup.graphs;
}

RunSetup CurrentSetup(const App& app) {
  const MotionState& m = app.m;
  RunSetup s;
  s.centre_velocity = m.VelocityTipCentre - kScreenCentreX;
  s.contact_velocity = m.VelocityTipContact - kScreenCentreX;
  if (m.PixelsPerFrame != 3 || m.FrameDelay != 0) {
    s.pixels_per_frame = m.PixelsPerFrame;
    s.frame_delay = m.FrameDelay;
  }
  std::array<bool, kDisplaySwitchCount> hidden{};
  for (int n = 1; n <= kDisplaySwitchCount; ++n) hidden[static_cast<std::size_t>(n - 1)] = !m.DisplayOptions[n];
  if (hidden != std::array<bool, kDisplaySwitchCount>{}) s.hidden = hidden;
  if (m.PointChosen) {
    // The chooser reaches even offsets only: the nearest such one is the point chosen.
    const double dx = m.PointRadius * std::cos(m.PointAngle);
    const double dy = m.PointRadius * std::sin(m.PointAngle);
    s.point = SetupPoint{2 * static_cast<int>(std::lround(dx / 2)), 2 * static_cast<int>(std::lround(dy / 2))};
  }
  if (m.ShowVelocityVectors) s.vectors = true;
  if (m.ShowValues) s.values = true;
  if (m.ShowGraph) s.graphs = true;
  if (app.text.Code() != "it" && LanguageOfCode(app.text.Code())) s.language = app.text.Code();
  return s;
}

}  // namespace rotolamento
