// Coverage-guided fuzzing of the whole program, headless: the input is read two bytes at a
// time as keys, groups typed ahead, waits, shots, figures and recordings. Every run must end
// normally.
#include <cstddef>
#include <cstdint>

#include "hosts/headless/headless_host.h"
#include "shell/motion_state_json.h"
#include "shell/program.h"

namespace {

using namespace rotolamento;

constexpr long long kMaxWaitMs = 20'000;  // virtual time in all, so that every input runs fast

KeyStroke KeyOf(std::uint8_t kind, std::uint8_t code) {
  return kind % 2 == 0 ? KeyStroke::Plain(code) : KeyStroke::Extended(code);
}

KeyScript ScriptOf(const std::uint8_t* data, std::size_t size) {
  KeyScript script;
  long long wait_ms = 0;
  for (std::size_t at = 0; at + 1 < size; at += 2) {
    const std::uint8_t op = data[at];
    const std::uint8_t arg = data[at + 1];
    switch (op % 8) {
      case 5:
        if (wait_ms + arg * 10 <= kMaxWaitMs) {
          wait_ms += arg * 10;
          script.items.push_back({ScriptWait{arg * 10}});
        }
        break;
      case 6: {  // the next pairs, typed ahead together
        ScriptKeys group;
        for (int n = arg % 18 + 1; n > 0 && at + 3 < size; --n) {
          at += 2;
          group.keys.push_back(KeyOf(data[at], data[at + 1]));
        }
        script.items.push_back({group});
        break;
      }
      case 7:  // the files a run writes, kept in memory
        switch (arg % 4) {
          case 0: script.items.push_back({ScriptShot{"f"}}); break;
          case 1: script.items.push_back({ScriptFigure{"f", arg / 4 % 4 + 1}}); break;
          case 2: script.items.push_back({ScriptRecord{"f"}}); break;
          default: script.items.push_back({ScriptRecord{}});
        }
        break;
      default: script.items.push_back({ScriptKeys{{KeyOf(op, arg)}}, op / 8 % 4 + 1});
    }
  }
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HeadlessHost host(ScriptOf(data, size), "", nullptr);
  ProgramOptions options;
  options.check_integrity = false;
  options.on_start = [&host](App& app) { host.SetStateProvider([&app] { return MotionStateJson(app.m); }); };
  try {
    if (RunProgram(host, options) != 0) __builtin_trap();
  } catch (const SnapshotError&) {
    // a figure with no picture on view: the run's own error
  }
  return 0;
}
