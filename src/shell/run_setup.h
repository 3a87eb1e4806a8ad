// A set-up put into a run, and the set-up of the run on view read back out of it.
#pragma once

#include "motion/app.h"
#include "motion/setup_text.h"

namespace rotolamento {

// The speed settings, kept for the whole run of the program: after the start-up constants.
void ApplySetupSpeed(MotionState& m, const RunSetup& setup);
// The velocities as the entry's RETURN hands them back, arrows and instantaneous centre too.
void ApplySetupVelocities(MotionState& m, const RunSetup& setup);
// The display switches, the traced point and the overlays, as their keys leave them.
void ApplySetupDisplay(MotionState& m, const RunSetup& setup);

// What the keys have reached in this run: the velocities always, the other fields where they
// differ from a fresh start (the palette is the host's, left out). Its text form read back and
// applied to a fresh run gives the same run.
RunSetup CurrentSetup(const App& app);

}  // namespace rotolamento
