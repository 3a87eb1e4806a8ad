#include "scene/trajectory_recorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "motion/arithmetic.h"

namespace rotolamento {
namespace {

std::int16_t ToScreen16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace

PixelPoint ChosenPointPosition(const MotionState& m) { return ChosenPointPositionAt(m, m.DiscX, m.DiscAngle); }

PixelPoint ChosenPointPositionAt(const MotionState& m, double disc_x, double disc_angle) {
  const double theta = disc_angle * m.DegToRad + m.PointAngle;
  return {ToScreen16(Round(std::cos(theta) * m.PointRadius + disc_x)),
          ToScreen16(Round(170 - std::sin(theta) * m.PointRadius * m.AspectRatio))};
}

void TraceTrajectory(App& app) {
  MotionState& m = app.m;
  const PixelPoint here = ChosenPointPosition(m);
  // Out of storage the path stops growing; what was recorded is still drawn.
  m.TrajectoryList.Append(here);
  if (m.DisplayOptions[ShowGeneratingPoint]) {
    app.gfx.SetColor(kWhite);
    app.gfx.Circle(here.x, here.y, 3);
  }
  if (m.DisplayOptions[ShowTrajectories]) {
    app.gfx.SetColor(kWhite);
    // Each pixel the path has covered, once: the same picture as plotting every position.
    std::array<PixelPoint, 1024> batch;
    std::size_t n = 0;
    m.TrajectoryList.ForEachVisiblePixel([&](TrajectoryNode p) {
      batch[n++] = p;
      if (n == batch.size()) {
        app.gfx.PutPixels(batch, kWhite);
        n = 0;
      }
    });
    app.gfx.PutPixels(std::span(batch.data(), n), kWhite);
  }
}

}  // namespace rotolamento
