#include "scene/frame_glyph.h"

#include <cmath>

#include "motion/arithmetic.h"

namespace rotolamento {

void ComputeArrowheadConstants(MotionState& m) {
  m.ArrowBack = 6 * std::cos(0.5235987756);
  m.ArrowSide = 6 * std::sin(0.5235987756);
  m.ArrowBaseX = 30 - m.ArrowBack;
  m.ArrowBaseY = 40 - m.ArrowBack;
  m.ArrowRadiusX = std::sqrt(m.ArrowBaseX * m.ArrowBaseX + m.ArrowSide * m.ArrowSide);
  m.ArrowRadiusY = std::sqrt(m.ArrowBaseY * m.ArrowBaseY + m.ArrowSide * m.ArrowSide);
  m.ArrowAngleX = std::atan(m.ArrowSide / m.ArrowBaseX);
  m.ArrowAngleY = std::atan(m.ArrowSide / m.ArrowBaseY);
}

std::array<GlyphLine, 6> FrameGlyphLines(const MotionState& m, double x, double y, double angle) {
  const double t = angle * m.DegToRad;
  const double p = (angle + 90) * m.DegToRad;
  const double a = m.AspectRatio;
  auto at = [&](double d, double u) { return std::pair{Round(x + d * std::cos(u)), Round(y - d * std::sin(u) * a)}; };
  auto line = [](std::pair<int, int> from, std::pair<int, int> to) {
    return GlyphLine{from.first, from.second, to.first, to.second};
  };
  const auto tip1 = at(30, t);
  const auto tip2 = at(40, p);
  return {line(at(-10, t), tip1),
          line(at(-10, p), tip2),
          line(tip1, at(m.ArrowRadiusX, t + m.ArrowAngleX)),
          line(tip1, at(m.ArrowRadiusX, t - m.ArrowAngleX)),
          line(tip2, at(m.ArrowRadiusY, p + m.ArrowAngleY)),
          line(tip2, at(m.ArrowRadiusY, p - m.ArrowAngleY))};
}

void DrawFrameGlyph(App& app, double x, double y, double angle) {
  app.gfx.SetColor(kLightGrey);
  for (const GlyphLine& l : FrameGlyphLines(app.m, x, y, angle)) app.gfx.Line(l.x1, l.y1, l.x2, l.y2);
}

}  // namespace rotolamento
