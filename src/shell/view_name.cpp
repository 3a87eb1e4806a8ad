#include "shell/view_name.h"

namespace rotolamento {

std::string_view ViewName(ExecutionView view) {
  switch (view) {
    case ExecutionView::kAnimation: return "animation";
    case ExecutionView::kStill: return "still";
    case ExecutionView::kFreeze: return "freeze";
    case ExecutionView::kPassage: return "passage";
    case ExecutionView::kOptions: return "options";
    case ExecutionView::kChooser: return "chooser";
    case ExecutionView::kRolling: return "rolling";
    case ExecutionView::kStepping: return "step";
    case ExecutionView::kExercise: return "exercise";
  }
  return "animation";
}

}  // namespace rotolamento
