// Coverage-guided fuzzing of the whole program, headless: the input is read two bytes at a
// time as keys, groups typed ahead, clicks and drags, waits, shots, figures and recordings.
// Every run must end normally.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts/headless/headless_host.h"
#include "shell/program.h"
#include "shell/state_loan.h"

namespace {

using namespace rotolamento;

constexpr long long kMaxWaitMs = 20'000;  // virtual time in all, so that every input runs fast

std::string KeyOf(std::uint8_t kind, std::uint8_t code) {
  return (kind % 2 == 0 ? "code:" : "ext:") + std::to_string(code);
}

// A picture point from two bytes, anywhere on the 640x480 picture.
std::string PointOf(std::uint8_t x, std::uint8_t y) {
  return std::to_string(x * 639 / 255) + "," + std::to_string(y * 479 / 255);
}

// The script in the reader's own tokens, so the run reads it as a user's script is read.
KeyScript ScriptOf(const std::uint8_t* data, std::size_t size) {
  std::string text;
  long long wait_ms = 0;
  for (std::size_t at = 0; at + 1 < size; at += 2) {
    const std::uint8_t op = data[at];
    const std::uint8_t arg = data[at + 1];
    switch (op % 8) {
      case 4:  // a click, or a drag to the point of the next pair
        if (at + 3 < size) {
          const std::string from = PointOf(arg, data[at + 2]);
          const std::string to = PointOf(data[at + 3], static_cast<std::uint8_t>(op ^ arg));
          text += op & 8 ? "drag:" + from + "," + to : "click:" + from;
          text += " ";
          at += 2;
        }
        break;
      case 5:
        if (wait_ms + arg * 10 <= kMaxWaitMs) {
          wait_ms += arg * 10;
          text += "wait:" + std::to_string(arg * 10) + " ";
        }
        break;
      case 6: {  // the next pairs, typed ahead together
        std::string group = "[ ";
        int members = 0;
        for (int n = arg % 18 + 1; n > 0 && at + 3 < size; --n, ++members) {
          at += 2;
          group += KeyOf(data[at], data[at + 1]) + " ";
        }
        if (members > 0) text += group + "] ";
        break;
      }
      case 7: {  // the files a run writes, kept in memory
        const char* files[] = {"shot:f", "figure:f@", "rec:f", "rec:end"};
        text += files[arg % 4];
        if (arg % 4 == 1) text += std::to_string(arg / 4 % 4 + 1);
        text += " ";
        break;
      }
      default: text += KeyOf(op, arg) + "*" + std::to_string(op / 8 % 4 + 1) + " ";
    }
  }
  return ParseKeyScript(std::move(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HeadlessHost host(ScriptOf(data, size), "", nullptr);
  ProgramOptions options;
  options.check_integrity = false;
  options.lend = [&host](App& app) { return LendState(host, app); };
  try {
    if (RunProgram(host, options) != 0) __builtin_trap();
  } catch (const SnapshotError&) {
    // a figure with no picture on view: the run's own error
  }
  return 0;
}
