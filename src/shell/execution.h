// One execution: velocity entry, then the animation run, until Esc.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// Called with no graphics mode open; returns with none open and Command = CmdEsc.
void RunExecution(App& app);

}  // namespace rotolamento
