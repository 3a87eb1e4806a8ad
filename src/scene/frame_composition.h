// One animation frame: the status bars, then every scene element that is switched on.
#pragma once

#include "motion/app.h"

namespace rotolamento {

void DrawScene(App& app);
// One frame of the run on the active page: cleared, the cyan border, the whole scene.
void DrawAnimationFrame(App& app);
// The empty frame of the animation screen; leaves the small font at size 4 selected.
void DrawStatusFrame(App& app);
// The frame with the speed settings and the key legend of the animation.
void DrawStatusBar(App& app);
void ShowStartPrompt(App& app);

}  // namespace rotolamento
