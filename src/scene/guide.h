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
enum class GuideMode {
  kStrip,      // the guide alone
  kWithTrack,  // with the fixed centrode's track, dashed as the moving one rolls on it
};

// Copies the guide onto the active page, with the track if asked.
void DrawGuide(App& app, GuideMode mode);

}  // namespace rotolamento
