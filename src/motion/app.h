// What every screen procedure works on: the motion state, the graphics and the console.
#pragma once

#include "motion/motion_state.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace rotolamento {

struct App {
  MotionState& m;
  Graphics& gfx;
  Console& con;
};

}  // namespace rotolamento
