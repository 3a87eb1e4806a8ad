// The passage between the reference frames ("sprite"): a copy of the frame attached to the
// disc slides back to the start position and turns back onto the fixed frame.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// Where the passage starts from: the disc position and angle of the last frame shown.
struct PassageStart {
  double FrozenX = 0.0;
  double FrozenAngle = 0.0;
};
PassageStart PassageStartOf(const MotionState& m);

void FramePassage(App& app);

}  // namespace rotolamento
