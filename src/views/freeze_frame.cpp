#include "views/freeze_frame.h"

#include "input/commands.h"
#include "input/screen_keys.h"
#include "motion/page_flip.h"
#include "scene/frame_composition.h"
#include "views/frame_passage.h"

namespace rotolamento {

void FreezeFrame(App& app) {
  MotionState& m = app.m;
  Graphics& g = app.gfx;
  DrawOnVisualPage(app);
  DrawStatusFrame(app);
  g.SetColor(kBlue);
  g.SetTextStyle(2, 0, 4);
  g.OutTextXY(230, 5, "F E R M O     I M M A G I N E");
  g.OutTextXY(167, 327, "        sprite                                   riavvia");
  g.SetColor(kWhite);
  g.OutTextXY(167, 327, " RETURN                    QUALSIASI ALTRO TASTO         ");
  FlipPages(app);
  app.con.OfferKeys(screen_keys::kFreezeFrame);
  ReadCommand(app, m.KeyExtended, m.KeyChar);
  if (m.Command == CmdEnter) {
    FramePassage(app);
    return;
  }
  if (m.Command != CmdEsc) m.Command = CmdNone;
}

}  // namespace rotolamento
