#include "motion/page_flip.h"

namespace rotolamento {

void FlipPages(App& app) {
  MotionState& m = app.m;
  m.ActivePage = 1 - m.ActivePage;
  m.VisualPage = 1 - m.VisualPage;
  app.gfx.SetActivePage(m.ActivePage);
  app.gfx.SetVisualPage(m.VisualPage);
}

void DrawOnVisualPage(App& app) {
  MotionState& m = app.m;
  m.ActivePage = 1 - m.ActivePage;
  m.VisualPage = 1 - m.VisualPage;
  app.gfx.SetActivePage(m.ActivePage);
}

}  // namespace rotolamento
