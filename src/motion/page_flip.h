// The two pages of the animation mode, shared by the animation and every view opened from it.
#pragma once

#include "motion/app.h"
#include "motion/scene_geometry.h"

namespace rotolamento {

// The page just drawn comes on screen; drawing moves to the other page.
void FlipPages(App& app);
// The page on view becomes the drawing page, without changing what is shown; a later
// FlipPages puts the pages back in their usual relation.
void DrawOnVisualPage(App& app);

}  // namespace rotolamento
