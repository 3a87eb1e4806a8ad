// Which screen of the execution is on view, named for the rows of a recording.
#pragma once

#include <string_view>

namespace rotolamento {

// The view named by the innermost ViewScope; "animation" outside any.
std::string_view CurrentViewName();

// Names the view for as long as it lives.
class ViewScope {
 public:
  explicit ViewScope(std::string_view name);
  ~ViewScope();
  ViewScope(const ViewScope&) = delete;
  ViewScope& operator=(const ViewScope&) = delete;

 private:
  std::string_view outer_;
};

}  // namespace rotolamento
