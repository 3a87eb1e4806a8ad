#include "views/frame_passage.h"

#include <cmath>
#include <cstdlib>

#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/arithmetic.h"
#include "motion/motion_readout.h"
#include "motion/page_flip.h"
#include "motion/scene_geometry.h"
#include "scene/centrodes.h"
#include "scene/frame_composition.h"
#include "scene/frame_glyph.h"

namespace rotolamento {
namespace {

struct Passage {
  PassageStart start;
  double CopyX = 0.0;
  int CopyAngle = 0;
};

void BeginFrame(App& app) {
  Graphics& g = app.gfx;
  g.ClearDevice();
  DrawStatusFrame(app);
  DrawTitle(g, app.text, TextId::kPassageTitle, 150);
}

// The instantaneous centre on the disc brought back to the start position and to angle 0.
void MarkIcrAtStart(App& app, const Passage& p) {
  const MotionState& m = app.m;
  const ScreenPoint icr = IcrCarriedByDisc(m, m.StartX, -p.start.FrozenAngle);
  DrawIcrMarker(app, icr.x, icr.y);
}

void SlideFrame(App& app, const Passage& p) {
  const MotionState& m = app.m;
  BeginFrame(app);
  DrawFrameGlyph(app, p.start.FrozenX, kCentreLineY, p.start.FrozenAngle);
  DrawFrameGlyph(app, p.CopyX, kCentreLineY, p.start.FrozenAngle);
  DrawFrameGlyph(app, m.StartX, kCentreLineY, 0);
  DrawIcrMarker(app, p.start.FrozenX, IcrScreenRow(m));
  DrawIcrMarker(app, p.CopyX, IcrScreenRow(m));
  MarkIcrAtStart(app, p);
  FlipPages(app);
}

void TurnFrame(App& app, const Passage& p) {
  const MotionState& m = app.m;
  BeginFrame(app);
  DrawFrameGlyph(app, p.start.FrozenX, kCentreLineY, p.start.FrozenAngle);
  DrawFrameGlyph(app, p.CopyX, kCentreLineY, p.CopyAngle);
  DrawFrameGlyph(app, m.StartX, kCentreLineY, 0);
  const ScreenPoint icr = IcrCarriedByDisc(m, p.CopyX, p.CopyAngle - p.start.FrozenAngle);
  DrawIcrMarker(app, icr.x, icr.y);
  DrawIcrMarker(app, p.start.FrozenX, IcrScreenRow(m));
  MarkIcrAtStart(app, p);
  DrawMovingCentrode(app, p.start.FrozenAngle - p.CopyAngle);
  FlipPages(app);
}

void Beep(App& app, int hz, int ms) {
  app.con.Sound(hz);
  app.con.Delay(ms);
  app.con.NoSound();
}

}  // namespace

PassageStart PassageStartOf(const MotionState& m) {
  // Not one step behind the state: in the pass that put the disc back at its start, that
  // would be a place never shown.
  return {m.ShownDiscX, m.ShownDiscAngle};
}

void FramePassage(App& app) {
  MotionState& m = app.m;
  if (m.CentreVelocity == 0) return;
  app.con.OfferKeys(OfferedKeysOf(app.text, legends::kFramePassage));
  Passage p;
  p.start = PassageStartOf(m);
  p.CopyX = p.start.FrozenX;
  const int slow_ms = FrameWaitMs(m.FrameDelay, 2);
  // A passage with nothing to move or turn (opened on the very first frame) still shows its own
  // picture, title and bar, not the view it was opened from.
  const bool nothing_to_move = Trunc(p.CopyX - m.StartX) == 0 && Round(p.start.FrozenAngle) % 360 == 0;

  for (int n = std::abs(Trunc(p.CopyX - m.StartX) / 5); n > 0; --n) {
    p.CopyX -= 5 * m.CentreSign;
    SlideFrame(app, p);
    app.con.Delay(slow_ms);
  }
  for (int n = std::abs(Trunc(p.CopyX - m.StartX) % 5); n > 0; --n) {
    p.CopyX -= m.CentreSign;
    SlideFrame(app, p);
    app.con.Delay(FrameWaitMs(m));
  }
  if (nothing_to_move) TurnFrame(app, p);
  Beep(app, 4000, 200);

  p.CopyAngle = m.SpinSign * (std::abs(Round(p.start.FrozenAngle)) % 360);
  for (int n = std::abs(p.CopyAngle / 5); n > 0; --n) {
    p.CopyAngle -= 5 * m.SpinSign;
    TurnFrame(app, p);
    app.con.Delay(slow_ms);
  }
  for (int n = std::abs(p.CopyAngle % 5); n > 0; --n) {
    p.CopyAngle -= m.SpinSign;
    TurnFrame(app, p);
    app.con.Delay(slow_ms);
  }
  Beep(app, 3000, 100);

  DrawOnVisualPage(app);
  app.gfx.SetColor(kBlue);
  app.gfx.OutTextXY(200, 327, app.text(TextId::kPassagePressKey));
  FlipPages(app);
  ReadCommand(app, m.KeyExtended, m.KeyChar);
  if (m.Command != CmdChar && m.Command != CmdEsc) m.Command = CmdNone;
}

}  // namespace rotolamento
