// Recording and drawing the path of the chosen point of the disc.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// The chosen point's screen position for the current disc position and angle.
PixelPoint ChosenPointPosition(const MotionState& m);
// Records where the chosen point is now and draws it and its whole path, as the switches say.
void TraceTrajectory(App& app);

}  // namespace rotolamento
