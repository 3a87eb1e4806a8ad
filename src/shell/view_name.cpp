#include "shell/view_name.h"

namespace rotolamento {
namespace {

// One program, one thread: the screens run one inside another, never side by side.
std::string_view current_view = "animation";

}  // namespace

std::string_view CurrentViewName() { return current_view; }

ViewScope::ViewScope(std::string_view name) : outer_(current_view) { current_view = name; }
ViewScope::~ViewScope() { current_view = outer_; }

}  // namespace rotolamento
