#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "shell/motion_state_csv.h"
#include "shell/program.h"
#include "shell/state_loan.h"

namespace rotolamento::testing {
namespace {

HeadlessRun Run(std::string_view script, bool refuse_display, PaletteChoice palette,
                const TextTable& texts = TextTable::Italian(), const std::optional<RunSetup>& setup = std::nullopt) {
  HeadlessHost host(ParseKeyScript(std::string(script)), "", nullptr);
  if (refuse_display) host.RefuseDisplay();
  host.SetPaletteChoice(palette);
  ProgramOptions options;
  options.check_integrity = false;
  options.texts = &texts;
  options.setup = setup;
  options.lend = [&host](App& app) { return LendState(host, app); };
  options.recording = &host;
  options.recording_columns = &MotionRecordingColumns;
  HeadlessRun run;
  run.exit_code = RunProgram(host, options);
  host.EndRecording();
  run.shots = host.KeptShots();
  run.figures = host.KeptFigures();
  run.recordings = host.KeptRecordings();
  run.console = host.ConsoleLines();
  run.tones = host.Tones();
  run.virtual_ms = host.VirtualMs();
  return run;
}

std::string_view ValueText(const HeadlessShot& shot, std::string_view key) {
  std::string quoted = "\"";
  quoted += key;
  quoted += "\":";
  const auto at = shot.json.find(quoted);
  if (at == std::string::npos) throw std::runtime_error("no key " + std::string(key) + " in shot " + shot.name);
  const auto begin = at + quoted.size();
  auto end = begin;
  int depth = 0;
  bool in_string = false;
  for (; end < shot.json.size(); ++end) {
    const char c = shot.json[end];
    if (in_string) {
      if (c == '\\')
        ++end;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"')
      in_string = true;
    else if (c == '{' || c == '[')
      ++depth;
    else if (c == '}' || c == ']') {
      if (depth == 0) break;
      --depth;
    } else if (c == ',' && depth == 0)
      break;
  }
  return std::string_view(shot.json).substr(begin, end - begin);
}

}  // namespace

const HeadlessShot& HeadlessRun::Shot(std::string_view name) const {
  for (const HeadlessShot& shot : shots) {
    if (shot.name == name) return shot;
  }
  ADD_FAILURE() << "no shot named " << name;
  static const HeadlessShot empty;
  return empty;
}

HeadlessRun RunHeadless(std::string_view script, PaletteChoice palette) { return Run(script, false, palette); }

HeadlessRun RunHeadlessIn(const TextTable& texts, std::string_view script) {
  return Run(script, false, PaletteChoice::kDefault, texts);
}
HeadlessRun RunHeadlessFrom(const RunSetup& setup, std::string_view script) {
  return Run(script, false, PaletteChoice::kDefault, TextTable::Italian(), setup);
}
HeadlessRun RunHeadlessWithoutDisplay(std::string_view script) { return Run(script, true, PaletteChoice::kDefault); }

double StateNumber(const HeadlessShot& shot, std::string_view key) {
  return std::strtod(std::string(ValueText(shot, key)).c_str(), nullptr);
}

bool StateBool(const HeadlessShot& shot, std::string_view key) { return ValueText(shot, key) == "true"; }

std::string StateString(const HeadlessShot& shot, std::string_view key) {
  std::string_view v = ValueText(shot, key);
  if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
  return std::string(v);
}

int CountColour(const HeadlessShot& shot, int colour, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (x >= 0 && y >= 0 && x < shot.width && y < shot.height && shot.PixelAt(x, y) == colour) ++count;
    }
  }
  return count;
}

}  // namespace rotolamento::testing
