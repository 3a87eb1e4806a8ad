#include "scene/frame_composition.h"

#include <cmath>
#include <string>

#include "legends/screen_legends.h"
#include "motion/arithmetic.h"
#include "motion/motion_readout.h"
#include "scene/centrodes.h"
#include "scene/disc.h"
#include "scene/frame_glyph.h"
#include "scene/graph_strip.h"
#include "scene/guide.h"
#include "scene/trajectory_recorder.h"
#include "scene/values_box.h"
#include "scene/velocity_vectors.h"

namespace rotolamento {

void DrawAnimationFrame(App& app) {
  app.gfx.ClearDevice();
  app.gfx.SetColor(kCyan);
  app.gfx.Rectangle(0, 0, 639, 349);
  DrawScene(app);
}

void DrawStatusFrame(App& app) {
  Graphics& g = app.gfx;
  g.SetFillStyle(1, kCyan);
  g.Bar(61, 318, 637, 347);
  g.Bar(2, 2, 637, 18);
  g.Bar(2, 318, 59, 347);
  g.SetColor(kCyan);
  g.Line(1, 316, 638, 316);
  g.Line(1, 20, 638, 20);
  g.Rectangle(0, 0, 639, 349);
  DrawLegend(g, app.text, legends::kEscBox);
}

void DrawStatusBar(App& app) {
  Graphics& g = app.gfx;
  const MotionState& m = app.m;
  if (m.CentreVelocity == 0 && m.ContactVelocity == 0) {
    DrawStatusFrame(app);
    DrawLegend(g, app.text, legends::kStillPicture);
    return;
  }
  const int numbers[] = {m.FrameDelay, m.PixelsPerFrame};
  DrawStatusFrame(app);
  g.SetColor(kBlack);
  g.Line(61, 333, 637, 333);
  DrawLegend(g, app.text, legends::kAnimation, numbers);
  g.SetTextStyle(0, 0, 1);
}

void ShowStartPrompt(App& app) {
  app.gfx.SetColor(kWhite);
  app.gfx.OutTextXY(5, 40, app.text(TextId::kStatusStartPrompt));
}

void DrawScene(App& app) {
  const MotionState& m = app.m;
  const auto& on = m.DisplayOptions;
  DrawStatusBar(app);
  // The graphs follow the run's time, which the still picture and the centrodes' rolling lack.
  const bool runs = app.view == ExecutionView::kAnimation || app.view == ExecutionView::kStepping ||
                    app.view == ExecutionView::kFreeze;
  const bool graphs = m.ShowGraph && runs && (m.CentreVelocity != 0 || m.ContactVelocity != 0);
  if (graphs) DrawGraphAxes(app);
  if (on[ShowGuide]) DrawGuide(app, 1);
  if (on[ShowDisc]) DrawDisc(app.gfx, Round(m.DiscX), 170, 60, Round(m.DiscAngle));
  if (on[ShowMovingFrame]) DrawFrameGlyph(app, m.DiscX, 170.0, m.DiscAngle);
  if (on[ShowFixedCentrode]) DrawFixedCentrode(app);
  if (on[ShowIcrFromMoving]) DrawIcrMarker(app, m.DiscX, IcrScreenY(m));
  if (on[ShowFixedFrame] && m.CentreVelocity != 0) DrawFrameGlyph(app, m.StartX, 170.0, 0.0);
  if (on[ShowIcrFromFixed]) {
    const ScreenPoint icr = IcrCarriedByDisc(m, m.StartX, -m.DiscAngle);
    DrawIcrMarker(app, icr.x, icr.y);
  }
  if (on[ShowMovingCentrode]) DrawMovingCentrode(app, m.DiscAngle);
  if (!m.Started) ShowStartPrompt(app);
  if (m.PointChosen) TraceTrajectory(app);
  if (m.ShowVelocityVectors) DrawVelocityVectors(app);
  DrawProbe(app);
  if (m.ShowValues) DrawValuesBox(app);
  if (graphs) DrawGraphCurves(app);
}

}  // namespace rotolamento
