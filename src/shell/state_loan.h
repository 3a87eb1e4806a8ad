// The run's state lent to the headless host for its snapshots, as ProgramOptions::lend lends it.
#pragma once

#include <functional>

#include "hosts/headless/headless_host.h"
#include "motion/app.h"
#include "shell/motion_state_json.h"

namespace rotolamento {

inline std::function<void()> LendState(HeadlessHost& host, const App& app) {
  host.SetStateProvider([&app] { return MotionStateJson(app.m); });
  return [&host] { host.SetStateProvider({}); };
}

}  // namespace rotolamento
