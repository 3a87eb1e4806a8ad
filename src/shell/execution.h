// One execution: velocity entry, then the animation run, until Esc.
#pragma once

#include <cstdint>
#include <string>

#include "motion/app.h"
#include "motion/setup_text.h"

namespace rotolamento {

// Called with no graphics mode open; returns with none open and Command = CmdEsc. With a
// set-up, the run starts straight in its animation, the disc waiting for the first key.
void RunExecution(App& app, const RunSetup* setup = nullptr);

// The exercises of the series `seed` on their own, before the title menu: for a class handed one
// series. Called and returns with no graphics mode open.
void RunExercisesAtStart(App& app, std::uint32_t seed, const std::string* resume = nullptr);

}  // namespace rotolamento
