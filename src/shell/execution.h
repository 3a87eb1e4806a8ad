// One execution: velocity entry, then the animation run, until Esc.
#pragma once

#include "motion/app.h"
#include "motion/setup_text.h"

namespace rotolamento {

// Called with no graphics mode open; returns with none open and Command = CmdEsc. With a
// set-up, the run starts straight in its animation, the disc waiting for the first key.
void RunExecution(App& app, const RunSetup* setup = nullptr);

}  // namespace rotolamento
