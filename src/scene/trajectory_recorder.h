// Recording and drawing the path of the chosen point of the disc.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// The chosen point's screen position for the current disc position and angle.
PixelPoint ChosenPointPosition(const MotionState& m);
// The same for the disc centre at disc_x, turned by disc_angle degrees.
PixelPoint ChosenPointPositionAt(const MotionState& m, double disc_x, double disc_angle);
// Records where the chosen point is now and draws it and its whole path, as the switches say.
void TraceTrajectory(App& app);

}  // namespace rotolamento
