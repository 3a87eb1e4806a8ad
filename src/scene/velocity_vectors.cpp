#include "scene/velocity_vectors.h"

#include <cmath>

#include "motion/arithmetic.h"
#include "motion/motion_readout.h"

namespace rotolamento {
namespace {

constexpr int kRimPoints = 8;
// The arrowhead of the reference-frame glyph: 6 px back at 30 degrees either side.
constexpr double kHeadLength = 6.0;
constexpr double kHeadHalfAngle = 0.5235987756;
constexpr int kProbeCross = 3;  // half the cross that marks the probe

// An arrow from (x, y) along (vx, vy) in true px with y downwards, flattened on screen.
void DrawArrow(Graphics& g, double x, double y, double vx, double vy, double aspect) {
  const double length = std::hypot(vx, vy);
  if (length < 0.5) return;
  const double tip_x = x + vx;
  const double tip_y = y + vy * aspect;
  g.Line(Round(x), Round(y), Round(tip_x), Round(tip_y));
  if (length < kHeadLength) return;
  const double back = std::atan2(-vy, -vx);
  for (const double side : {kHeadHalfAngle, -kHeadHalfAngle}) {
    const double a = back + side;
    g.Line(Round(tip_x), Round(tip_y), Round(tip_x + kHeadLength * std::cos(a)),
           Round(tip_y + kHeadLength * std::sin(a) * aspect));
  }
}

}  // namespace

void DrawPointVelocity(App& app, double dx, double dy, int colour) {
  const MotionState& m = app.m;
  const auto v = VelocityOfDiscPoint(m, dx, dy);
  if (!v) return;
  Graphics& g = app.gfx;
  const double x = m.DiscX + dx;
  const double y = kCentreLineY + dy * m.AspectRatio;
  if (m.CentreVelocity != m.ContactVelocity) {
    g.SetColor(kDarkGrey);
    g.Line(Round(x), Round(y), Round(m.DiscX), Round(IcrScreenY(m)));
  }
  g.SetColor(colour);
  DrawArrow(g, x, y, v->x, v->y, m.AspectRatio);
}

void DrawVelocityVectors(App& app) {
  const MotionState& m = app.m;
  for (int k = 0; k < kRimPoints; ++k) {
    const double a = (m.DiscAngle + 45.0 * k) * m.DegToRad;
    DrawPointVelocity(app, kDiscRadius * std::cos(a), -kDiscRadius * std::sin(a), kLightCyan);
  }
  if (m.PointChosen) {
    const double a = m.DiscAngle * m.DegToRad + m.PointAngle;
    DrawPointVelocity(app, m.PointRadius * std::cos(a), -m.PointRadius * std::sin(a), kWhite);
  }
  DrawPointVelocity(app, 0, 0, kYellow);
}

void DrawProbe(App& app) {
  const MotionState& m = app.m;
  if (!m.ProbeOn) return;
  const ScreenPoint d = OffsetOfDiscPoint(m, {m.ProbeRadius, m.ProbeAngle});
  DrawPointVelocity(app, d.x, d.y, kProbeColour);
  Graphics& g = app.gfx;
  const int x = Round(m.DiscX + d.x);
  const int y = Round(kCentreLineY + d.y * m.AspectRatio);
  g.SetColor(kProbeColour);
  g.Line(x - kProbeCross, y, x + kProbeCross, y);
  g.Line(x, y - kProbeCross, x, y + kProbeCross);
}

}  // namespace rotolamento
