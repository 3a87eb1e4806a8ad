#include "scene/velocity_vectors.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "motion/arithmetic.h"
#include "motion/motion_readout.h"
#include "scene/guide.h"

namespace rotolamento {
namespace {

constexpr int kRimPoints = 8;
// The arrowhead of the reference-frame glyph: 6 px back at 30 degrees either side.
constexpr double kHeadLength = 6.0;
// cos and sin of 30 degrees, and of the 45 degrees between rim points: turning by a constant
// angle needs no trigonometry per arrow.
constexpr double kCos30 = 0.86602540378443865;
constexpr double kSin30 = 0.5;
constexpr double kCos45 = 0.70710678118654752;
constexpr int kProbeCross = 3;  // half the cross that marks the probe

}  // namespace

void DrawVelocityArrow(Graphics& g, double x, double y, double vx, double vy, double aspect) {
  const double length = std::sqrt(vx * vx + vy * vy);
  if (length < 0.5) return;
  const double tip_x = x + vx;
  const double tip_y = y + vy * aspect;
  const int tip_px = Round(tip_x);
  const int tip_py = Round(tip_y);
  g.Line(Round(x), Round(y), tip_px, tip_py);
  if (length < kHeadLength) return;
  // The head's two strokes: the way back along the arrow, turned 30 degrees either side.
  const double bx = -vx * (kHeadLength / length);
  const double by = -vy * (kHeadLength / length);
  for (const double side : {kSin30, -kSin30}) {
    const double hx = bx * kCos30 - by * side;
    const double hy = bx * side + by * kCos30;
    g.Line(tip_px, tip_py, Round(tip_x + hx), Round(tip_y + hy * aspect));
  }
}

void DrawLessonArrow(Graphics& g, double x, double y, double vx, double vy, double aspect, int colour) {
  if (Round(y) < kGuideTop - 2) {
    g.SetColor(colour);
    DrawVelocityArrow(g, x, y, vx, vy, aspect);
    return;
  }
  g.SetColor(kBlack);
  for (int bx = -1; bx <= 1; ++bx) {
    for (int by = -1; by <= 1; ++by) {
      if (bx != 0 || by != 0) DrawVelocityArrow(g, x + bx, kLiftedArrowY + by, vx, vy, aspect);
    }
  }
  g.SetColor(colour);
  DrawVelocityArrow(g, x, kLiftedArrowY, vx, vy, aspect);
}

namespace {

void DrawLineToIcr(App& app, double dx, double dy) {
  const MotionState& m = app.m;
  if (m.CentreVelocity == m.ContactVelocity) return;
  Graphics& g = app.gfx;
  g.SetColor(kDarkGrey);
  g.Line(Round(m.DiscX + dx), Round(kCentreLineY + dy * m.AspectRatio), Round(m.DiscX), Round(IcrScreenY(m)));
}

void DrawPointArrow(App& app, double dx, double dy, int colour) {
  const MotionState& m = app.m;
  const auto v = VelocityOfDiscPoint(m, dx, dy);
  if (!v) return;
  DrawLessonArrow(app.gfx, m.DiscX + dx, kCentreLineY + dy * m.AspectRatio, v->x, v->y, m.AspectRatio, colour);
}

}  // namespace

void DrawPointVelocity(App& app, double dx, double dy, int colour) {
  if (!VelocityOfDiscPoint(app.m, dx, dy)) return;
  DrawLineToIcr(app, dx, dy);
  DrawPointArrow(app, dx, dy, colour);
}

void DrawVelocityVectors(App& app) {
  const MotionState& m = app.m;
  if (!VelocityOfDiscPoint(m, 0, 0)) return;
  // The rim points 45 degrees apart, each turned from the one before; the traced point; the
  // centre. Their faint lines first, so that no line crosses an arrow.
  struct Point {
    double dx, dy;
    int colour;
  };
  std::array<Point, kRimPoints + 2> points{};
  std::size_t n = 0;
  const double a = m.DiscAngle * m.DegToRad;
  double c = std::cos(a);
  double s = std::sin(a);
  for (int k = 0; k < kRimPoints; ++k) {
    points[n++] = {kDiscRadius * c, -kDiscRadius * s, kLessonLine};
    const double turned_c = (c - s) * kCos45;
    s = (s + c) * kCos45;
    c = turned_c;
  }
  if (m.PointChosen) {
    const double p = m.DiscAngle * m.DegToRad + m.PointAngle;
    points[n++] = {m.PointRadius * std::cos(p), -m.PointRadius * std::sin(p), kWhite};
  }
  points[n++] = {0, 0, kYellow};
  for (std::size_t i = 0; i < n; ++i) DrawLineToIcr(app, points[i].dx, points[i].dy);
  for (std::size_t i = 0; i < n; ++i) DrawPointArrow(app, points[i].dx, points[i].dy, points[i].colour);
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
