#include "views/freeze_frame.h"

#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "motion/page_flip.h"
#include "scene/frame_composition.h"
#include "views/frame_passage.h"

namespace rotolamento {

void DrawHeldPictureBars(App& app, TextId title, const Legend& legend) {
  Graphics& g = app.gfx;
  DrawStatusFrame(app);
  g.SetColor(kBlue);
  g.SetTextStyle(2, 0, 4);
  DrawTitle(g, app.text, title, 230);
  DrawLegend(g, app.text, legend);
}

void ShowHistoryFrame(App& app, std::size_t at, TextId title, const Legend& legend, void (*extra)(App&, std::size_t)) {
  MotionState& m = app.m;
  m.History.Restore(m, at);
  DrawAnimationFrame(app);
  DrawHeldPictureBars(app, title, legend);
  if (extra != nullptr) extra(app, at);
  StepOn(m);
  if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
  FlipPages(app);
}

void FreezeFrame(App& app) {
  MotionState& m = app.m;
  DrawOnVisualPage(app);
  DrawHeldPictureBars(app, TextId::kFreezeTitle, legends::kFreezeFrame);
  FlipPages(app);
  app.con.OfferKeys(OfferedKeysOf(app.text, legends::kFreezeFrame));
  app.con.Pointer().Clear();
  // The picture on view is the latest frame of the history, the one drawn again for the probe.
  while (const auto pointer = ReadCommandOrPointer(app, m.KeyExtended, m.KeyChar)) {
    if (m.History.Empty() || !ProbeAtPress(m, *pointer, m.ShownDiscX, m.ShownDiscAngle)) continue;
    ShowHistoryFrame(app, m.History.Size() - 1, TextId::kFreezeTitle, legends::kFreezeFrame);
  }
  if (m.Command == CmdEnter) {
    FramePassage(app);
    return;
  }
  if (m.Command != CmdEsc) m.Command = CmdNone;
}

}  // namespace rotolamento
