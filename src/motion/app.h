// What every screen procedure works on: the motion state, the graphics, the console, the
// texts of the language the program runs in and which screen of the execution is on view.
#pragma once

#include "motion/motion_state.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "text/text_table.h"

namespace rotolamento {

// The screens of the execution in the 640x350 mode; the animation is the one they return to.
enum class ExecutionView { kAnimation, kStill, kFreeze, kPassage, kOptions, kChooser, kRolling, kStepping, kExercise };

struct App {
  MotionState& m;
  Graphics& gfx;
  Console& con;
  const TextTable& text = TextTable::Italian();
  ExecutionView view = ExecutionView::kAnimation;
};

}  // namespace rotolamento
