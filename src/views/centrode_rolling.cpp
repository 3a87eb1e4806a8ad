#include "views/centrode_rolling.h"

#include <cmath>

#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/arithmetic.h"
#include "motion/kinematics.h"
#include "motion/page_flip.h"
#include "scene/disc.h"
#include "scene/frame_composition.h"
#include "scene/guide.h"

namespace rotolamento {
namespace {

void DrawRollingTitle(App& app) { DrawTitle(app.gfx, app.text, TextId::kRollingTitle, 200); }

// The rolling's frames are slower than the animation's, so the centrodes can be followed.
int RollingWaitMs(const MotionState& m) { return 100 * m.FrameDelay + 100; }

void ConstructionFrame(App& app) {
  app.gfx.ClearDevice();
  DrawScene(app);
  DrawStatusFrame(app);
  DrawRollingTitle(app);
  app.gfx.OutTextXY(150, 327, app.text(TextId::kRollingWait));
}

// Each construction frame stays on view for a rolling frame's wait, so the construction the
// waiting line announces is seen; keys typed meanwhile stay waiting for the rolling.
void ShowConstructionFrame(App& app) {
  FlipPages(app);
  app.con.Delay(RollingWaitMs(app.m));
}

// The disc and the moving centrode: the smaller drawn filled, the larger as an outline.
void DrawRollingDiscs(App& app, int r) {
  Graphics& g = app.gfx;
  const int x = Round(app.m.DiscX);
  const int a = Round(app.m.DiscAngle);
  if (r < 60) {
    DrawDiscFilled(g, x, 170, r, a);
    DrawDisc(g, x, 170, 60, a);
  } else if (r > 60) {
    DrawDiscFilled(g, x, 170, 60, a);
    DrawDisc(g, x, 170, r, a);
  } else {
    DrawDiscFilled(g, x, 170, 60, a);
  }
}

void RollingFrame(App& app, int r) {
  Graphics& g = app.gfx;
  MotionState& m = app.m;
  g.ClearDevice();
  DrawStatusFrame(app);
  DrawRollingTitle(app);
  DrawLegend(g, app.text, legends::kCentrodeRolling);
  app.con.OfferKeys(OfferedKeysOf(app.text, legends::kCentrodeRolling));
  DrawRollingDiscs(app, r);
  DrawGuide(app, 2);
  StepPictureOn(m);
  FlipPages(app);
  app.con.Delay(RollingWaitMs(m));
  if (m.DiscX < 0 || m.DiscX > 640) RestartMotion(m);
}

// Space during the rolling: the paused picture with its own legend. True to roll on.
bool Pause(App& app) {
  MotionState& m = app.m;
  Graphics& g = app.gfx;
  DrawOnVisualPage(app);
  DrawStatusFrame(app);
  DrawRollingTitle(app);
  DrawLegend(g, app.text, legends::kCentrodeRollingPaused);
  app.con.OfferKeys(OfferedKeysOf(app.text, legends::kCentrodeRollingPaused));
  FlipPages(app);
  ReadCommand(app, m.KeyExtended, m.KeyChar);
  return m.Command == CmdSpace;
}

}  // namespace

void CentrodeRolling(App& app) {
  MotionState& m = app.m;
  const double big_r = std::fabs(m.IcrOffset);
  const int r = Round(big_r);
  const double saved_angle = m.DiscAngle;
  const double saved_x = m.DiscX;
  m.TrackDash = kPi * big_r / 6;
  m.DiscX = m.StartX;
  m.DiscAngle = 0;
  const bool saved_trajectories = m.DisplayOptions[ShowTrajectories];
  const bool saved_generating_point = m.DisplayOptions[ShowGeneratingPoint];
  m.DisplayOptions[ShowTrajectories] = false;
  m.DisplayOptions[ShowGeneratingPoint] = false;

  // Nine frames 40 degrees apart; counted, so that the turn ends whatever SpinSign holds.
  for (int k = 0; k < 9; ++k) {
    ConstructionFrame(app);
    m.DiscAngle += 40 * m.SpinSign;
    m.DiscX += m.CentreSign * kPi * 40 / 180 * big_r;
    ShowConstructionFrame(app);
  }
  m.DiscAngle = m.DiscAngle - 40 * m.SpinSign + 39 * m.SpinSign;
  m.DiscX = m.DiscX - m.CentreSign * 0.6981317008 * big_r + m.CentreSign * 0.6806784083 * big_r;
  ConstructionFrame(app);
  ShowConstructionFrame(app);
  RestartMotion(m);

  for (;;) {
    RollingFrame(app, r);
    if (!app.con.KeyPressed()) continue;
    ReadCommand(app, m.KeyExtended, m.KeyChar);
    if (m.Command == CmdHome) {
      RestartMotion(m);
      continue;
    }
    if (m.Command == CmdSpace && Pause(app)) continue;
    break;
  }
  if (m.Command != CmdEsc) m.Command = CmdChar;
  m.DiscX = saved_x;
  m.DiscAngle = saved_angle;
  m.DisplayOptions[ShowTrajectories] = saved_trajectories;
  m.DisplayOptions[ShowGeneratingPoint] = saved_generating_point;
}

}  // namespace rotolamento
