// The motion derived from the two velocities, and the keys that change it during a run.
#pragma once

#include "motion/motion_state.h"

namespace rotolamento {

// The speed settings stop here: the status bar shows two digits, and the slowest wait of
// the reference-frame passage, 200 x 99 + 10 ms, stays well inside a 16-bit millisecond count.
inline constexpr int kMaxPixelsPerFrame = 99;
inline constexpr int kMaxFrameDelay = 99;

// Signs, start position and per-frame steps from CentreVelocity, ContactVelocity, IcrOffset.
void DeriveMotion(MotionState& m);
// The rotation per frame for the current StepX.
double RotationStep(const MotionState& m);
// The distance (px, unsigned) from the disc centre to the centre the rotation step turns about,
// for a motion with both velocities non-zero and different.
double TurnDistance(const MotionState& m);
// + and - (Command): one pixel more or less per frame, never below 1.
void ChangePixelStep(MotionState& m);
// PgUp and PgDn (Command): a tenth of a second more or less per frame, never below 0.
void ChangeFrameDelay(MotionState& m);
// The frame just drawn becomes the one on view, and the state moves on by a step to the next.
void StepOn(MotionState& m);
// The same for a view of its own (the rolling of the centrodes), which leaves the animation's
// frame on view as it was.
void StepPictureOn(MotionState& m);
// Back to the start position, unturned.
void RestartMotion(MotionState& m);

}  // namespace rotolamento
