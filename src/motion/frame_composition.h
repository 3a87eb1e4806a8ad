// One animation frame: the status bars, then every scene element that is switched on.
#pragma once

#include "motion/app.h"

namespace rotolamento {

void DrawScene(App& app);
// The empty frame of the animation screen; leaves the small font at size 4 selected.
void DrawStatusFrame(App& app);
// The frame with the speed settings and the key legend of the animation.
void DrawStatusBar(App& app);
void ShowStartPrompt(App& app);

}  // namespace rotolamento
