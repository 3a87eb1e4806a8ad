// The program's main line: start-up, the title menu and the end.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// The constants of the motion state, set once before the title menu is first shown.
void SetStartUpConstants(MotionState& m);
void DrawTitleScreen(App& app);
// Shows the title menu and runs what is chosen, until U; then the closing line.
void RunTitleMenu(App& app);

}  // namespace rotolamento
