// One execution: velocity entry, then the animation run, until Esc.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// Called with no graphics mode open; returns with none open and Command = CmdEsc.
void RunExecution(App& app);
// The page just drawn comes on screen; drawing moves to the other page.
void FlipPages(App& app);
// The page on view becomes the drawing page, without changing what is shown; a later
// FlipPages puts the pages back in their usual relation.
void DrawOnVisualPage(App& app);
// One frame of the run on the active page: cleared, the cyan border, the whole scene.
void DrawAnimationFrame(App& app);
// The wait after each animation frame, in milliseconds.
int FrameWaitMs(const MotionState& m);

}  // namespace rotolamento
