#include "scene/centrodes.h"

#include <cmath>

#include "motion/arithmetic.h"
#include "motion/scene_geometry.h"

namespace rotolamento {
namespace {

// An arc whose ends coincide has no length: nothing of it is drawn, where the graphics
// library would take the same two angles for a whole circle or a dot.
void DrawCentrodeArc(Graphics& g, int x, int y, int from, int to, int radius) {
  if (((to - from) % 360 + 360) % 360 == 0) return;
  g.Arc(x, y, from, to, radius);
}

}  // namespace

void DrawIcrMarker(App& app, double x, double y) {
  app.gfx.SetColor(kLightMagenta);
  if (app.m.CentreVelocity == app.m.ContactVelocity) return;
  app.gfx.Circle(Round(x), Round(y), 3);
}

void DrawFixedCentrode(App& app) {
  const MotionState& m = app.m;
  app.gfx.SetColor(kLightMagenta);
  if (m.CentreVelocity == m.ContactVelocity) return;
  const int y = IcrScreenRow(m);
  app.gfx.Line(Round(m.StartX), y, Round(m.DiscX), y);
}

void DrawMovingCentrode(App& app, double angle) {
  const MotionState& m = app.m;
  Graphics& g = app.gfx;
  g.SetColor(kLightMagenta);
  const int x = Round(m.StartX);
  if (m.CentreVelocity != 0 && angle != 0 && m.IcrOffset > 0) {
    const int radius = Round(m.IcrOffset);
    if (m.CentreVelocity > 0) DrawCentrodeArc(g, x, kCentreLineY, 270, Round(-90 - angle), radius);
    if (m.CentreVelocity < 0) DrawCentrodeArc(g, x, kCentreLineY, Round(-90 - angle), 270, radius);
  }
  if (m.IcrOffset < 0) {
    const int radius = Round(std::fabs(m.IcrOffset));
    if (m.CentreVelocity > 0) DrawCentrodeArc(g, x, kCentreLineY, Round(90 - angle), 90, radius);
    if (m.CentreVelocity < 0) DrawCentrodeArc(g, x, kCentreLineY, 90, Round(90 - angle), radius);
  }
}

}  // namespace rotolamento
