// The guide the disc rolls on, saved once per run, and the dashed track of the fixed
// centrode shown by the centrode rolling view.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// The guide strip's rows: the disc's lowest point touches its top.
inline constexpr int kGuideTop = 218;
inline constexpr int kGuideBottom = 220;

// Draws the guide strip on the active page and saves it in GuideImage.
void BuildGuideImage(App& app);
// Copies the guide onto the active page; mode 2 adds the fixed-centrode track.
void DrawGuide(App& app, int mode);

}  // namespace rotolamento
