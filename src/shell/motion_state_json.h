// The motion state as JSON, every field under its own name, for headless snapshots.
#pragma once

#include <string>

#include "motion/motion_state.h"

namespace rotolamento {

std::string MotionStateJson(const MotionState& m);

}  // namespace rotolamento
